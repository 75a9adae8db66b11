/*
 * Converts numbers between text, NumberDigits and double. ParseNumberText lets the figure reader
 * find the span of a number, and DigitsOfShape turns that span into NumberDigits. NumberDigits is
 * the exact decimal form that the Decimal and double paths exchange: Normalize keeps it canonical,
 * and RoundToPlaces rounds it half to even before FormattedNumberText lays it out with groups. The
 * double conversions go through std::to_chars and std::from_chars, and LeadingNumberValue tries a
 * short exact path before the general reading.
 */
#include "common/DecimalText.h"

#include "common/DecimalErrors.h"
#include "common/FigureReading.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <system_error>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Adds one to a digit string with carry; a string of all nines grows by one digit, so "999"
// becomes "1000".
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

QString GroupedWhole(const std::string& whole, const NumberFormat& format) {
    QString out;
    out.reserve(static_cast<qsizetype>(whole.size() + whole.size() / 3));
    const bool group = format.grouping && !format.separators.group.isNull();
    for (size_t i = 0; i < whole.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it, never
        // first: "1234567" has 6 digits after index 1 and 3 after index 4, giving "1,234,567".
        if (group && i > 0 && (whole.size() - i) % 3 == 0) out.append(format.separators.group);
        out.append(QLatin1Char(whole[i]));
    }
    return out;
}

}  // namespace

// Keeps the form canonical: "01200" with exponent 0 becomes "12" with exponent 2, and all zeros
// becomes empty with exponent 0 and no sign.
void NumberDigits::Normalize() {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        exponent = 0;
        negative = false;
        return;
    }
    digits.erase(0, first);
    const size_t last = digits.find_last_not_of('0');
    exponent += static_cast<int>(digits.size() - 1 - last);
    digits.erase(last + 1);
}

// Example: "12345" with exponent -3 (12.345) at 2 places gives drop 1 and keep 4; the round digit
// is '5' with nothing after it, and the kept '4' is even, so it stays 12.34.
void NumberDigits::RoundToPlaces(int places) {
    if (exponent >= -places || digits.empty()) return;
    const long long drop = static_cast<long long>(-exponent) - places;  // digits to remove
    const long long keep = static_cast<long long>(digits.size()) - drop;
    bool up = false;
    if (keep >= 0) {
        const char roundDigit = keep < static_cast<long long>(digits.size()) ? digits[keep] : '0';
        const bool rest = digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos;
        const bool odd = keep > 0 && ((digits[keep - 1] - '0') & 1) != 0;
        up = roundDigit > '5' || (roundDigit == '5' && (rest || odd));
        digits.erase(static_cast<size_t>(keep));
    } else {
        // A negative keep means the leading digit sits at least two places below the last kept
        // one, so it is under half a unit.
        digits.clear();  // every digit lies below the half of the last kept place
    }
    exponent = -places;
    if (up) {
        // Every digit was dropped but the round digit decided up, so one unit of the last place
        // remains: "6" at exponent -3 rounded to 2 places becomes "1" at exponent -2, that is
        // 0.01.
        if (digits.empty()) {
            digits.push_back('1');
        } else {
            IncrementDigits(digits);
        }
    }
    Normalize();
}

namespace {

// Only digit characters in the span are collected, so separators, sign and exponent text are
// skipped; the exponent is the shape's exponent less the count of digits after the whole digits.
NumberDigits DigitsOfShape(QStringView text, const FigureShape& shape) {
    NumberDigits number;
    number.negative = shape.negative;
    number.digits.reserve(shape.allDigits);
    for (auto k = static_cast<qsizetype>(shape.begin); k < static_cast<qsizetype>(shape.end); ++k)
        if (IsDigit(text[k])) number.digits.push_back(static_cast<char>(text[k].unicode()));
    number.exponent = shape.exponent - static_cast<int>(shape.allDigits - shape.wholeDigits);
    number.Normalize();
    return number;
}

}  // namespace

std::optional<NumberDigits> ParseNumberText(QStringView text, NumberSeparators separators) {
    const std::optional<FigureShape> shape = ScanFigure(text, separators);
    if (!shape) return std::nullopt;
    return DigitsOfShape(text, *shape);
}

namespace {

// "[sign]digits[.digits]" with at most 15 digits and no exponent after it: exact in a double
// as an integer over a power of ten, so one division gives the correctly rounded value.
std::optional<double> ShortLeadingNumber(QStringView text) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative || (!text.isEmpty() && text[0] == u'+')) ++i;
    int64_t value = 0;
    int digits = 0;
    int places = -1;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            // Fifteen digits stay below 10^15, under 2^53, so the integer and the power of ten are
            // both exact doubles.
            if (++digits > 15) return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
            if (places >= 0) ++places;
        } else if (c == u'.' && places < 0) {
            places = 0;
        } else if (c == u'E' || c == u'e' || IsBlank(c)) {
            return std::nullopt;  // an exponent or blanks: the general reading decides
        } else {
            // Any other character ends the leading part, so "12abc" reads as 12.
            break;
        }
    }
    // With no digit ("", "-", "."), the general reading decides, and it yields zero.
    if (digits == 0) return std::nullopt;
    const double magnitude = static_cast<double>(value) / Powers[places < 0 ? 0 : places];
    return negative ? -magnitude : magnitude;
}

}  // namespace

