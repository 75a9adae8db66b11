#include "common/FigureReading.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

// Exponents are capped well beyond any representable value so that a long run of exponent
// digits cannot overflow the counter.
constexpr int ExponentCap = 100000;

using Wide = __int128;
constexpr Wide MagnitudeLimit = static_cast<Wide>(INT64_MAX) + 1;  // |INT64_MIN|

template <class Ch>
char16_t At(const Ch* s, std::size_t k) {
    return static_cast<char16_t>(static_cast<std::make_unsigned_t<Ch>>(s[k]));
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Figures from `k` on, counted up to four: a group separator needs exactly three after it.
template <class Ch>
std::size_t FiguresFrom(const Ch* s, std::size_t n, std::size_t k) {
    std::size_t count = 0;
    while (k + count < n && count < 4 && IsDigit(At(s, k + count))) ++count;
    return count;
}

// "E", an optional sign and at least one figure; anything less is no exponent, and the text
// is then no figure.
template <class Ch>
bool ReadExponent(const Ch* s, std::size_t n, std::size_t& i, int& exponent) {
    std::size_t p = i + 1;
    bool negative = false;
    if (p < n && (At(s, p) == u'+' || At(s, p) == u'-')) negative = At(s, p++) == u'-';
    if (p >= n || !IsDigit(At(s, p))) return false;
    int value = 0;
    for (; p < n && IsDigit(At(s, p)); ++p) value = std::min(ExponentCap, value * 10 + (At(s, p) - u'0'));
    exponent = negative ? -value : value;
    i = p;
    return true;
}

// Reads the mantissa and any exponent from `i`, leaving `i` after them; false when no figure
// stands there. An "E" without figures after it is left unread.
template <class Ch>
bool ScanMantissa(const Ch* s, std::size_t n, std::size_t& i, NumberSeparators separators, FigureShape& shape) {
    shape.begin = i;
    // Figures since the last group separator, and whether one was passed: the first group
    // holds one to three figures, every later one three.
    std::size_t groupLength = 0;
    bool grouped = false;
    while (i < n) {
        const char16_t c = At(s, i);
        if (IsDigit(c)) {
            ++shape.wholeDigits;
            ++groupLength;
            ++i;
        } else if (separators.Groups(QChar(c)) && (grouped ? groupLength == 3 : groupLength >= 1 && groupLength <= 3) &&
                   FiguresFrom(s, n, i + 1) == 3) {
            grouped = true;
            groupLength = 0;
            ++i;
        } else {
            break;
        }
    }
    std::size_t fractionDigits = 0;
    if (i < n && !separators.decimal.isNull() && At(s, i) == separators.decimal.unicode()) {
        const std::size_t mark = i++;
        for (; i < n && IsDigit(At(s, i)); ++i) ++fractionDigits;
        if (shape.wholeDigits == 0 && fractionDigits == 0) i = mark;
    }
    shape.allDigits = shape.wholeDigits + fractionDigits;
    if (shape.allDigits == 0) return false;
    shape.end = i;
    if (i < n && (At(s, i) == u'E' || At(s, i) == u'e')) ReadExponent(s, n, i, shape.exponent);
    return true;
}

template <class Ch>
void ScanSign(const Ch* s, std::size_t n, std::size_t& i, FigureShape& shape) {
    if (i < n && (At(s, i) == u'+' || At(s, i) == u'-')) {
        shape.negative = At(s, i) == u'-';
        ++i;
        while (i < n && IsBlank(At(s, i))) ++i;
    }
}

template <class Ch>
std::optional<FigureShape> Scan(const Ch* s, std::size_t n, NumberSeparators separators, ParenthesesNegative parentheses) {
    std::size_t i = 0;
    while (i < n && IsBlank(At(s, i))) ++i;
    while (n > i && IsBlank(At(s, n - 1))) --n;
    FigureShape shape;
    if (i < n && At(s, i) == u'(' && parentheses == ParenthesesNegative::Yes) {
        if (n - i < 2 || At(s, n - 1) != u')') return std::nullopt;
        shape.negative = true;
        ++i;
        --n;
    } else {
        ScanSign(s, n, i, shape);
    }
    if (!ScanMantissa(s, n, i, separators, shape) || i != n) return std::nullopt;
    return shape;
}

// Digit k of the mantissa stands for 10^(wholeDigits - 1 - k + exponent); scaled by 10^4 the
// digits of non-negative power form the raw value, the next one rounds it.
template <class Ch>
NumberReading ToCurrency(const Ch* s, const FigureShape& shape, Currency& value) {
    Wide raw = 0;
    int roundDigit = -1;
    bool sticky = false;
    long index = 0;
    for (std::size_t k = shape.begin; k < shape.end; ++k) {
        const char16_t c = At(s, k);
        if (!IsDigit(c)) continue;
        const int digit = c - u'0';
        const long power = static_cast<long>(shape.wholeDigits) - 1 - index + shape.exponent + 4;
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
    long trailingPower = static_cast<long>(shape.wholeDigits) - static_cast<long>(shape.allDigits) + shape.exponent + 4;
    for (; trailingPower > 0 && raw != 0; --trailingPower) {
        raw *= 10;
        if (raw > MagnitudeLimit) return NumberReading::OutOfRange;
    }
    if (roundDigit > 5 || (roundDigit == 5 && (sticky || (raw & 1) != 0))) ++raw;
    if (shape.negative) raw = -raw;
    if (raw > INT64_MAX || raw < INT64_MIN) return NumberReading::OutOfRange;
    value = Currency::FromRaw(static_cast<int64_t>(raw));
    return NumberReading::Number;
}

// Most figures, typed or in files, are plain: a sign, figures and at most four decimals, with
// no group separator, exponent or parentheses. Their value needs neither the shape scan nor wide
// arithmetic, and a sheet's totals read every such figure of a file again. Anything else, or a
// figure too long to add up in 64 bits here, is left to the full reading (false), so both
// read every text alike.
template <class Ch>
bool ReadPlain(const Ch* s, std::size_t n, QChar decimal, Currency& value) {
    constexpr std::size_t MostWholeDigits = 14;  // 10^14 scaled by 10^4 still fits
    std::size_t i = 0;
    while (i < n && IsBlank(At(s, i))) ++i;
    while (n > i && IsBlank(At(s, n - 1))) --n;
    bool negative = false;
    if (i < n && (At(s, i) == u'+' || At(s, i) == u'-')) negative = At(s, i++) == u'-';
    int64_t whole = 0;
    std::size_t wholeDigits = 0;
    for (; i < n && IsDigit(At(s, i)); ++i) {
        if (++wholeDigits > MostWholeDigits) return false;
        whole = whole * 10 + (At(s, i) - u'0');
    }
    int64_t fraction = 0;
    std::size_t fractionDigits = 0;
    if (i < n && !decimal.isNull() && At(s, i) == decimal.unicode()) {
        for (++i; i < n && IsDigit(At(s, i)); ++i) {
            if (++fractionDigits > 4) return false;
            fraction = fraction * 10 + (At(s, i) - u'0');
        }
    }
    if (i != n || wholeDigits + fractionDigits == 0) return false;
    static constexpr int64_t FractionScales[] = {10000, 1000, 100, 10, 1};
    const int64_t raw = whole * Currency::Scale + fraction * FractionScales[fractionDigits];
    value = Currency::FromRaw(negative ? -raw : raw);
    return true;
}

template <class Ch>
NumberReading Read(const Ch* s, std::size_t n, NumberSeparators separators, Currency& value) {
    if (ReadPlain(s, n, separators.decimal, value)) return NumberReading::Number;
    const std::optional<FigureShape> shape = Scan(s, n, separators, ParenthesesNegative::Yes);
    return shape ? ToCurrency(s, *shape, value) : NumberReading::NotNumber;
}

const char16_t* Units(QStringView text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

}  // namespace

std::optional<FigureShape> ScanFigure(QStringView text, NumberSeparators separators, ParenthesesNegative parentheses) {
    return Scan(Units(text), static_cast<std::size_t>(text.size()), separators, parentheses);
}

std::optional<FigureShape> ScanFigure(std::string_view asciiText, NumberSeparators separators, ParenthesesNegative parentheses) {
    return Scan(asciiText.data(), asciiText.size(), separators, parentheses);
}

std::optional<FigureShape> ScanLeadingFigure(QStringView text, NumberSeparators separators) {
    const char16_t* s = Units(text);
    const std::size_t n = static_cast<std::size_t>(text.size());
    std::size_t i = 0;
    while (i < n && IsBlank(At(s, i))) ++i;
    FigureShape shape;
    ScanSign(s, n, i, shape);
    if (!ScanMantissa(s, n, i, separators, shape)) return std::nullopt;
    return shape;
}

NumberReading ReadFigure(QStringView text, NumberSeparators separators, Currency& value) {
    return Read(Units(text), static_cast<std::size_t>(text.size()), separators, value);
}

NumberReading ReadFigure(std::string_view asciiText, NumberSeparators separators, Currency& value) {
    return Read(asciiText.data(), asciiText.size(), separators, value);
}
