#include "csveditor/data/FieldTyping.h"

#include "csveditor/data/DelimitedField.h"

#include <cstring>
#include <string_view>

namespace {

bool IsAscii(QByteArrayView text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Short texts and texts without figures are never dates.
bool MayBeNamedDate(QByteArrayView text) {
    if (text.size() < 6) return false;
    for (const char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// A locale that groups with a space takes the no-break spaces for it too, which are no ASCII.
bool SeparatorsAscii(const LocaleInfo& locale) {
    return locale.decimalSeparator.unicode() < 0x80 && locale.groupSeparator.unicode() < 0x80 &&
           !NumberSeparators::IsGroupingSpace(locale.groupSeparator) && locale.dateSeparator.unicode() < 0x80;
}

}  // namespace

FieldTyping::FieldTyping(const LocaleInfo& locale, TextEncoding encoding)
    : locale_(locale), encoding_(encoding), asciiSeparators_(SeparatorsAscii(locale)) {}

QByteArrayView FieldTyping::Text(QByteArrayView raw) {
    const qsizetype open = DelimitedField::OpeningQuote(raw);
    if (open < 0) return DelimitedField::TrimSpaces(raw);
    // Most quoted fields hold no doubled mark and end at their closing one: their text is the
    // bytes between the marks, and needs no copy.
    const QByteArrayView inner = raw.sliced(open + 1);
    const void* mark = std::memchr(inner.data(), '"', static_cast<size_t>(inner.size()));
    if (!mark) return DelimitedField::TrimSpaces(raw);  // a mark that never closes is a character
    {
        const qsizetype close = static_cast<const char*>(mark) - inner.data();
        if (close + 1 == inner.size()) return DelimitedField::TrimSpaces(inner.first(close));
    }
    unquoted_ = DelimitedField::Content(raw);
    return DelimitedField::TrimSpaces(unquoted_);
}

TypedText FieldTyping::Type(QByteArrayView raw) {
    const QByteArrayView text = Text(raw);
    // Numbers start with neither a letter nor a non-ASCII character; a text that does can
    // still be a date with its month written as a name, but only with figures in it.
    const char first = text.isEmpty() ? 'x' : static_cast<char>(text[0] | 0x20);
    const bool letter = first >= 'a' && first <= 'z';
    const bool ascii = IsAscii(text);
    const std::string_view asciiText(text.data(), static_cast<size_t>(text.size()));
    if (!letter && ascii) return TypingRule::Classify(asciiText, locale_);
    if (!letter && !asciiSeparators_) return TypingRule::Classify(TextEncodings::Decode(text, encoding_), locale_);
    if (MayBeNamedDate(text))
        return ascii ? TypingRule::ClassifyDate(asciiText, locale_)
                     : TypingRule::ClassifyDate(TextEncodings::Decode(text, encoding_), locale_);
    return {};
}
