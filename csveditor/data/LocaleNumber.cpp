/*
 * Reads a cell's text as a Currency value with four decimals, using the locale's decimal and group
 * separators. The shared template trims spaces and takes a sign, or parentheses around the whole
 * text for a negative value. Plain digits with at most 14 whole and 4 fraction digits are read on
 * a fast path. Everything else goes through two passes: one checks the shape (grouping in threes,
 * one decimal separator, an optional exponent), the other builds the scaled value digit by digit
 * and rounds half to even. Both public overloads call the template, one over UTF-16 and one over
 * single bytes, and write `value` only when the result is Number.
 */
#include "csveditor/data/LocaleNumber.h"

#include <cstdint>
#include <type_traits>

namespace {

using Wide = __int128;
// The magnitude may reach |INT64_MIN| while the sign is still apart, so the most negative Currency
// can be read; the signed range is checked once the sign is applied.
constexpr Wide MagnitudeLimit = static_cast<Wide>(INT64_MAX) + 1;  // |INT64_MIN|
// Exponent digits stop adding up once this cap is reached, so the exponent stays below a million
// and cannot overflow `long`.
constexpr int ExponentCap = 100000;  // far past any Currency, and no int overflow

template <class Ch>
char16_t At(const Ch* s, size_t k) {
    // Going through the unsigned type keeps a byte of 0x80 or above from sign-extending: it
    // becomes a code unit from U+0080 to U+00FF.
    return static_cast<char16_t>(static_cast<std::make_unsigned_t<Ch>>(s[k]));
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

template <class Ch>
NumberReading Read(const Ch* s, size_t n, const LocaleInfo& locale, Currency& value) {
    const char16_t dec = locale.decimalSeparator.unicode();
    const char16_t grp = locale.groupSeparator.unicode();
    size_t i = 0;
    while (i < n && At(s, i) == u' ') ++i;
    while (n > i && At(s, n - 1) == u' ') --n;
    if (i >= n) return NumberReading::NotNumber;

    bool negative = false;
    if (At(s, i) == u'(') {
        // Both parentheses are dropped. No sign is read inside them, so "(-5)" fails further on.
        if (At(s, n - 1) != u')') return NumberReading::NotNumber;
        negative = true;
        ++i;
        --n;
    } else if (At(s, i) == u'+' || At(s, i) == u'-') {
        negative = At(s, i) == u'-';
        ++i;
    }

    // Most numbers in files are plain "digits[.digits]"; they need no exponent arithmetic.
    {
        size_t k = i;
        int64_t whole = 0;
        size_t wholeCount = 0;
        // The 14-digit cap keeps whole * Scale below 10^18, inside int64. A fifteenth digit stops
        // the loop short of the end, so the text takes the general path.
        while (k < n && IsDigit(At(s, k)) && wholeCount < 14) {
            whole = whole * 10 + (At(s, k++) - u'0');
            ++wholeCount;
        }
        int64_t fraction = 0;
        size_t fractionCount = 0;
        bool plain = k == n;
        if (k < n && At(s, k) == dec) {
            ++k;
            while (k < n && IsDigit(At(s, k)) && fractionCount < 4) {
                fraction = fraction * 10 + (At(s, k++) - u'0');
                ++fractionCount;
            }
            plain = k == n;
        }
        // For "12.5", whole is 12 and fraction is 5 with a count of 1, so raw is 120000 + 5000 =
        // 125000. Text with a group separator, an exponent or more digits falls through with `i`
        // still just past the sign.
        if (plain && wholeCount + fractionCount > 0) {
            static constexpr int64_t Scales[] = {10000, 1000, 100, 10, 1};
            const int64_t raw = whole * Currency::Scale + fraction * Scales[fractionCount];
            value = Currency::FromRaw(negative ? -raw : raw);
            return NumberReading::Number;
        }
    }

    // First pass: the shape of the text. Group separators count only where they group the
    // whole part in threes: "15.03.2024" in a locale grouping with points is a date, and
    // "2500,50" where the comma groups is a text, not a number written some other way.
    const size_t mantissaBegin = i;
    size_t wholeDigits = 0, allDigits = 0;
    size_t groupDigits = 0;  // digits since the last group separator, or since the start
    bool grouped = false;
    bool seenDecimal = false;
    for (; i < n; ++i) {
        const char16_t c = At(s, i);
        if (IsDigit(c)) {
            ++allDigits;
            if (!seenDecimal) {
                ++wholeDigits;
                ++groupDigits;
            }
        } else if (c == dec && !seenDecimal) {
            // A decimal separator after a grouped whole part needs a last group of exactly three
            // digits.
            if (grouped && groupDigits != 3) return NumberReading::NotNumber;
            seenDecimal = true;
        } else if (c == grp && !seenDecimal && allDigits > 0) {
            // The first group may have one to three digits and every later group exactly three.
            // "1,234,567" passes; "1234,567" fails at the comma.
            if (grouped ? groupDigits != 3 : groupDigits > 3) return NumberReading::NotNumber;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    const size_t mantissaEnd = i;
    if (allDigits == 0) return NumberReading::NotNumber;
    // A grouped number with no decimal part must also end on a full group of three.
    if (grouped && !seenDecimal && groupDigits != 3) return NumberReading::NotNumber;

    long exponent = 0;
    if (i < n && (At(s, i) == u'e' || At(s, i) == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (At(s, i) == u'+' || At(s, i) == u'-')) expNegative = At(s, i++) == u'-';
        if (i >= n || !IsDigit(At(s, i))) return NumberReading::NotNumber;
        for (; i < n && IsDigit(At(s, i)); ++i)
            if (exponent < ExponentCap) exponent = exponent * 10 + (At(s, i) - u'0');
        if (expNegative) exponent = -exponent;
    }
    // Anything left over, such as a second decimal separator or a letter, makes the whole text no
    // number.
    if (i != n) return NumberReading::NotNumber;

    // Second pass: digit k stands for 10^(wholeDigits - 1 - k + exponent); scaled by 10^4
    // the digits of non-negative power form the raw value, the next one rounds it.
    Wide raw = 0;
    int roundDigit = -1;
    bool sticky = false;
    long index = 0;
    for (size_t k = mantissaBegin; k < mantissaEnd; ++k) {
        const char16_t c = At(s, k);
        if (!IsDigit(c)) continue;
        const int digit = c - u'0';
        // For "1.23456", wholeDigits is 1 and the powers run 4, 3, 2, 1, 0, -1. So raw becomes
        // 12345 and the digit 6 is the round digit, which gives 12346, that is 1.2346.
        const long power = static_cast<long>(wholeDigits) - 1 - index + exponent + 4;
        ++index;
        if (power >= 0) {
            raw = raw * 10 + digit;
            if (raw > MagnitudeLimit) return NumberReading::OutOfRange;
        } else if (power == -1) {
            roundDigit = digit;
        } else if (digit != 0) {
            sticky = true;
        }
    }
    // Powers left below the last digit are implied zeros. For "12e3", raw is 12 and trailingPower
    // is 2 - 2 + 3 + 4 = 7, so raw becomes 120000000, that is 12000. A zero raw skips the loop
    // however large the exponent is.
    long trailingPower = static_cast<long>(wholeDigits) - static_cast<long>(allDigits) + exponent + 4;
    for (; trailingPower > 0 && raw != 0; --trailingPower) {
        raw *= 10;
        if (raw > MagnitudeLimit) return NumberReading::OutOfRange;
    }
    // A round digit of exactly 5 with nothing nonzero after it goes to the even neighbour:
    // "0.00015" becomes raw 2, while "0.00025" stays raw 2.
    if (roundDigit > 5 || (roundDigit == 5 && (sticky || (raw & 1) != 0))) ++raw;
    if (negative) raw = -raw;
    if (raw > INT64_MAX || raw < INT64_MIN) return NumberReading::OutOfRange;
    value = Currency::FromRaw(static_cast<int64_t>(raw));
    return NumberReading::Number;
}

}  // namespace

NumberReading ReadLocaleNumber(QStringView text, const LocaleInfo& locale, Currency& value) {
    return Read(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()),
                locale, value);
}

NumberReading ReadLocaleNumber(std::string_view text, const LocaleInfo& locale, Currency& value) {
    return Read(text.data(), text.size(), locale, value);
}
