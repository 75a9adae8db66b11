#include "common/Currency.h"

#include "common/Rounding.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr uint64_t UnsignedScale = static_cast<uint64_t>(Currency::Scale);
// The magnitude of Min(): one more than Max() can hold.
constexpr uint64_t MinMagnitude = uint64_t{1} << 63;
constexpr uint64_t PowersOfTen[] = {1, 10, 100, 1000, 10000};

[[noreturn]] void ThrowOverflow()
{
    throw RuntimeError(RuntimeErrorNumber::Overflow);
}

// Magnitude without negating the raw value, which would overflow for Min().
uint64_t MagnitudeOf(int64_t raw)
{
    return raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
}

// Signed value of a magnitude, or false when it does not fit.
bool FromMagnitude(uint64_t magnitude, bool negative, int64_t& raw)
{
    if (negative) {
        if (magnitude > MinMagnitude)
            return false;
        raw = static_cast<int64_t>(uint64_t{0} - magnitude);
    } else {
        if (magnitude >= MinMagnitude)
            return false;
        raw = static_cast<int64_t>(magnitude);
    }
    return true;
}

// The quotient rounded half to even, given the remainder and the divisor.
template <typename T>
T RoundQuotient(T quotient, T remainder, T divisor)
{
    const T twice = remainder * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// A magnitude in ten-thousandths rounded half to even to 0..4 decimals, still in
// ten-thousandths. Works on the magnitude so that Max() and Min() round without overflow;
// the result may exceed what a Currency holds.
uint64_t RoundMagnitude(uint64_t magnitude, int decimals)
{
    const uint64_t step = PowersOfTen[4 - std::clamp(decimals, 0, 4)];
    return RoundQuotient(magnitude / step, magnitude % step, step) * step;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

int DigitValue(QChar c)
{
    return c.unicode() - u'0';
}

void AppendGrouped(QString& out, const QString& digits, QChar groupSeparator)
{
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            out += groupSeparator;
        out += digits[i];
    }
}

}  // namespace

Currency Currency::FromWhole(int64_t whole)
{
    int64_t raw = 0;
    if (__builtin_mul_overflow(whole, Scale, &raw))
        ThrowOverflow();
    return FromRaw(raw);
}

Currency Currency::FromDouble(double value)
{
    // Below 2^53 ten-thousandths the rounded product is used as it is, so that most doubles
    // written with a decimal tie (0.00025, 0.12345) land on the tie and go to the even
    // neighbour, as the person who typed them expects. Above it the product has lost whole ten-thousandths, so its exact rounding
    // error is added back: 922337203685477.5 must convert exactly, not by way of 2^63.
    constexpr double TwoToThe53 = 9007199254740992.0;
    const double scale = static_cast<double>(Scale);
    const double product = value * scale;
    if (!std::isfinite(product) || std::fabs(product) < TwoToThe53)
        return FromRaw(RoundHalfEven(product));
    // From 2^64 on no rounding error brings the product back into range, and one past what
    // 128 bits hold has no conversion at all (a folio of forty figures in a text project).
    constexpr double TwoToThe64 = 18446744073709551616.0;
    if (std::fabs(product) >= TwoToThe64)
        ThrowOverflow();
    // The product is an even whole number here, so rounding the error alone keeps halves
    // going to the even neighbour.
    const double error = std::fma(value, scale, -product);
    const __int128 exact = static_cast<__int128>(product) + RoundHalfEven(error);
    if (exact > INT64_MAX || exact < INT64_MIN)
        ThrowOverflow();
    return FromRaw(static_cast<int64_t>(exact));
}

std::optional<Currency> Currency::Parse(QStringView text, QChar decimalSeparator)
{
    qsizetype pos = 0;
    const qsizetype end = text.size();
    while (pos < end && IsBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    // The whole part stops growing once it is past every value a Currency holds, so that a
    // long run of digits cannot overflow the accumulator.
    constexpr uint64_t WholeLimit = MinMagnitude / UnsignedScale + 1;
    uint64_t whole = 0;
    bool tooLarge = false;
    int digitCount = 0;
    for (; pos < end && IsAsciiDigit(text[pos]); ++pos, ++digitCount) {
        whole = whole * 10 + DigitValue(text[pos]);
        if (whole > WholeLimit) {
            tooLarge = true;
            whole = WholeLimit;
        }
    }

    uint64_t fraction = 0;
    int fractionDigits = 0;
    int firstDropped = 0;        // the fifth decimal
    bool restNonZero = false;    // any non-zero digit after the fifth decimal
    if (pos < end && text[pos] == decimalSeparator) {
        ++pos;
        for (; pos < end && IsAsciiDigit(text[pos]); ++pos, ++digitCount, ++fractionDigits) {
            const int digit = DigitValue(text[pos]);
            if (fractionDigits < 4)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == 4)
                firstDropped = digit;
            else if (digit != 0)
                restNonZero = true;
        }
    }
    while (pos < end && IsBlank(text[pos]))
        ++pos;
    if (pos != end || digitCount == 0 || tooLarge)
        return std::nullopt;

    for (int i = fractionDigits; i < 4; ++i)
        fraction *= 10;
    uint64_t magnitude = whole * UnsignedScale + fraction;
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || magnitude % 2 != 0)))
        ++magnitude;

    int64_t raw = 0;
    if (!FromMagnitude(magnitude, negative, raw))
        return std::nullopt;
    return FromRaw(raw);
}

