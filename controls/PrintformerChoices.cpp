/*
 * Turns the dialog's paper codes into names and reads numbers from the copies and text-size boxes.
 * LeadingNumber does the reading for both: it collects a number's characters into a plain string
 * and lets strtod convert it, so CopiesOfText and ScaleOfText differ only in how they round and
 * bound the result.
 */
#include "controls/PrintformerChoices.h"

#include "common/Rounding.h"
#include "common/RuntimeError.h"

#include <QStringList>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace PrintformerChoices {

QString PaperName(int code)
{
    static const QStringList names = {
        QStringLiteral(u"Letter, 8½ x 11 in."),
        QStringLiteral(u"Letter Small, 8½ x 11 in."),
        QStringLiteral(u"Tabloid, 11 x 17 in."),
        QStringLiteral(u"Ledger, 17 x 11 in."),
        QStringLiteral(u"Legal, 8½ x 14 in."),
        QStringLiteral(u"Statement, 5½ x 8½ in."),
        QStringLiteral(u"Executive, 7½ x 10½ in."),
        QStringLiteral(u"A3, 297 x 420 mm"),
        QStringLiteral(u"A4, 210 x 297 mm"),
        QStringLiteral(u"A4 Small, 210x297 mm"),
        QStringLiteral(u"A5, 148 x 210 mm"),
        QStringLiteral(u"B4, 250 x 354 mm"),
        QStringLiteral(u"B5, 182 x 257 mm"),
        QStringLiteral(u"Folio, 8½ x 13 in."),
        QStringLiteral(u"Quarto, 215 x 275 mm"),
        QStringLiteral(u"10 x 14 in."),
        QStringLiteral(u"11 x 17 in."),
        QStringLiteral(u"Note, 8½ x 11 in."),
        QStringLiteral(u"Envelope #9, 3 7/8 x 8 7/8 in."),
        QStringLiteral(u"Envelope #10, 4 1/8 x 9½ in."),
        QStringLiteral(u"Envelope #11, 4½ x 10 3/8 in."),
        QStringLiteral(u"Envelope #12, 4½ x 11 in."),
        QStringLiteral(u"Envelope #14, 5 x 11½ in."),
        QStringLiteral(u"C size sheet"),
        QStringLiteral(u"D size sheet"),
        QStringLiteral(u"E size sheet"),
        QStringLiteral(u"Envelope DL, 110 x 220 mm"),
        QStringLiteral(u"Envelope C5, 162 x 229 mm"),
        QStringLiteral(u"Envelope C3, 324 x 458 mm"),
        QStringLiteral(u"Envelope C4, 229 x 324 mm"),
        QStringLiteral(u"Envelope C6, 114 x 162 mm"),
        QStringLiteral(u"Envelope C65, 114 x 229 mm"),
        QStringLiteral(u"Envelope B4, 250 x 353 mm"),
        QStringLiteral(u"Envelope B5, 176 x 250 mm"),
        QStringLiteral(u"Envelope B6, 176 x 125 mm"),
        QStringLiteral(u"Envelope, 110 x 230 mm"),
        QStringLiteral(u"Envelope Monarch, 3 7/8 x 7½ in."),
        QStringLiteral(u"Envelope, 3 5/8 x 6½ in."),
        QStringLiteral(u"U.S. Standard Fanfold, 14 7/8 x 11 in."),
        QStringLiteral(u"German Standard Fanfold, 8½ x 12 in."),
        QStringLiteral(u"German Legal Fanfold, 8½ x 13 in."),
    };
    // Code 9 gives "A4, 210 x 297 mm"; codes 1 to 41 match the codes AllPages probes, and 0 or 42
    // give an empty name.
    return code >= 1 && code <= names.size() ? names[code - 1] : QString();
}

double LeadingNumber(const QString& text)
{
    // Gather the characters that can make a number, blanks skipped, and stop at the first
    // that cannot continue it.
    std::string number;
    bool digits = false, point = false, exponent = false, exponentDigits = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // Characters outside Latin-1 become zero and end the number like any other stray
        // character.
        const char ch = c.toLatin1();
        const char last = number.empty() ? '\0' : number.back();
        if (ch >= '0' && ch <= '9') {
            (exponent ? exponentDigits : digits) = true;
            number += ch;
        } else if ((ch == '+' || ch == '-') && (number.empty() || last == 'e')) {
            number += ch;
        } else if (ch == '.' && !point && !exponent) {
            point = true;
            number += ch;
        } else if ((ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') && digits && !exponent) {
            exponent = true;
            number += 'e';
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    // A dangling exponent is dropped: "2e" and "2e-" both read as 2.
    if (exponent && !exponentDigits)
        number.erase(number.find('e'));
    // The string holds only accepted characters, so strtod converts all of it.
    return std::strtod(number.c_str(), nullptr);
}

int16_t CopiesOfText(const QString& text)
{
    // "40000" rounds to 40000, above 32767, and throws; "-5" passes as -5.
    const int64_t copies = RoundHalfEven(LeadingNumber(text));
    if (copies < std::numeric_limits<int16_t>::min() || copies > std::numeric_limits<int16_t>::max())
        throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("copies"));
    return static_cast<int16_t>(copies);
}

std::optional<float> ScaleOfText(const QString& text)
{
    const double scale = LeadingNumber(text) / 100.0;
    // "80%" gives 0.8; "1e300" gives 1e298, beyond FLT_MAX, and an overflow in strtod gives
    // infinity; both are refused.
    if (!std::isfinite(scale) || std::abs(scale) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(scale);
}

}  // namespace PrintformerChoices
