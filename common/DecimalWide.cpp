/*
 * Unsigned integer arithmetic on up to twelve 32-bit limbs, least significant first, with size_
 * counting the limbs in use. Each operation ends with its top used limb non-zero, so zero is size
 * 0 and values can be ordered by size before limbs. Growth goes through Grow, which zeroes new
 * limbs and throws ArithmeticOverflow past Capacity, and every carry is held in a 64-bit
 * temporary. DivideWithRemainder hands one-limb divisors to DivideSmall and normalises longer ones
 * before long division.
 */
#include "common/DecimalWide.h"

#include "common/DecimalErrors.h"

#include <bit>

namespace {
// One limb's range, 2^32; a quotient digit estimate at or above it cannot be stored in a limb.
constexpr uint64_t LimbBase = uint64_t{1} << 32;
}  // namespace

DecimalWide DecimalWide::From96(uint32_t lo, uint32_t mid, uint32_t hi) {
    DecimalWide w;
    w.limbs_[0] = lo;
    w.limbs_[1] = mid;
    w.limbs_[2] = hi;
    w.size_ = 3;
    // Dropping zero high limbs gives From96(5, 0, 0) size 1 and From96(0, 0, 0) size 0.
    w.Trim();
    return w;
}

DecimalWide DecimalWide::FromUint64(uint64_t value) {
    DecimalWide w;
    w.limbs_[0] = static_cast<uint32_t>(value);
    w.limbs_[1] = static_cast<uint32_t>(value >> 32);
    w.size_ = 2;
    w.Trim();
    return w;
}

void DecimalWide::Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void DecimalWide::Grow(int size) {
    // The check comes before any write, so a refused growth leaves the value as it was.
    if (size > Capacity) throw ArithmeticOverflow();
    // Only limbs above the current size are zeroed; a smaller request changes nothing.
    for (int i = size_; i < size; ++i) limbs_[i] = 0;
    if (size > size_) size_ = size;
}

void DecimalWide::MultiplyAdd(uint32_t factor, uint32_t addend) {
    // Starting the carry at the addend adds it in the same pass, and on a zero value the addend
    // becomes the only limb. Example: one limb 0xFFFFFFFF times 10 leaves 0xFFFFFFF6 with carry 9,
    // which becomes a second limb.
    uint64_t carry = addend;
    for (int i = 0; i < size_; ++i) {
        const uint64_t t = uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) {
        Grow(size_ + 1);
        limbs_[size_ - 1] = static_cast<uint32_t>(carry);
    }
    // Needed when factor is 0, which clears every limb.
    Trim();
}

void DecimalWide::MultiplyByPowerOf10(int exponent) {
    static constexpr uint32_t Powers[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
    // At most 10^9 per pass, the largest power of ten in a limb: exponent 20 runs steps 9, 9, 2. A
    // zero value stops at once.
    while (exponent > 0 && size_ > 0) {
        const int step = exponent > 9 ? 9 : exponent;
        MultiplyAdd(Powers[step]);
        exponent -= step;
    }
}

uint32_t DecimalWide::DivideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    // From the top limb down, each remainder becomes the next limb's high half; as it is below
    // divisor, t / divisor fits 32 bits.
    for (int i = size_ - 1; i >= 0; --i) {
        const uint64_t t = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<uint32_t>(t / divisor);
        remainder = t % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
}

void DecimalWide::Add(const DecimalWide& other) {
    const int n = size_ > other.size_ ? size_ : other.size_;
    Grow(n);
    uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        // Limb gives 0 past other's size, so a shorter operand adds as if padded with zero limbs.
        const uint64_t t = uint64_t{limbs_[i]} + other.Limb(i) + carry;
        limbs_[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) {
        // A final carry takes one more limb and throws when n is already Capacity.
        Grow(n + 1);
        limbs_[n] = static_cast<uint32_t>(carry);
    }
}

void DecimalWide::Subtract(const DecimalWide& other) {
    uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
        const uint64_t subtrahend = uint64_t{other.Limb(i)} + borrow;
        const uint64_t minuend = limbs_[i];
        // Borrowing adds 2^32 to the minuend before the subtrahend, including the incoming borrow,
        // is taken off.
        borrow = minuend < subtrahend ? 1 : 0;
        limbs_[i] = static_cast<uint32_t>(minuend + (borrow << 32) - subtrahend);
    }
    // Equal high limbs cancel to zero and must be trimmed.
    Trim();
}

