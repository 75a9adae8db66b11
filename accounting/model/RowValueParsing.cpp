/*
 * Turns the texts typed in the journal row boxes into entry IDs, folios, amounts and notes, and
 * turns stored values back into box text. Amounts go through ParseNumberText into NumberDigits,
 * and CurrencyOfDigits then rebuilds a plain decimal string with a point for Currency::Parse.
 * Folios and leading numbers build that string directly, character by character. A note and its
 * extended note share one field split by "_", which is why the note boxes refuse that character.
 */
#include "accounting/model/RowValueParsing.h"

#include "common/DecimalText.h"
#include "platform/CodePage.h"

namespace {

constexpr QChar NoteSeparator = u'_';
// More figures than a Currency can hold in front of its point.
constexpr int WidestWholePart = 16;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Exact value of the parsed figures, rounded to four decimals.
std::optional<Currency> CurrencyOfDigits(NumberDigits number)
{
    // Rounding comes first so that the width test sees the final figures.
    number.RoundToPlaces(4);
    if (number.IsZero()) return Currency();
    // The number of figures before the point: digits "12345" with exponent -2 stand for 123.45,
    // giving 5 - 2 = 3.
    const int whole = static_cast<int>(number.digits.size()) + number.exponent;
    if (whole > WidestWholePart) return std::nullopt;
    QString text;
    if (number.negative) text += u'-';
    // A non-negative exponent appends that many zeros: "12" with exponent 3 gives "12000".
    if (number.exponent >= 0) {
        text += QString::fromLatin1(number.digits.data(), static_cast<qsizetype>(number.digits.size()));
        text += QString(number.exponent, u'0');
    } else {
        const QString digits = QString::fromLatin1(number.digits.data(), static_cast<qsizetype>(number.digits.size()));
        const int fraction = -number.exponent;
        // Left-padded so that at least one figure stays before the point: "5" with exponent -3
        // becomes "0005", which splits into "0" and "005", giving "0.005".
        const QString padded = digits.size() <= fraction ? QString(fraction - digits.size() + 1, u'0') + digits : digits;
        text += padded.left(padded.size() - fraction);
        text += u'.';
        text += padded.right(fraction);
    }
    return Currency::Parse(text);
}

}  // namespace

QString TypedEntryId(const QString& text)
{
    const QString upper = text.toUpper();
    // When the whole capitalised ID fits the code page it is returned at once; only otherwise is
    // each letter checked on its own.
    if (CodePage::Holds(upper)) return upper;
    // A letter whose capital the code page cannot hold ("µ", whose capital is the Greek "Μ") stays
    // as typed: its capital would be saved as another letter.
    QString id;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one letter so that a character outside the basic plane is
        // upper-cased whole.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString letter = text.mid(i, length);
        const QString capital = letter.toUpper();
        id += CodePage::Holds(capital) ? capital : letter;
        i += length;
    }
    return id;
}

Currency LeadingNumber(QStringView text, QChar decimalPoint)
{
    QString number;
    bool anyDigit = false;
    bool pointSeen = false;
    for (QChar c : text) {
        // Blanks are skipped anywhere, not only at the start, so "1 234" reads as 1234.
        if (IsBlank(c)) continue;
        // A sign counts only before anything else is kept; a sign after a digit ends the number.
        if ((c == u'-' || c == u'+') && number.isEmpty()) {
            number += c;
        } else if (IsDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == decimalPoint && !pointSeen) {
            number += u'.';
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return {};
    // A sign or a point with no digit has already returned 0; a Parse that fails falls back to 0.
    return Currency::Parse(number).value_or(Currency());
}

std::optional<Currency> FolioOfTypedText(const QString& text, QChar decimalSeparator)
{
    const QString read = text.trimmed();
    QString number;
    bool separatorSeen = false;
    for (QChar c : read) {
        if (IsDigit(c)) {
            number += c;
        } else if ((c == u'-' || c == decimalSeparator) && !separatorSeen) {
            number += u'.';
            separatorSeen = true;
        } else {
            return std::nullopt;
        }
    }
    if (number.isEmpty() || number == QStringLiteral(".")) return Currency();
    return Currency::Parse(number);
}

std::optional<Currency> AmountOfTypedText(const QString& text, QChar decimalSeparator, QChar thousandSeparator)
{
    // An empty box is checked before parsing, so a cleared box stores 0 rather than being refused.
    if (text.isEmpty()) return Currency();
    const std::optional<NumberDigits> number = ParseNumberText(text, NumberSeparators{decimalSeparator, thousandSeparator});
    if (!number) return std::nullopt;
    return CurrencyOfDigits(*number);
}

QString UnreadAmountNotice(QChar decimalSeparator, QChar thousandSeparator)
{
    return QStringLiteral("not an amount: \"%1\" groups thousands in threes, \"%2\" starts the decimals.")
        .arg(thousandSeparator, decimalSeparator);
}

bool AmountOutOfRange(const QString& text, QChar decimalSeparator, QChar thousandSeparator)
{
    const std::optional<NumberDigits> number = ParseNumberText(text, NumberSeparators{decimalSeparator, thousandSeparator});
    // No number at all gives false; only a parsed number that CurrencyOfDigits rejects, with more
    // than 16 whole figures after rounding, counts as out of range.
    return number && !CurrencyOfDigits(*number);
}

QString FolioBoxText(Currency folio, QChar decimalSeparator, bool dashFolios)
{
    QString text = folio.ToPlainText(decimalSeparator);
    // The dashed text reads back through FolioOfTypedText, which takes "-" as the separator.
    if (dashFolios) text.replace(decimalSeparator, u'-');
    return text;
}

QString ExtendedNoteOf(const QString& notes)
{
    const qsizetype first = notes.indexOf(NoteSeparator);
    if (first < 0) return {};
    const qsizetype next = notes.indexOf(NoteSeparator, first + 1);
    // Only the piece up to a second "_" is returned: "a_b_c" gives "b", and "a_" gives "".
    return next < 0 ? notes.mid(first + 1) : notes.mid(first + 1, next - first - 1);
}

// A "_" inside either part would move the point where ExtendedNoteOf splits.
QString JoinedNotes(const QString& note, const QString& extendedNote) { return note + NoteSeparator + extendedNote; }

bool FolioBoxAccepts(QChar c, QChar decimalSeparator)
{
    // "\b" lets Backspace through the key filter.
    return c == u'\b' || IsDigit(c) || c == u'-' || c == u'.' || c == u',' || c == u'/' || c == decimalSeparator;
}

bool AmountBoxAccepts(QChar c, QChar decimalSeparator, QChar thousandSeparator)
{
    return c == u'\b' || IsDigit(c) || c == u'.' || c == u',' || c == decimalSeparator ||
           NumberSeparators{decimalSeparator, thousandSeparator}.Groups(c);
}

bool NoteBoxAccepts(QChar c) { return c != NoteSeparator; }
