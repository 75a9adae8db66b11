/*
 * Checks the arithmetic of Decimal: a table of known results, each ending in a value, an overflow
 * or a division by zero; the scale of exact quotients; comparison, Int, Fix and Round. Random
 * operands, built from three 32-bit limbs with a scale and a sign, are then checked against the
 * digit-by-digit reference, which rebuilds each coefficient from its limbs. Results are compared
 * as text, so a mismatch prints readable digits and the scale as well as the value.
 */
#include "common/Decimal.h"

#include "ReferenceDecimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

// Any text that is no number throws, so a mistyped table entry fails at once instead of being read
// as something else.
Decimal D(const char* text) {
    const std::optional<Decimal> d = Decimal::FromText(QString::fromLatin1(text), NumberSeparators{u'.', u','});
    if (!d) throw std::invalid_argument(text);
    return *d;
}

// Trailing zeros of the fraction are dropped, so "1.50" + "1.50" prints as "3".
std::string Plain(const Decimal& d) { return d.ToPlainText(u'.').toStdString(); }

enum class Outcome { Value, Overflow, DivisionByZero };

struct Result {
    Outcome outcome;
    std::string text;
};

// Any operator other than '+', '-' or '*' divides. Only overflow and division by zero become
// outcomes; other exceptions pass through.
Result Apply(const Decimal& a, char op, const Decimal& b) {
    try {
        switch (op) {
        case '+': return {Outcome::Value, Plain(a + b)};
        case '-': return {Outcome::Value, Plain(a - b)};
        case '*': return {Outcome::Value, Plain(a * b)};
        default: return {Outcome::Value, Plain(a / b)};
        }
    } catch (const ArithmeticOverflow&) {
        return {Outcome::Overflow, {}};
    } catch (const DivisionByZero&) {
        return {Outcome::DivisionByZero, {}};
    }
}

struct ArithmeticCase {
    const char* a;
    char op;
    const char* b;
    Outcome outcome;
    const char* expected;
};

// 2^96 - 1, the largest coefficient, at scale 0.
const char* const MaxText = "79228162514264337593543950335";

// A quotient keeps as many places as the 96-bit coefficient and the 28-place limit allow. 100 / 3
// has 29 digits below 2^96, which leaves 27 places, while 1 / 3 stops at 28. 1 / MaxText is about
// 1.26e-28 divided by ten, which rounds to 0 at 28 places.
const ArithmeticCase ArithmeticCases[] = {
    // The vectors people check a money calculator with.
    {"1", '/', "3", Outcome::Value, "0.3333333333333333333333333333"},
    {"0.3333333333333333333333333333", '*', "3", Outcome::Value, "0.9999999999999999999999999999"},
    {"100", '/', "3", Outcome::Value, "33.333333333333333333333333333"},
    {"2", '/', "3", Outcome::Value, "0.6666666666666666666666666667"},
    {"39614081257132168796771975168", '*', "2", Outcome::Overflow, ""},  // 2^95 * 2 = 2^96
    {"0.1", '+', "0.2", Outcome::Value, "0.3"},
    {"1.50", '+', "1.50", Outcome::Value, "3"},
    {"10", '/', "4", Outcome::Value, "2.5"},
    {"-7", '/', "2", Outcome::Value, "-3.5"},
    {"1", '-', "0.0000000000000000000000000001", Outcome::Value, "0.9999999999999999999999999999"},
    // Range edges: the sum rounds back into range or does not.
    {MaxText, '+', "1", Outcome::Overflow, ""},
    {MaxText, '+', "0.4", Outcome::Value, MaxText},
    {MaxText, '+', "0.5", Outcome::Overflow, ""},  // half to even goes up to 2^96
    {"-79228162514264337593543950335", '-', "1", Outcome::Overflow, ""},
    {MaxText, '-', MaxText, Outcome::Value, "0"},
    {MaxText, '/', "0.1", Outcome::Overflow, ""},
    {"7922816251426433759354395033.5", '*', "10", Outcome::Value, MaxText},
    {"1", '/', MaxText, Outcome::Value, "0"},
    // Places beyond 28 round half to even.
    {"0.0000000000000000000000000001", '*', "0.1", Outcome::Value, "0"},
    {"0.0000000000000000000000000005", '*', "0.1", Outcome::Value, "0"},
    {"0.0000000000000000000000000015", '*', "0.1", Outcome::Value, "0.0000000000000000000000000002"},
    {"0.0000000000000000000000000025", '*', "0.1", Outcome::Value, "0.0000000000000000000000000002"},
    // A product too wide for 96 bits loses places, not magnitude.
    {"1234567890.1234567890123456789", '*', "1234567890.1234567890123456789", Outcome::Value,
     "1524157875323883675.0495351563"},
    {"5", '/', "0", Outcome::DivisionByZero, ""},
    {"0", '/', "0", Outcome::DivisionByZero, ""},
    {"0", '/', "7", Outcome::Value, "0"},
};