int DecimalWide::Compare(const DecimalWide& a, const DecimalWide& b) {
    // Holds only because both values are trimmed: more limbs means a larger value.
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

DecimalWide DecimalWide::Multiply(const DecimalWide& a, const DecimalWide& b) {
    DecimalWide product;
    if (a.IsZero() || b.IsZero()) return product;
    // An a-limb times b-limb product needs at most a + b limbs; Grow zeroes them as the
    // accumulator and throws when that sum passes Capacity.
    product.Grow(a.size_ + b.size_);
    for (int i = 0; i < a.size_; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < b.size_; ++j) {
            const uint64_t t = uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        // No earlier row has written this limb, so the carry is stored, not added.
        product.limbs_[i + b.size_] = static_cast<uint32_t>(carry);
    }
    product.Trim();
    return product;
}

// Schoolbook long division on 32-bit digits: each quotient digit is estimated from the top two
// digits of the remainder and the top digit of the normalised divisor, then corrected.
void DecimalWide::DivideWithRemainder(const DecimalWide& dividend, const DecimalWide& divisor,
                                      DecimalWide& quotient, DecimalWide& remainder) {
    quotient = DecimalWide();
    remainder = DecimalWide();
    // Also covers a zero dividend: quotient 0, remainder the dividend.
    if (Compare(dividend, divisor) < 0) {
        remainder = dividend;
        return;
    }
    // The normalised loop reads v[n - 2], so it needs n of at least 2.
    if (divisor.size_ == 1) {
        quotient = dividend;
        remainder = FromUint64(quotient.DivideSmall(divisor.limbs_[0]));
        return;
    }

    const int n = divisor.size_;
    // Quotient digits run from position m down to 0; m is not negative since the dividend is not
    // smaller.
    const int m = dividend.size_ - n;
    // Shifting both operands left by this many bits sets the divisor's top bit, which keeps each
    // qhat estimate at most two above the true digit.
    const int shift = std::countl_zero(divisor.limbs_[n - 1]);

    // Normalise so that the divisor's top digit has its high bit set.
    std::array<uint32_t, Capacity> v{};
    // One limb more than capacity holds the bits shifted out of the dividend's top limb.
    std::array<uint32_t, Capacity + 1> u{};
    for (int i = n - 1; i > 0; --i) {
        // The shift == 0 case stands apart because shifting a 32-bit value by 32 is undefined.
        v[i] = shift == 0 ? divisor.limbs_[i]
                          : (divisor.limbs_[i] << shift) | (divisor.limbs_[i - 1] >> (32 - shift));
    }
    v[0] = divisor.limbs_[0] << shift;
    u[dividend.size_] = shift == 0 ? 0 : dividend.limbs_[dividend.size_ - 1] >> (32 - shift);
    for (int i = dividend.size_ - 1; i > 0; --i) {
        u[i] = shift == 0 ? dividend.limbs_[i]
                          : (dividend.limbs_[i] << shift) | (dividend.limbs_[i - 1] >> (32 - shift));
    }
    u[0] = dividend.limbs_[0] << shift;

    quotient.Grow(m + 1);
    for (int j = m; j >= 0; --j) {
        const uint64_t top = (uint64_t{u[j + n]} << 32) | u[j + n - 1];
        uint64_t qhat = top / v[n - 1];
        uint64_t rhat = top % v[n - 1];
        // Lowers qhat while it is no limb or the second divisor limb shows it too large; once rhat
        // reaches 2^32 the test cannot hold.
        while (qhat >= LimbBase || qhat * v[n - 2] > ((rhat << 32) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= LimbBase) break;
        }
        // Multiply and subtract; borrow tracked in a signed 64-bit value.
        int64_t borrow = 0;
        uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            const uint64_t p = qhat * v[i] + carry;
            carry = p >> 32;
            // t is at least -2^32, so a borrow of 1 always brings it back into a limb.
            const int64_t t = int64_t{u[i + j]} - borrow - static_cast<int64_t>(p & 0xFFFFFFFFu);
            u[i + j] = static_cast<uint32_t>(t);
            borrow = t < 0 ? 1 : 0;
        }
        // The top limb also takes the product's final carry; a negative t means qhat times the
        // divisor exceeded this slice.
        const int64_t t = int64_t{u[j + n]} - borrow - static_cast<int64_t>(carry);
        u[j + n] = static_cast<uint32_t>(t);
        if (t < 0) {
            // The estimate was one too large: add the divisor back.
            --qhat;
            uint64_t c = 0;
            for (int i = 0; i < n; ++i) {
                const uint64_t s = uint64_t{u[i + j]} + v[i] + c;
                u[i + j] = static_cast<uint32_t>(s);
                c = s >> 32;
            }
            u[j + n] = static_cast<uint32_t>(uint64_t{u[j + n]} + c);
        }
        quotient.limbs_[j] = static_cast<uint32_t>(qhat);
    }
    quotient.Trim();

    remainder.Grow(n);
    for (int i = 0; i < n; ++i) {
        // Undoes the normalising shift, each limb taking the low bits of the next one.
        remainder.limbs_[i] =
            shift == 0 ? u[i] : (u[i] >> shift) | (u[i + 1] << (32 - shift));
    }
    remainder.Trim();
}