Currency Currency::operator+(Currency other) const
{
    Currency result;
    if (!TryAdd(*this, other, result))
        ThrowOverflow();
    return result;
}

Currency Currency::operator-(Currency other) const
{
    int64_t raw = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &raw))
        ThrowOverflow();
    return FromRaw(raw);
}

Currency Currency::operator-() const
{
    return Currency() - *this;
}

Currency Currency::operator*(Currency other) const
{
    Currency result;
    if (!TryMultiply(*this, other, result))
        ThrowOverflow();
    return result;
}

bool Currency::TryAdd(Currency a, Currency b, Currency& result)
{
    int64_t raw = 0;
    if (__builtin_add_overflow(a.raw_, b.raw_, &raw))
        return false;
    result = FromRaw(raw);
    return true;
}

bool Currency::TryMultiply(Currency a, Currency b, Currency& result)
{
    // The full product of two raws needs up to 126 bits; rounding it back to ten-thousandths
    // is done on the magnitude so that halves go to even on both sides of zero alike.
    using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(MagnitudeOf(a.raw_)) * MagnitudeOf(b.raw_);
    const Wide rounded = RoundQuotient<Wide>(product / UnsignedScale, product % UnsignedScale,
                                             UnsignedScale);
    if (rounded > MinMagnitude)
        return false;
    int64_t raw = 0;
    if (!FromMagnitude(static_cast<uint64_t>(rounded), (a.raw_ < 0) != (b.raw_ < 0), raw))
        return false;
    result = FromRaw(raw);
    return true;
}

Currency Currency::ScaledBy(Currency numerator, Currency denominator) const
{
    if (denominator.raw_ == 0)
        ThrowOverflow();
    // Two magnitudes below 2^64 multiply within 128 bits; the quotient is rounded on the
    // magnitude so that halves go to even on both sides of zero alike.
    using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(MagnitudeOf(raw_)) * MagnitudeOf(numerator.raw_);
    const Wide divisor = MagnitudeOf(denominator.raw_);
    const Wide rounded = RoundQuotient<Wide>(product / divisor, product % divisor, divisor);
    const bool negative = (raw_ < 0) != (numerator.raw_ < 0) != (denominator.raw_ < 0);
    int64_t raw = 0;
    if (rounded > MinMagnitude || !FromMagnitude(static_cast<uint64_t>(rounded), negative, raw))
        ThrowOverflow();
    return FromRaw(raw);
}

QString Currency::ToPlainText(QChar decimalSeparator) const
{
    // Built backwards in a fixed buffer: exports write this for every amount of the journal,
    // and a string per digit run costs several times the arithmetic.
    char16_t buffer[24];
    char16_t* const end = buffer + std::size(buffer);
    char16_t* first = end;
    uint64_t magnitude = MagnitudeOf(raw_);
    uint64_t fraction = magnitude % UnsignedScale;
    if (fraction != 0) {
        int places = 4;
        for (; fraction % 10 == 0; fraction /= 10)
            --places;
        for (; places > 0; --places, fraction /= 10)
            *--first = static_cast<char16_t>(u'0' + fraction % 10);
        *--first = decimalSeparator.unicode();
    }
    magnitude /= UnsignedScale;
    do {
        *--first = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (raw_ < 0)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar*>(first), end - first);
}

QString Currency::ToFormattedText(const Format& format) const
{
    const int decimals = std::clamp(format.decimals, 0, 4);
    const uint64_t magnitude = RoundMagnitude(MagnitudeOf(raw_), decimals);
    const uint64_t whole = magnitude / UnsignedScale;
    const uint64_t fraction = magnitude % UnsignedScale / PowersOfTen[4 - decimals];

    QString body;
    if (whole != 0 || format.leadingZero || decimals == 0) {
        const QString digits = QString::number(whole);
        if (format.grouping)
            AppendGrouped(body, digits, format.groupSeparator);
        else
            body = digits;
    }
    if (decimals > 0) {
        body += format.decimalSeparator;
        body += QString::number(fraction).rightJustified(decimals, u'0');
    }

    // A value that rounds to zero shows no sign: "-0.00" would read as a debt of nothing.
    if (raw_ >= 0 || magnitude == 0)
        return body;
    if (format.negative == Negative::Parentheses)
        return u'(' + body + u')';
    return u'-' + body;
}

Currency Currency::RoundedTo(int decimals) const
{
    int64_t raw = 0;
    if (!FromMagnitude(RoundMagnitude(MagnitudeOf(raw_), decimals), raw_ < 0, raw))
        ThrowOverflow();
    return FromRaw(raw);
}
