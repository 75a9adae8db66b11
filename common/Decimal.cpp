#include "common/Decimal.h"

#include "common/DecimalWide.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

enum class FitRounding { HalfEven, TowardZero, Floor };

// Brings an exact or nearly exact result back into 96 bits and at most `maxScale` places.
// `sticky` says that the true value lies a little above `coefficient` (digits were already
// cut off below it); it only matters once at least one more digit is dropped here.
class DecimalFitter {
public:
    static Decimal Fit(DecimalWide coefficient, int scale, bool negative, bool sticky = false,
                       int maxScale = Decimal::MaxScale, FitRounding rounding = FitRounding::HalfEven) {
        int dropped = 0;
        uint32_t roundDigit = 0;
        bool rest = sticky;
        const int mustDrop = scale > maxScale ? scale - maxScale : 0;
        while (dropped < mustDrop || !coefficient.Fits96()) {
            if (dropped >= scale) throw ArithmeticOverflow();
            if (roundDigit != 0) rest = true;
            roundDigit = coefficient.DivideSmall(10);
            ++dropped;
            if (coefficient.IsZero() && dropped < mustDrop) {
                // Only zeros are left to drop; what remains decides the rounding.
                rest = rest || roundDigit != 0;
                roundDigit = 0;
                dropped = mustDrop;
            }
        }
        if (dropped > 0 && RoundsAway(rounding, roundDigit, rest, coefficient.IsOdd(), negative)) {
            coefficient.MultiplyAdd(1, 1);
            if (!coefficient.Fits96()) {
                // Only 2^96 itself gets here; one more place ends in 6 and rounds up.
                if (dropped >= scale) throw ArithmeticOverflow();
                coefficient.DivideSmall(10);
                coefficient.MultiplyAdd(1, 1);
                ++dropped;
            }
        }
        return Make(coefficient, scale - dropped, negative);
    }

    static Decimal Make(const DecimalWide& coefficient, int scale, bool negative) {
        Decimal d;
        d.lo_ = coefficient.Limb(0);
        d.mid_ = coefficient.Limb(1);
        d.hi_ = coefficient.Limb(2);
        d.scale_ = static_cast<uint8_t>(scale);
        d.negative_ = negative && !coefficient.IsZero();
        return d;
    }

private:
    static bool RoundsAway(FitRounding rounding, uint32_t roundDigit, bool rest, bool odd, bool negative) {
        switch (rounding) {
        case FitRounding::HalfEven:
            return roundDigit > 5 || (roundDigit == 5 && (rest || odd));
        case FitRounding::TowardZero:
            return false;
        case FitRounding::Floor:
            return negative && (roundDigit != 0 || rest);
        }
        return false;
    }
};

namespace {

DecimalWide Aligned(const DecimalWide& coefficient, int fromScale, int toScale) {
    DecimalWide w = coefficient;
    w.MultiplyByPowerOf10(toScale - fromScale);
    return w;
}

// Sum or difference of two magnitudes at one scale, with the sign of the larger one.
Decimal AddSigned(const Decimal& a, bool negativeA, const Decimal& b, bool negativeB) {
    const int scale = a.Scale() > b.Scale() ? a.Scale() : b.Scale();
    DecimalWide x = Aligned(DecimalWide::From96(a.Lo(), a.Mid(), a.Hi()), a.Scale(), scale);
    DecimalWide y = Aligned(DecimalWide::From96(b.Lo(), b.Mid(), b.Hi()), b.Scale(), scale);
    if (negativeA == negativeB) {
        x.Add(y);
        return DecimalFitter::Fit(x, scale, negativeA);
    }
    if (DecimalWide::Compare(x, y) >= 0) {
        x.Subtract(y);
        return DecimalFitter::Fit(x, scale, negativeA);
    }
    y.Subtract(x);
    return DecimalFitter::Fit(y, scale, negativeB);
}

}  // namespace

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, int scale, bool negative) {
    if (scale < 0 || scale > MaxScale) throw std::invalid_argument("Decimal scale outside 0..28");
    Decimal d;
    d.lo_ = lo;
    d.mid_ = mid;
    d.hi_ = hi;
    d.scale_ = static_cast<uint8_t>(scale);
    d.negative_ = negative && !d.IsZero();
    return d;
}

