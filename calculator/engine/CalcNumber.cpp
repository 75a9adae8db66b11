/*
 * CalcNumber holds either a Decimal or a double in a variant. The four operators go through
 * Combine, which computes in doubles only when both sides are doubles and otherwise converts both
 * sides to Decimal. Power always computes in doubles. Rounding, digits and text branch on the kind
 * held.
 */
#include "calculator/engine/CalcNumber.h"

#include "calculator/engine/CheckedDouble.h"

#include <cmath>

namespace {

// Beyond this many places a double has no digits left to round.
constexpr int DoublePlacesLimit = 340;

// A double result is passed through CheckedResult; a Decimal result is returned as the Decimal
// step gives it.
template <typename DecimalStep, typename DoubleStep>
CalcNumber Combine(const CalcNumber& a, const CalcNumber& b, DecimalStep onDecimals, DoubleStep onDoubles) {
    if (a.IsDouble() && b.IsDouble()) return CheckedResult(onDoubles(a.ToDouble(), b.ToDouble()));
    return onDecimals(a.ToDecimal(), b.ToDecimal());
}

}  // namespace

Decimal CalcNumber::ToDecimal() const {
    if (const auto* d = std::get_if<Decimal>(&value_)) return *d;
    return Decimal::FromDouble(std::get<double>(value_));
}

double CalcNumber::ToDouble() const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    return std::get<Decimal>(value_).ToDouble();
}

CalcNumber operator+(const CalcNumber& a, const CalcNumber& b) {
    // Two Decimals are added directly, which gives the same result as Combine without copying both
    // through ToDecimal.
    if (a.IsDecimal() && b.IsDecimal()) return std::get<Decimal>(a.value_) + std::get<Decimal>(b.value_);
    return Combine(a, b, [](const Decimal& x, const Decimal& y) { return x + y; },
                   [](double x, double y) { return x + y; });
}

CalcNumber operator-(const CalcNumber& a, const CalcNumber& b) {
    return Combine(a, b, [](const Decimal& x, const Decimal& y) { return x - y; },
                   [](double x, double y) { return x - y; });
}

CalcNumber operator*(const CalcNumber& a, const CalcNumber& b) {
    return Combine(a, b, [](const Decimal& x, const Decimal& y) { return x * y; },
                   [](double x, double y) { return x * y; });
}

CalcNumber operator/(const CalcNumber& a, const CalcNumber& b) {
    // A double quotient goes through CheckedDivide first, then through Combine's CheckedResult.
    return Combine(a, b, [](const Decimal& x, const Decimal& y) { return x / y; },
                   [](double x, double y) { return CheckedDivide(x, y); });
}

CalcNumber CalcNumber::Power(const CalcNumber& base, const CalcNumber& exponent) {
    // Both sides are converted to double, so the result is a double even for two Decimals: 2 to
    // the power 3 gives the double 8.
    return CheckedPower(base.ToDouble(), exponent.ToDouble());
}

CalcNumber CalcNumber::Int() const {
    if (IsDecimal()) return std::get<Decimal>(value_).Int();
    return std::floor(std::get<double>(value_));
}

CalcNumber CalcNumber::Fix() const {
    if (IsDecimal()) return std::get<Decimal>(value_).Fix();
    return std::trunc(std::get<double>(value_));
}

CalcNumber CalcNumber::Round(int places) const {
    // The negative check comes before the kind check, so both kinds refuse a negative count.
    if (places < 0) {
        throw RuntimeError(RuntimeErrorNumber::InvalidProcedureCall, QStringLiteral("Invalid procedure call"));
    }
    if (IsDecimal()) return std::get<Decimal>(value_).Round(places);
    // Past DoublePlacesLimit places there is nothing left to round, so the double is returned as
    // it is.
    if (places > DoublePlacesLimit) return *this;
    // A double is rounded through its 15 significant digits and converted back: 0.125 with two
    // places becomes 0.12 under half to even.
    NumberDigits digits = DigitsOfDouble(std::get<double>(value_), 15);
    digits.RoundToPlaces(places);
    return DoubleFromDigits(digits);
}

NumberDigits CalcNumber::Digits() const {
    if (IsDecimal()) return std::get<Decimal>(value_).ToDigits();
    return DigitsOfDouble(std::get<double>(value_), 15);
}

QString CalcNumber::PlainText(QChar decimalSeparator) const {
    if (IsDecimal()) return std::get<Decimal>(value_).ToPlainText(decimalSeparator);
    return DoubleToText(std::get<double>(value_), decimalSeparator);
}

QString CalcNumber::FormattedText(const NumberFormat& format) const {
    // The text is built from Digits, so a double shows at most 15 significant digits.
    return FormattedNumberText(Digits(), format);
}