// The text is checked only where a value is expected; error outcomes carry none.
TEST(DecimalArithmetic, KnownResults) {
    for (const ArithmeticCase& c : ArithmeticCases) {
        SCOPED_TRACE(std::string(c.a) + ' ' + c.op + ' ' + c.b);
        const Result r = Apply(D(c.a), c.op, D(c.b));
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.outcome == Outcome::Value) {
            EXPECT_EQ(r.text, c.expected);
        }
    }
}

// An exact quotient takes the dividend's scale or only the places it needs: 1 / 4 is 0.25, at
// scale 2. An inexact one fills all 28 places.
TEST(DecimalArithmetic, ExactQuotientKeepsNoMorePlacesThanItsOperandsNeed) {
    EXPECT_EQ((D("6") / D("2")).Scale(), 0);
    EXPECT_EQ((Decimal::FromParts(100, 0, 0, 2, false) / D("1")).Scale(), 2);  // 1.00 / 1
    EXPECT_EQ((D("1") / D("4")).Scale(), 2);
    EXPECT_EQ((D("1") / D("3")).Scale(), 28);
}

// Both errors are caught as RuntimeError and told apart by their number. A default Decimal divides
// as zero.
TEST(DecimalArithmetic, OverflowAndDivisionByZeroAreDistinctErrors) {
    try {
        (void)(Decimal::Max() * D("2"));
        FAIL() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), RuntimeErrorNumber::Overflow);
    }
    try {
        (void)(D("1") / Decimal());
        FAIL() << "no division error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), RuntimeErrorNumber::DivisionByZero);
    }
}

// Equality ignores scale and the sign of zero, and negating zero gives a zero that is not
// negative.
TEST(DecimalArithmetic, ComparesByValue) {
    EXPECT_EQ(D("2.50"), D("2.5"));
    EXPECT_EQ(-D("0"), D("0"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_GT(D("0.0000000000000000000000000001"), D("0"));
    EXPECT_LT(D("79228162514264337593543950334"), Decimal::Max());
    EXPECT_FALSE((-D("0")).IsNegative());
}

struct WholeCase {
    const char* value;
    const char* floor;
    const char* truncated;
};

// Int floors toward minus infinity and Fix cuts toward zero. They part only on negative fractions:
// -8.4 gives -9 and -8, and -0.5 gives -1 and 0.
TEST(DecimalArithmetic, IntFloorsAndFixTruncates) {
    const WholeCase cases[] = {
        {"-8.4", "-9", "-8"}, {"8.4", "8", "8"}, {"-8", "-8", "-8"}, {"-0.5", "-1", "0"},
        {"0.9999999999999999999999999999", "0", "0"}, {MaxText, MaxText, MaxText},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Plain(D(c.value).Int()), c.floor);
        EXPECT_EQ(Plain(D(c.value).Fix()), c.truncated);
    }
}

struct RoundCase {
    const char* value;
    int places;
    const char* expected;
};

// Round ties to even at the chosen place: 2.345 goes to 2.34 and 2.355 to 2.36, while 2.3451, past
// the half, goes up to 2.35. Asking for more places than the value has leaves it as it is.
// Negative places raise InvalidProcedureCall.
TEST(DecimalArithmetic, RoundsHalfToEven) {
    const RoundCase cases[] = {
        {"2.345", 2, "2.34"}, {"2.355", 2, "2.36"}, {"2.3451", 2, "2.35"}, {"-2.5", 0, "-2"},
        {"3.5", 0, "4"},      {"0.05", 1, "0"},     {"9.95", 1, "10"},     {"1.5", 5, "1.5"},
        {"5.7", 1, "5.7"},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.places));
        EXPECT_EQ(Plain(D(c.value).Round(c.places)), c.expected);
    }
    try {
        (void)D("1.5").Round(-1);
        FAIL() << "negative places accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), RuntimeErrorNumber::InvalidProcedureCall);
    }
}

