#pragma once
// The unsigned working integer behind Decimal arithmetic: intermediate products, aligned sums
// and scaled dividends need more than 96 bits before they are rounded back. Limbs are 32 bits
// and every step uses 64-bit intermediates only, so no 128-bit compiler type is needed.
#include <array>
#include <cstdint>

class DecimalWide {
public:
    static constexpr int Capacity = 12;  // 384 bits: a 96-bit value times 10^56 with room

    DecimalWide() = default;
    static DecimalWide From96(uint32_t lo, uint32_t mid, uint32_t hi);
    static DecimalWide FromUint64(uint64_t value);

    int Size() const { return size_; }
    uint32_t Limb(int i) const { return i < size_ ? limbs_[i] : 0; }
    bool IsZero() const { return size_ == 0; }
    bool IsOdd() const { return size_ > 0 && (limbs_[0] & 1u) != 0; }
    bool Fits96() const { return size_ <= 3; }

    // this = this * factor + addend. Throws ArithmeticOverflow past the capacity.
    void MultiplyAdd(uint32_t factor, uint32_t addend = 0);
    void MultiplyByPowerOf10(int exponent);
    // this = this / divisor; returns the remainder. divisor must not be 0.
    uint32_t DivideSmall(uint32_t divisor);
    void Add(const DecimalWide& other);
    // this = this - other; other must not be larger.
    void Subtract(const DecimalWide& other);

    static int Compare(const DecimalWide& a, const DecimalWide& b);
    static DecimalWide Multiply(const DecimalWide& a, const DecimalWide& b);
    // Long division (quotient and remainder); divisor must not be zero.
    static void DivideWithRemainder(const DecimalWide& dividend, const DecimalWide& divisor,
                                    DecimalWide& quotient, DecimalWide& remainder);

private:
    void Trim();
    void Grow(int size);  // throws ArithmeticOverflow past the capacity

    std::array<uint32_t, Capacity> limbs_{};
    int size_ = 0;  // limbs in use; the top one is non-zero
};
