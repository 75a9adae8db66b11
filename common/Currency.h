#pragma once
// Amounts and account numbers: a signed 64-bit count of ten-thousandths. Never a double:
// bookkeepers expect 0.1 + 0.2 to be 0.3 exactly.
#include <QChar>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
    // Whole units; throws RuntimeError(6) when out of range.
    static Currency FromWhole(int64_t whole);
    // Nearest representable value, halves to even; throws RuntimeError(6) when out of range
    // or not finite. Small values round the double's product with 10000 as computed (0.00025
    // is a tie and gives 0.0002); values too large to carry ten-thousandths convert exactly.
    static Currency FromDouble(double value);

    static constexpr Currency Max() { return FromRaw(INT64_MAX); }
    static constexpr Currency Min() { return FromRaw(INT64_MIN); }

    constexpr int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / Scale; }
    constexpr int64_t WholePart() const { return raw_ / Scale; }  // towards zero
    constexpr bool IsZero() const { return raw_ == 0; }
    constexpr bool HasFraction() const { return raw_ % Scale != 0; }

    // Exact parse of "[blanks][+|-]digits[sep digits][blanks]": no detour through double;
    // digits beyond the fourth decimal round half to even. Blanks are spaces and tabs; either
    // run of digits may be empty (".5", "5.") but not both. Empty, malformed or out-of-range
    // text gives nullopt.
    static std::optional<Currency> Parse(QStringView text, QChar decimalSeparator = u'.');

    // Checked arithmetic: throws RuntimeError(6) instead of wrapping.
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // Product rounded half to even to four decimals.
    Currency operator*(Currency other) const;
    // Non-throwing forms for hot loops: false on overflow, result untouched.
    static bool TryAdd(Currency a, Currency b, Currency& result);
    static bool TryMultiply(Currency a, Currency b, Currency& result);
    // This amount times numerator / denominator, worked exactly and rounded half to even to
    // four decimals: a share of a total keeps every cent however large the amounts. Throws
    // RuntimeError(6) when the denominator is zero or the result is out of range.
    Currency ScaledBy(Currency numerator, Currency denominator) const;

    constexpr auto operator<=>(const Currency&) const = default;

    // Plain text: minus sign, no grouping, no trailing fraction zeros ("12.5", "-0.0001", "3").
    QString ToPlainText(QChar decimalSeparator = u'.') const;

    enum class Negative { MinusSign, Parentheses };
    struct Format {
        int decimals = 2;                 // 0..4; rounds half to even to that many places
        bool grouping = true;
        bool leadingZero = true;          // "0.50" versus ".50"
        Negative negative = Negative::MinusSign;
        QChar decimalSeparator = u'.';
        QChar groupSeparator = u',';
    };
    // A value that rounds to zero at the chosen decimals is shown without a sign.
    QString ToFormattedText(const Format& format) const;

    // Rounded half to even to 0..4 decimals (the value stays a Currency); throws
    // RuntimeError(6) when the rounded value is out of range.
    Currency RoundedTo(int decimals) const;

private:
    int64_t raw_ = 0;
};