// ---- Random operands against the digit-by-digit reference ----

reference::Digits DigitsOfLimbs(uint32_t lo, uint32_t mid, uint32_t hi) {
    // 2^32 in decimal digits. The coefficient is built as (hi * 2^32 + mid) * 2^32 + lo.
    const reference::Digits base = "4294967296";
    reference::Digits d = std::to_string(hi);
    d = reference::Add(reference::Multiply(reference::Trim(d), base), std::to_string(mid));
    d = reference::Add(reference::Multiply(reference::Trim(d), base), std::to_string(lo));
    return reference::Trim(d);
}

// Sign, decimal digits of the 96-bit coefficient, and scale, in the form the reference works on.
reference::Value ReferenceOf(const Decimal& d) {
    return {d.IsNegative(), DigitsOfLimbs(d.Lo(), d.Mid(), d.Hi()), d.Scale()};
}

// A fixed seed gives each test the same operands on every run, so a failure repeats.
class RandomDecimals {
public:
    explicit RandomDecimals(uint32_t seed) : engine_(seed) {}

    // The width is drawn first, so small and large coefficients are about equally likely. Limb i
    // takes the top min(32, max(0, bits - 32i)) bits of one draw. For example, a width of 40 fills
    // lo entirely, gives mid the top 8 bits (a shift of 24) and leaves hi zero. The b == 0 branch
    // avoids a shift by 32, which a 32-bit value does not allow.
    Decimal Next() {
        const int bits = Uniform(0, 96);
        uint32_t limbs[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            const int b = std::min(32, std::max(0, bits - 32 * i));
            limbs[i] = b == 0 ? 0 : static_cast<uint32_t>(engine_()) >> (32 - b);
        }
        return Decimal::FromParts(limbs[0], limbs[1], limbs[2], Uniform(0, 28), Uniform(0, 1) == 1);
    }
    // Both ends are included. Every draw comes from the one engine, so changing the order of calls
    // changes every later operand.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_;
};

// An empty optional stands for overflow. Printing the scale means a right value at a different
// scale still fails.
std::string Describe(const std::optional<reference::Value>& v) {
    if (!v) return "overflow";
    return (v->negative ? "-" : "") + (v->coefficient.empty() ? std::string("0") : v->coefficient) + "e-" +
           std::to_string(v->scale);
}

// Runs 600 random pairs. Overflow must match the reference's empty result; pairs that divide by
// zero are skipped without asking the reference. The first mismatch stops the test and prints both
// operands.
template <typename Operation, typename ReferenceOperation>
void CheckAgainstReference(uint32_t seed, Operation operation, ReferenceOperation referenceOperation) {
    RandomDecimals random(seed);
    for (int i = 0; i < 600; ++i) {
        const Decimal a = random.Next();
        const Decimal b = random.Next();
        std::optional<reference::Value> actual;
        try {
            actual = ReferenceOf(operation(a, b));
        } catch (const ArithmeticOverflow&) {
            actual.reset();
        } catch (const DivisionByZero&) {
            continue;
        }
        const std::optional<reference::Value> expected = referenceOperation(ReferenceOf(a), ReferenceOf(b));
        ASSERT_EQ(Describe(actual), Describe(expected))
            << "a = " << Describe(ReferenceOf(a)) << ", b = " << Describe(ReferenceOf(b));
    }
}

