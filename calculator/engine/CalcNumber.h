#pragma once
// A number the totals engine computes with: a Decimal, or a double where a power or a function
// of an argument left one. +, -, x and / give a Decimal when either side is a Decimal (the
// double is converted to its 15 significant digits first) and a double when both are doubles;
// a power is always computed in double precision.
#include "common/Decimal.h"

#include <QString>
#include <variant>

class CalcNumber {
public:
    CalcNumber() : value_(Decimal()) {}
    CalcNumber(const Decimal& value) : value_(value) {}  // NOLINT: a Decimal is a CalcNumber
    CalcNumber(double value) : value_(value) {}          // NOLINT: so is a double

    bool IsDecimal() const { return std::holds_alternative<Decimal>(value_); }
    bool IsDouble() const { return std::holds_alternative<double>(value_); }

    // Throws ArithmeticOverflow for a double beyond the Decimal range.
    Decimal ToDecimal() const;
    double ToDouble() const;

    friend CalcNumber operator+(const CalcNumber& a, const CalcNumber& b);
    friend CalcNumber operator-(const CalcNumber& a, const CalcNumber& b);
    friend CalcNumber operator*(const CalcNumber& a, const CalcNumber& b);
    friend CalcNumber operator/(const CalcNumber& a, const CalcNumber& b);
    static CalcNumber Power(const CalcNumber& base, const CalcNumber& exponent);

    // These keep the number's kind.
    CalcNumber Int() const;
    CalcNumber Fix() const;
    // Half to even; a negative count throws RuntimeError(5), more places than the number
    // holds leave it unchanged.
    CalcNumber Round(int places) const;

    NumberDigits Digits() const;
    // A Decimal's plain text, or a double's 15-digit text with its exponent form.
    QString PlainText(QChar decimalSeparator) const;
    QString FormattedText(const NumberFormat& format) const;

private:
    std::variant<Decimal, double> value_;
};
