#include "accounting/files/PlainNumbers.h"

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace PlainNumbers {

QString FromDouble(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde±x
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    QByteArray digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')  // the point may be the C library's locale character
            digits.append(*p);
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    // The digits stand for d.ddd × 10^exponent; place the point.
    QByteArray text;
    const int pointAfter = exponent + 1;  // digits before the point
    if (pointAfter <= 0) {
        text = "0." + QByteArray(-pointAfter, '0') + digits;
    } else if (pointAfter >= digits.size()) {
        text = digits + QByteArray(pointAfter - digits.size(), '0');
    } else {
        text = digits.left(pointAfter) + '.' + digits.mid(pointAfter);
    }
    if (value < 0)
        text.prepend('-');
    return QString::fromLatin1(text);
}

QString FromDouble(Currency value)
{
    // Up to 15 digits a double keeps the value exactly, so the exact text is the same.
    constexpr int64_t FifteenDigits = 1'000'000'000'000'000;
    if (value.Raw() > -FifteenDigits && value.Raw() < FifteenDigits)
        return value.ToPlainText(u'.');
    return FromDouble(value.ToDouble());
}

QString FromCurrency(Currency value)
{
    return value.ToPlainText(u'.');
}

QString Item(const QString& plainNumber)
{
    if (plainNumber.startsWith(u'-'))
        return plainNumber + u' ';
    return u' ' + plainNumber + u' ';
}

std::optional<double> LeadingNumber(QStringView text)
{
    std::string number;  // short numbers stay in the string's own room
    bool anyDigit = false;
    bool point = false;
    bool signAllowed = true;
    // Most numbers are short: their digits as one whole number and a power of ten divide
    // exactly as the full conversion would round them.
    uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if ((c == u'-' || c == u'+') && signAllowed) {
            number += static_cast<char>(c.unicode());
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= u'0' && c <= u'9') {
            number += static_cast<char>(c.unicode());
            anyDigit = true;
            if (mantissa != 0 || c != u'0')
                ++digits;
            if (digits <= 15)
                mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (point)
                ++decimals;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    const bool negative = number.front() == '-';
    if (digits <= 15 && decimals <= 22) {
        static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double value = static_cast<double>(mantissa) / PowersOfTen[decimals];
        return negative ? -value : value;
    }
    if (negative || number.front() == '+')
        number.insert(1, 1, '0');  // "-.5" reads as -0.5
    else
        number.insert(0, 1, '0');
    // Locale-independent, unlike strtod. A conversion that fails here fails on range: too
    // many whole digits give an infinity, which no field takes; a tiny fraction gives 0.
    bool ok = false;
    const double value = QByteArray::fromStdString(number).toDouble(&ok);
    if (ok)
        return value;
    if (digits > decimals)
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return 0.0;
}

}  // namespace PlainNumbers