TEST(DecimalAgainstReference, Addition) {
    CheckAgainstReference(11, [](const Decimal& a, const Decimal& b) { return a + b; },
                          [](const reference::Value& a, const reference::Value& b) { return reference::Add(a, b); });
}

TEST(DecimalAgainstReference, Subtraction) {
    CheckAgainstReference(
        12, [](const Decimal& a, const Decimal& b) { return a - b; },
        [](const reference::Value& a, reference::Value b) {
            // Subtraction is addition of the negated b. A zero coefficient stays non-negative, so
            // negating zero never makes a negative zero.
            b.negative = !b.negative && !b.coefficient.empty();
            return reference::Add(a, b);
        });
}

TEST(DecimalAgainstReference, Multiplication) {
    CheckAgainstReference(13, [](const Decimal& a, const Decimal& b) { return a * b; },
                          [](const reference::Value& a, const reference::Value& b) {
                              return reference::Multiply(a, b);
                          });
}

TEST(DecimalAgainstReference, Division) {
    CheckAgainstReference(14, [](const Decimal& a, const Decimal& b) { return a / b; },
                          [](const reference::Value& a, const reference::Value& b) {
                              return reference::Divide(a, b);
                          });
}

// Places run from 0 to 28, and the resulting scale must match too.
TEST(DecimalAgainstReference, RoundingHalfToEven) {
    RandomDecimals random(15);
    for (int i = 0; i < 2000; ++i) {
        const Decimal a = random.Next();
        const int places = random.Uniform(0, 28);
        ASSERT_EQ(Describe(ReferenceOf(a.Round(places))), Describe(reference::Round(ReferenceOf(a), places)))
            << Describe(ReferenceOf(a)) << " to " << places;
    }
}

// Operands of equal scale and sign take a shortcut; ties and carries there must match too.
TEST(DecimalAgainstReference, AdditionOfEqualScales) {
    // b takes a's scale and sign, so every pair goes the shortcut's way.
    RandomDecimals random(16);
    for (int i = 0; i < 1000; ++i) {
        const Decimal a = random.Next();
        Decimal b = random.Next();
        b = Decimal::FromParts(b.Lo(), b.Mid(), b.Hi(), a.Scale(), a.IsNegative());
        std::optional<reference::Value> actual;
        try {
            // On overflow, actual stays empty and must meet an empty reference result.
            actual = ReferenceOf(a + b);
        } catch (const ArithmeticOverflow&) {
        }
        ASSERT_EQ(Describe(actual), Describe(reference::Add(ReferenceOf(a), ReferenceOf(b))));
    }
}

}  // namespace

namespace {

// Plain text written from the reference digits: the fraction's trailing zeros dropped.
std::string ReferencePlainText(const reference::Value& v) {
    // Pads with zeros to keep at least one whole digit: coefficient "5" at scale 3 becomes "0005",
    // which gives "0" and "005". A coefficient of "1200" at scale 2 gives "12" and "00", and the
    // zeros are then dropped, leaving "12".
    std::string digits = v.coefficient.empty() ? "0" : v.coefficient;
    if (static_cast<int>(digits.size()) <= v.scale) digits.insert(0, v.scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - v.scale);
    std::string fraction = digits.substr(digits.size() - v.scale);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const bool negative = v.negative && !v.coefficient.empty();
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "," + fraction);
}

// The text is read back with ',' as the decimal separator and '.' for groups. Equality ignores
// scale, so the dropped zeros do not matter.
TEST(DecimalAgainstReference, PlainText) {
    RandomDecimals random(17);
    for (int i = 0; i < 3000; ++i) {
        const Decimal a = random.Next();
        ASSERT_EQ(a.ToPlainText(u',').toStdString(), ReferencePlainText(ReferenceOf(a)));
        // And back: the text reads as the same value.
        ASSERT_EQ(*Decimal::FromText(a.ToPlainText(u','), NumberSeparators{u',', u'.'}), a);
    }
}

}  // namespace
