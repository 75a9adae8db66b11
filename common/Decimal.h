#pragma once
// The calculator's number: a sign, a 96-bit unsigned coefficient and a scale of 0 to 28, so
// the value is coefficient / 10^scale and the range is +-79,228,162,514,264,337,593,543,950,335.
// Every result is fitted back into 96 bits and 28 places by rounding half to even; what cannot
// be fitted throws ArithmeticOverflow, a zero divisor DivisionByZero (common/DecimalErrors.h).
#include "common/DecimalErrors.h"
#include "common/DecimalText.h"

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

class DecimalWide;

class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    // Throws std::invalid_argument for a scale outside 0..28.
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, int scale, bool negative);
    static Decimal FromInt64(int64_t value);
    static Decimal Max();

    uint32_t Lo() const { return lo_; }
    uint32_t Mid() const { return mid_; }
    uint32_t Hi() const { return hi_; }
    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    // Quotient with as many places as fit; an exact quotient keeps no more places than
    // the dividend's scale less the divisor's (6 / 2 is 3, 1.00 / 1 is 1.00, 1 / 4 is 0.25).
    Decimal operator/(const Decimal& other) const;
    Decimal operator-() const;

    // Numeric comparison: 2.50 equals 2.5.
    bool operator==(const Decimal& other) const { return Compare(*this, other) == 0; }
    std::weak_ordering operator<=>(const Decimal& other) const;
    static int Compare(const Decimal& a, const Decimal& b);

    Decimal Int() const;  // floor: -8.4 -> -9
    Decimal Fix() const;  // toward zero: -8.4 -> -8
    // Half to even at `places` decimals; more places than the value has leave it unchanged.
    // A negative count throws RuntimeError(5).
    Decimal Round(int places) const;

    // Nearest double.
    double ToDouble() const;
    // The double's 15 significant digits; throws ArithmeticOverflow beyond the range or for
    // an infinity and RuntimeError(5) for NaN.
    static Decimal FromDouble(double value);

    // Text in the number grammar of DecimalText.h. Not a number: nullopt; a number beyond the
    // range: throws ArithmeticOverflow; more than 28 places round half to even.
    static std::optional<Decimal> FromText(QStringView text, NumberSeparators separators);
    static Decimal FromDigits(const NumberDigits& number);
    NumberDigits ToDigits() const;  // trailing zeros of the fraction dropped

    // "-", the whole part, and the separator and fraction digits only when there is a
    // fraction (3.00 shows as "3"); never grouping, "+" or an exponent.
    QString ToPlainText(QChar decimalSeparator = u'.') const;
    QString ToFormattedText(const NumberFormat& format) const;

private:
    friend class DecimalFitter;
    DecimalWide Coefficient() const;

    uint32_t lo_ = 0;
    uint32_t mid_ = 0;
    uint32_t hi_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;
};
