#pragma once
// An independent, slow model of Decimal arithmetic for random cross-checks: magnitudes are
// strings of decimal digits and every operation is done digit by digit, the way it is on
// paper, so it shares nothing with the 32-bit limb code it checks.
#include <algorithm>
#include <optional>
#include <string>

namespace reference {

using Digits = std::string;  // most significant first, no leading zeros, "" is zero

inline Digits Trim(Digits d) {
    const size_t first = d.find_first_not_of('0');
    return first == std::string::npos ? Digits() : d.substr(first);
}

inline int Compare(const Digits& a, const Digits& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : (a > b ? 1 : 0);
}

inline Digits Add(const Digits& a, const Digits& b) {
    Digits out;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int s = x + y + carry;
        out.push_back(static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(out.begin(), out.end());
    return Trim(out);
}

// a - b with a >= b.
inline Digits Subtract(const Digits& a, const Digits& b) {
    Digits out;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y ? 1 : 0;
        x += borrow * 10;
        out.push_back(static_cast<char>('0' + x - y));
    }
    std::reverse(out.begin(), out.end());
    return Trim(out);
}

inline Digits Multiply(const Digits& a, const Digits& b) {
    if (a.empty() || b.empty()) return Digits();
    std::string sum(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            sum[i + j + 1] = static_cast<char>(sum[i + j + 1] + (a[i] - '0') * (b[j] - '0'));
            for (size_t k = i + j + 1; sum[k] >= 10 && k > 0; --k) {
                sum[k - 1] = static_cast<char>(sum[k - 1] + sum[k] / 10);
                sum[k] = static_cast<char>(sum[k] % 10);
            }
        }
    }
    for (char& c : sum) c = static_cast<char>(c + '0');
    return Trim(sum);
}

inline Digits Shift(const Digits& a, int zeros) { return a.empty() ? a : a + std::string(zeros, '0'); }

// Quotient and remainder by repeated subtraction per digit.
inline void DivMod(const Digits& n, const Digits& d, Digits& q, Digits& r) {
    q.clear();
    r.clear();
    for (const char c : n) {
        r = Trim(r + c);
        char digit = '0';
        while (Compare(r, d) >= 0) {
            r = Subtract(r, d);
            ++digit;
        }
        q.push_back(digit);
    }
    q = Trim(q);
}

inline bool IsOdd(const Digits& d) { return !d.empty() && ((d.back() - '0') & 1) != 0; }

// n / d rounded half to even.
inline Digits RoundedQuotient(const Digits& n, const Digits& d) {
    Digits q;
    Digits r;
    DivMod(n, d, q, r);
    const int c = Compare(Add(r, r), d);
    if (c > 0 || (c == 0 && IsOdd(q))) q = Add(q, "1");
    return q;
}

inline Digits PowerOf10(int n) { return "1" + std::string(n, '0'); }

const Digits Limit = "79228162514264337593543950336";  // 2^96

struct Value {
    bool negative = false;
    Digits coefficient;
    int scale = 0;
};

// The value n / 10^scale brought into 96 bits and at most maxScale places, half to even;
// nullopt when no scale fits.
inline std::optional<Value> Fit(bool negative, const Digits& n, int scale, int maxScale = 28) {
    for (int drop = std::max(0, scale - maxScale); drop <= scale; ++drop) {
        const Digits q = RoundedQuotient(n, PowerOf10(drop));
        if (Compare(q, Limit) < 0) return Value{negative && !q.empty(), q, scale - drop};
    }
    return std::nullopt;
}

inline std::optional<Value> Add(const Value& a, const Value& b) {
    const int scale = std::max(a.scale, b.scale);
    const Digits x = Shift(a.coefficient, scale - a.scale);
    const Digits y = Shift(b.coefficient, scale - b.scale);
    if (a.negative == b.negative) return Fit(a.negative, Add(x, y), scale);
    if (Compare(x, y) >= 0) return Fit(a.negative, Subtract(x, y), scale);
    return Fit(b.negative, Subtract(y, x), scale);
}

inline std::optional<Value> Multiply(const Value& a, const Value& b) {
    return Fit(a.negative != b.negative, Multiply(a.coefficient, b.coefficient), a.scale + b.scale);
}

// Divisor must not be zero. The largest scale whose rounded quotient fits, then the trailing
// zeros of the quotient dropped down to the dividend's scale less the divisor's.
inline std::optional<Value> Divide(const Value& a, const Value& b) {
    if (a.coefficient.empty()) return Value{};
    for (int scale = 28; scale >= 0; --scale) {
        const int e = scale - a.scale + b.scale;
        const Digits n = e >= 0 ? Shift(a.coefficient, e) : a.coefficient;
        const Digits d = e >= 0 ? b.coefficient : Shift(b.coefficient, -e);
        Digits q = RoundedQuotient(n, d);
        if (Compare(q, Limit) >= 0) continue;
        int s = scale;
        const int natural = std::max(0, a.scale - b.scale);
        while (s > natural && (q.empty() || q.back() == '0')) {
            if (!q.empty()) q.pop_back();
            --s;
        }
        return Value{(a.negative != b.negative) && !q.empty(), q, s};
    }
    return std::nullopt;
}

inline Value Round(const Value& a, int places) {
    if (places >= a.scale) return a;
    return *Fit(a.negative, a.coefficient, a.scale, places);
}

}  // namespace reference