Decimal Decimal::FromInt64(int64_t value) {
    const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value)
                                         : static_cast<uint64_t>(value);
    return DecimalFitter::Make(DecimalWide::FromUint64(magnitude), 0, value < 0);
}

Decimal Decimal::Max() { return FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, false); }

DecimalWide Decimal::Coefficient() const { return DecimalWide::From96(lo_, mid_, hi_); }

Decimal Decimal::operator+(const Decimal& other) const {
    // Same scale and sign without a carry out of 96 bits: the common case of a column of
    // amounts, done without the wide path.
    if (scale_ == other.scale_ && negative_ == other.negative_) {
        const uint64_t low = uint64_t{lo_} + other.lo_;
        const uint64_t middle = uint64_t{mid_} + other.mid_ + (low >> 32);
        const uint64_t high = uint64_t{hi_} + other.hi_ + (middle >> 32);
        if ((high >> 32) == 0) {
            Decimal d = *this;
            d.lo_ = static_cast<uint32_t>(low);
            d.mid_ = static_cast<uint32_t>(middle);
            d.hi_ = static_cast<uint32_t>(high);
            return d;
        }
    }
    return AddSigned(*this, negative_, other, other.negative_);
}

Decimal Decimal::operator-(const Decimal& other) const {
    return *this + -other;
}

Decimal Decimal::operator*(const Decimal& other) const {
    const DecimalWide product = DecimalWide::Multiply(Coefficient(), other.Coefficient());
    return DecimalFitter::Fit(product, scale_ + other.scale_, negative_ != other.negative_);
}

