/*
 * Checks the long division of DecimalWide against the identity quotient × divisor + remainder =
 * dividend, with remainder < divisor. The operands are built limb by limb, with limb values that
 * push the quotient-digit estimate to its limits. A seeded random sweep runs alongside one fixed
 * case whose quotient digit sits just under the limb base.
 */
#include "common/DecimalWide.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Limbs near the edges (all ones, a lone top bit, zero) make the quotient-digit estimate of
// long division wrong more often than random limbs do, so its corrections get exercised.
uint32_t PatternedLimb(std::mt19937& engine) {
    switch (engine() % 6) {
    case 0: return 0xFFFFFFFFu;
    case 1: return 0x80000000u;
    case 2: return 0;
    case 3: return 1;
    case 4: return 0x7FFFFFFFu;
    default: return engine();
    }
}

DecimalWide RandomWide(std::mt19937& engine, int limbs) {
    DecimalWide w;
    for (int i = 0; i < limbs; ++i) {
        // Two multiplies by 65536 shift w up one 32-bit limb, so with n limbs the value stays
        // below 2^(32·n).
        w.MultiplyAdd(65536);
        w.MultiplyAdd(65536, PatternedLimb(engine));  // w * 2^32 + limb
    }
    return w;
}

TEST(DecimalWide, LongDivisionSatisfiesTheDivisionIdentity) {
    std::mt19937 engine(7);
    for (int i = 0; i < 20000; ++i) {
        const DecimalWide dividend = RandomWide(engine, 1 + static_cast<int>(engine() % 9));
        const DecimalWide divisor = RandomWide(engine, 1 + static_cast<int>(engine() % 3));
        // A divisor is zero only when every patterned limb came out 0; such cases are skipped, not
        // divided.
        if (divisor.IsZero()) continue;
        DecimalWide quotient;
        DecimalWide remainder;
        DecimalWide::DivideWithRemainder(dividend, divisor, quotient, remainder);
        ASSERT_LT(DecimalWide::Compare(remainder, divisor), 0);
        DecimalWide back = DecimalWide::Multiply(quotient, divisor);
        back.Add(remainder);
        ASSERT_EQ(DecimalWide::Compare(back, dividend), 0) << "case " << i;
    }
}

TEST(DecimalWide, QuotientDigitJustBelowTheLimbBase) {
    const DecimalWide dividend = DecimalWide::From96(0, 0, 0x80000000u);  // 2^95
    // The divisor is 2^63 + 2^32 − 1, so 2^95 divided by it falls just below 2^32 and the low
    // quotient limb is 0xFFFFFFFE, not the limb base.
    const DecimalWide divisor = DecimalWide::FromUint64(0x80000000FFFFFFFFull);
    DecimalWide quotient;
    DecimalWide remainder;
    DecimalWide::DivideWithRemainder(dividend, divisor, quotient, remainder);
    DecimalWide back = DecimalWide::Multiply(quotient, divisor);
    back.Add(remainder);
    EXPECT_EQ(DecimalWide::Compare(back, dividend), 0);
    EXPECT_LT(DecimalWide::Compare(remainder, divisor), 0);
    EXPECT_EQ(quotient.Limb(0), 0xFFFFFFFEu);
}

}  // namespace