NumberDigits LeadingNumberDigits(QStringView text) {
    // The leading reading always uses "." and no group separator, whatever the locale.
    const std::optional<FigureShape> shape = ScanLeadingFigure(text, NumberSeparators{u'.', QChar()});
    return shape ? DigitsOfShape(text, *shape) : NumberDigits();
}

double LeadingNumberValue(QStringView text) {
    if (const std::optional<double> quick = ShortLeadingNumber(text)) return *quick;
    const NumberDigits number = LeadingNumberDigits(text);
    try {
        return DoubleFromDigits(number);
    } catch (const ArithmeticOverflow&) {
        return number.negative ? -HUGE_VAL : HUGE_VAL;
    }
}

QString PlainNumberText(const NumberDigits& number, QChar decimalSeparator) {
    if (number.digits.empty()) return QStringLiteral("0");
    QString out;
    if (number.negative) out.append(u'-');
    const long long length = static_cast<long long>(number.digits.size());
    // A non-negative exponent only appends zeros: "12" with exponent 3 is "12000".
    if (number.exponent >= 0) {
        out.append(QLatin1String(number.digits.data(), static_cast<qsizetype>(length)));
        out.append(QString(number.exponent, u'0'));
        return out;
    }
    const long long wholeLength = length + number.exponent;
    if (wholeLength > 0) {
        out.append(QLatin1String(number.digits.data(), static_cast<qsizetype>(wholeLength)));
        out.append(decimalSeparator);
        out.append(QLatin1String(number.digits.data() + wholeLength,
                                 static_cast<qsizetype>(length - wholeLength)));
    } else {
        out.append(u'0');
        out.append(decimalSeparator);
        // No whole digit: zeros pad between the separator and the digits, so "5" at exponent -3 is
        // "0.005".
        out.append(QString(static_cast<qsizetype>(-wholeLength), u'0'));
        out.append(QLatin1String(number.digits.data(), static_cast<qsizetype>(length)));
    }
    return out;
}

QString FormattedNumberText(NumberDigits number, const NumberFormat& format) {
    // A negative count of decimals is treated as zero.
    const int places = format.decimals < 0 ? 0 : format.decimals;
    number.RoundToPlaces(places);

    // Lay the digits out as whole part and exactly `places` fraction digits.
    std::string whole;
    std::string fraction;
    const long long length = static_cast<long long>(number.digits.size());
    if (number.exponent >= 0) {
        // An empty digit string is zero and leaves the whole part empty, so the leading-zero
        // choice below decides.
        if (length > 0) whole = number.digits + std::string(static_cast<size_t>(number.exponent), '0');
    } else {
        const long long wholeLength = length + number.exponent;
        if (wholeLength > 0) {
            whole = number.digits.substr(0, static_cast<size_t>(wholeLength));
            fraction = number.digits.substr(static_cast<size_t>(wholeLength));
        } else {
            fraction = std::string(static_cast<size_t>(-wholeLength), '0') + number.digits;
        }
    }
    // After rounding there are never more than `places` fraction digits, so this only pads with
    // zeros.
    fraction.resize(static_cast<size_t>(places), '0');

    QString body;
    if (!whole.empty()) {
        body = GroupedWhole(whole, format);
    } else if (format.leadingZero || places == 0) {
        body = QStringLiteral("0");
    }
    if (places > 0) {
        body.append(format.separators.decimal);
        body.append(QLatin1String(fraction.data(), static_cast<qsizetype>(fraction.size())));
    }
    // A zero shows no sign even when its sign flag is set.
    if (!number.negative || number.IsZero()) return body;
    return format.parenthesesForNegative ? u'(' + body + u')' : u'-' + body;
}

NumberDigits DigitsOfDouble(double value, int significant) {
    char buffer[64];
    // Scientific form with significant - 1 fraction digits gives exactly `significant` rounded
    // digits: 0.1 at 15 is "1.00000000000000e-01", read below as 15 digits with exponent -1 - 14 =
    // -15, which normalizes to "1" with exponent -1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    NumberDigits number;
    const char* p = buffer;
    if (*p == '-') {
        number.negative = true;
        ++p;
    }
    int fractionDigits = 0;
    bool inFraction = false;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
        } else {
            number.digits.push_back(*p);
            if (inFraction) ++fractionDigits;
        }
    }
    int exponent = 0;
    // The '+' is skipped because std::from_chars accepts no leading plus.
    if (p < result.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    number.exponent = exponent - fractionDigits;
    number.Normalize();
    return number;
}

double DoubleFromDigits(const NumberDigits& number) {
    if (number.digits.empty()) return 0.0;
    // The magnitude counts the digits before the decimal point, so the limits reject values far
    // beyond the double range before any text is built.
    const long long magnitude = static_cast<long long>(number.digits.size()) + number.exponent;
    if (magnitude > 310) throw ArithmeticOverflow();
    if (magnitude < -330) return number.negative ? -0.0 : 0.0;
    std::string text = number.digits + 'e' + std::to_string(number.exponent);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range with a non-positive magnitude means underflow, which reads as zero.
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) throw ArithmeticOverflow();
        value = 0.0;
    }
    if (std::isinf(value)) throw ArithmeticOverflow();
    return number.negative ? -value : value;
}

QString DoubleToText(double value, QChar decimalSeparator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString out = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    for (QChar& c : out) {
        if (c == u'e') c = u'E';
        else if (c == u'.') c = decimalSeparator;
    }
    return out;
}