namespace {

bool TimesTen(uint64_t& value) {
    if (value > UINT64_MAX / 10) return false;
    value *= 10;
    return true;
}

// An exact quotient of 64-bit coefficients found at the smallest scale from the natural one
// up: the same value and scale the general path reaches by dropping trailing zeros.
std::optional<Decimal> ExactShortQuotient(const Decimal& a, const Decimal& b) {
    if (a.Hi() != 0 || b.Hi() != 0) return std::nullopt;
    uint64_t numerator = (uint64_t{a.Mid()} << 32) | a.Lo();
    const uint64_t denominator = (uint64_t{b.Mid()} << 32) | b.Lo();
    int scale = a.Scale() - b.Scale();
    for (; scale < 0; ++scale) {
        if (!TimesTen(numerator)) return std::nullopt;
    }
    for (; scale <= Decimal::MaxScale; ++scale) {
        if (numerator % denominator == 0) {
            const uint64_t q = numerator / denominator;
            return Decimal::FromParts(static_cast<uint32_t>(q), static_cast<uint32_t>(q >> 32), 0, scale,
                                      a.IsNegative() != b.IsNegative());
        }
        if (!TimesTen(numerator)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Decimal Decimal::operator/(const Decimal& other) const {
    if (other.IsZero()) throw DivisionByZero();
    if (IsZero()) return Decimal();
    if (const std::optional<Decimal> exact = ExactShortQuotient(*this, other)) return *exact;
    const bool negative = negative_ != other.negative_;

    // Quotient at 28 places: dividend * 10^(28 - scale + other.scale) / divisor, where the
    // exponent is never negative because scale <= 28.
    DecimalWide dividend = Coefficient();
    dividend.MultiplyByPowerOf10(MaxScale - scale_ + other.scale_);
    DecimalWide quotient;
    DecimalWide remainder;
    DecimalWide::DivideWithRemainder(dividend, other.Coefficient(), quotient, remainder);

    Decimal result;
    if (quotient.Fits96()) {
        // Round on the remainder against half the divisor.
        DecimalWide twice = remainder;
        twice.Add(remainder);
        const int c = DecimalWide::Compare(twice, other.Coefficient());
        if (c > 0 || (c == 0 && quotient.IsOdd())) quotient.MultiplyAdd(1, 1);
        result = DecimalFitter::Fit(quotient, MaxScale, negative);
    } else {
        result = DecimalFitter::Fit(quotient, MaxScale, negative, !remainder.IsZero());
    }

    // Drop the trailing zeros an exact quotient leaves, down to the natural scale, nine at a
    // time while that many can go.
    const int natural = scale_ > other.scale_ ? scale_ - other.scale_ : 0;
    DecimalWide c = result.Coefficient();
    int scale = result.scale_;
    for (const auto& [step, divisor] : {std::pair{9, 1000000000u}, std::pair{1, 10u}}) {
        while (scale - step >= natural) {
            DecimalWide probe = c;
            if (probe.DivideSmall(divisor) != 0) break;
            c = probe;
            scale -= step;
        }
    }
    return DecimalFitter::Make(c, scale, result.negative_);
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && !IsZero();
    return d;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool aZero = a.IsZero();
    const bool bZero = b.IsZero();
    if (aZero && bZero) return 0;
    if (a.negative_ != b.negative_ || aZero || bZero) {
        const int signA = aZero ? 0 : (a.negative_ ? -1 : 1);
        const int signB = bZero ? 0 : (b.negative_ ? -1 : 1);
        return signA < signB ? -1 : (signA > signB ? 1 : 0);
    }
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    const int magnitude =
        DecimalWide::Compare(Aligned(a.Coefficient(), a.scale_, scale), Aligned(b.Coefficient(), b.scale_, scale));
    return a.negative_ ? -magnitude : magnitude;
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    const int c = Compare(*this, other);
    return c < 0 ? std::weak_ordering::less
                 : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

Decimal Decimal::Int() const {
    return DecimalFitter::Fit(Coefficient(), scale_, negative_, false, 0, FitRounding::Floor);
}

Decimal Decimal::Fix() const {
    return DecimalFitter::Fit(Coefficient(), scale_, negative_, false, 0, FitRounding::TowardZero);
}

Decimal Decimal::Round(int places) const {
    if (places < 0) {
        throw RuntimeError(RuntimeErrorNumber::InvalidProcedureCall,
                           QStringLiteral("Invalid procedure call"));
    }
    if (places >= scale_) return *this;
    return DecimalFitter::Fit(Coefficient(), scale_, negative_, false, places);
}

double Decimal::ToDouble() const {
    static constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // A coefficient below 2^53 and a power of ten up to 10^22 are both exact doubles, so one
    // division rounds correctly; anything else goes through the correctly rounded text path.
    if (hi_ == 0 && mid_ < (1u << 21) && scale_ <= 22) {
        const double magnitude = static_cast<double>((uint64_t{mid_} << 32) | lo_) / ExactPowers[scale_];
        return negative_ ? -magnitude : magnitude;
    }
    return DoubleFromDigits(ToDigits());
}

Decimal Decimal::FromDouble(double value) {
    if (std::isnan(value)) {
        throw RuntimeError(RuntimeErrorNumber::InvalidProcedureCall,
                           QStringLiteral("Invalid procedure call"));
    }
    if (std::isinf(value)) throw ArithmeticOverflow();
    // Whole numbers below 10^15 have no more than 15 digits to keep.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) return FromInt64(static_cast<int64_t>(value));
    return FromDigits(DigitsOfDouble(value, 15));
}

Decimal Decimal::FromDigits(const NumberDigits& number) {
    NumberDigits n = number;
    n.Normalize();
    if (n.IsZero()) return Decimal();
    const long long wholeDigits = static_cast<long long>(n.digits.size()) + n.exponent;
    if (wholeDigits > 29) throw ArithmeticOverflow();
    if (wholeDigits < -MaxScale) return Decimal();  // below half of the last place

    // More digits than any Decimal holds only decide the rounding: keep 40 and a sticky flag.
    bool sticky = false;
    constexpr size_t KeptDigits = 40;
    if (n.digits.size() > KeptDigits) {
        sticky = n.digits.find_first_not_of('0', KeptDigits) != std::string::npos;
        n.exponent += static_cast<int>(n.digits.size() - KeptDigits);
        n.digits.resize(KeptDigits);
    }
    DecimalWide coefficient;
    for (const char c : n.digits) coefficient.MultiplyAdd(10, static_cast<uint32_t>(c - '0'));
    if (n.exponent >= 0) {
        coefficient.MultiplyByPowerOf10(n.exponent);
        return DecimalFitter::Fit(coefficient, 0, n.negative);
    }
    return DecimalFitter::Fit(coefficient, -n.exponent, n.negative, sticky);
}

namespace {

// The plain form "[-]digits[.digits]" of at most 19 digits, the form nearly every typed
// number and every evaluator token has, read without the general grammar's detour.
std::optional<Decimal> FromShortPlainText(QStringView text, QChar decimalSeparator) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative || (!text.isEmpty() && text[0] == u'+')) ++i;
    uint64_t coefficient = 0;
    int digits = 0;
    int scale = -1;  // -1 until the decimal separator
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            if (++digits > 19) return std::nullopt;
            coefficient = coefficient * 10 + (c.unicode() - u'0');
            if (scale >= 0) ++scale;
        } else if (c == decimalSeparator && scale < 0) {
            scale = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || scale > Decimal::MaxScale) return std::nullopt;
    return Decimal::FromParts(static_cast<uint32_t>(coefficient), static_cast<uint32_t>(coefficient >> 32), 0,
                              scale < 0 ? 0 : scale, negative);
}

}  // namespace

std::optional<Decimal> Decimal::FromText(QStringView text, NumberSeparators separators) {
    if (!separators.decimal.isNull()) {
        if (const std::optional<Decimal> quick = FromShortPlainText(text, separators.decimal)) return quick;
    }
    const std::optional<NumberDigits> number = ParseNumberText(text, separators);
    if (!number) return std::nullopt;
    return FromDigits(*number);
}

NumberDigits Decimal::ToDigits() const {
    NumberDigits number;
    if (IsZero()) return number;
    // Nine digits at a time from the bottom.
    DecimalWide c = Coefficient();
    std::string reversed;
    while (!c.IsZero()) {
        uint32_t chunk = c.DivideSmall(1000000000u);
        for (int i = 0; i < 9 && (chunk != 0 || !c.IsZero()); ++i) {
            reversed.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
    }
    number.digits.assign(reversed.rbegin(), reversed.rend());
    number.exponent = -scale_;
    number.negative = negative_;
    number.Normalize();
    return number;
}

QString Decimal::ToPlainText(QChar decimalSeparator) const {
    if (IsZero()) return QStringLiteral("0");
    if (hi_ != 0) return PlainNumberText(ToDigits(), decimalSeparator);
    // A coefficient of 64 bits: the digits straight from the integer, no detour.
    char digits[24];
    const uint64_t coefficient = (uint64_t{mid_} << 32) | lo_;
    const int length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, coefficient).ptr - digits);
    int fraction = scale_;
    int end = length;
    while (fraction > 0 && end > 0 && digits[end - 1] == '0' && end > length - scale_) {
        --end;
        --fraction;
    }
    QString out;
    out.reserve(fraction + (length > fraction ? length - fraction : 1) + 3);
    if (negative_) out.append(u'-');
    const int whole = end - fraction;
    if (whole > 0) {
        out.append(QLatin1String(digits, whole));
    } else {
        out.append(u'0');
    }
    if (fraction > 0) {
        out.append(decimalSeparator);
        for (int i = whole; i < 0; ++i) out.append(u'0');
        const int start = whole > 0 ? whole : 0;
        out.append(QLatin1String(digits + start, end - start));
    }
    return out;
}

QString Decimal::ToFormattedText(const NumberFormat& format) const {
    return FormattedNumberText(ToDigits(), format);
}
