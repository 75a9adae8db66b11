/*
 * Decides whether a text becomes a number, a date or plain text for a cell. ClassifyView tries the
 * locale's number reading first. A number out of range stays text and never reaches the date test;
 * only a text that is not a number goes on to DateOrText. The templates take both QStringView and
 * std::string_view, so ASCII field bytes are classified without building a QString here.
 */
#include "csveditor/data/TypingRule.h"

#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/LocaleNumber.h"

namespace {

constexpr qsizetype ShortestDate = 6;
// Far beyond the longest date and time with its month and day names written out; a longer
// text, say a pasted letter, is not read through in search of one at every key.
constexpr qsizetype LongestDate = 1024;

template <class View>
qsizetype LengthWithinBlanks(View text) {
    qsizetype begin = 0, end = static_cast<qsizetype>(text.size());
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return end - begin;
}

template <class View>
TypedText DateOrText(View text, const LocaleInfo& locale) {
    TypedText typed;
    // The lower bound counts blanks but the upper bound does not. Seven blanks pass both tests and
    // are tried as a date, and a date padded with many blanks is still tried.
    if (static_cast<qsizetype>(text.size()) >= ShortestDate && LengthWithinBlanks(text) <= LongestDate) {
        if (const auto date = ReadLocaleDate(text, locale)) {
            typed.kind = CellKind::Date;
            typed.date = *date;
        }
    }
    return typed;
}

template <class View>
TypedText ClassifyView(View text, const LocaleInfo& locale) {
    TypedText typed;
    switch (ReadLocaleNumber(text, locale, typed.number)) {
    case NumberReading::Number:
        typed.kind = CellKind::Number;
        return typed;
    case NumberReading::OutOfRange:
        return typed;
    case NumberReading::NotNumber:
        break;
    }
    return DateOrText(text, locale);
}

}  // namespace

namespace TypingRule {

TypedText Classify(QStringView text, const LocaleInfo& locale) { return ClassifyView(text, locale); }

TypedText Classify(std::string_view asciiText, const LocaleInfo& locale) {
    return ClassifyView(asciiText, locale);
}

TypedText ClassifyRowTitle(QStringView text, const LocaleInfo& locale) {
    return DateOrText(text, locale);
}

TypedText ClassifyDate(QStringView text, const LocaleInfo& locale) { return DateOrText(text, locale); }

TypedText ClassifyDate(std::string_view asciiText, const LocaleInfo& locale) {
    return DateOrText(asciiText, locale);
}

}  // namespace TypingRule
