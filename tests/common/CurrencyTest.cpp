/*
 * Tests Currency, a fixed-point amount whose raw int64 is the value times Currency::Scale, ten
 * thousand, so 12.5 is raw 125000. Parameterised cases feed Parse a text and a decimal separator
 * and expect either an exact raw value or nothing. Further tests cover arithmetic, ScaledBy, the
 * Try forms, conversion from double, plain and formatted text, and RoundedTo. Every rounding step
 * checked here halves to even, and every result past the int64 range must throw RuntimeError with
 * the Overflow number rather than give a value.
 */
#include "common/Currency.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// As amounts these raw limits are 922337203685477.5807 and -922337203685477.5808.
constexpr int64_t RawMax = INT64_MAX;
constexpr int64_t RawMin = INT64_MIN;

// Fails the test when the action returns normally; a RuntimeError with another number fails the
// EXPECT, and any other exception escapes to the test runner.
void ExpectOverflow(const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no overflow reported";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow);
    }
}

// raw is the expected raw value, or nullopt where Parse must refuse the text.
struct ParseCase {
    const char16_t* text;
    char16_t separator;
    std::optional<int64_t> raw;
};

// Lets gtest name a failing case by its text and separator rather than by raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << QString::fromUtf16(c.text).toStdString() << "\" sep '"
        << QChar(c.separator).toLatin1() << "'";
}

class CurrencyParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CurrencyParse, GivesExactValueOrNothing)
{
    const ParseCase& c = GetParam();
    const std::optional<Currency> parsed = Currency::Parse(QStringView(c.text), QChar(c.separator));
    // ASSERT stops before *c.raw is read when only one side has a value.
    ASSERT_EQ(parsed.has_value(), c.raw.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->Raw(), *c.raw);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CurrencyParse,
    testing::Values(
        ParseCase{u"0", u'.', 0}, ParseCase{u"12.5", u'.', 125000},
        ParseCase{u"1234.5678", u'.', 12345678}, ParseCase{u"+7", u'.', 70000},
        ParseCase{u"-0.0001", u'.', -1}, ParseCase{u".5", u'.', 5000},
        ParseCase{u"5.", u'.', 50000}, ParseCase{u"-0", u'.', 0},
        ParseCase{u"0000000000000000000000000001.1", u'.', 11000},
        ParseCase{u"  42.10\t", u'.', 421000}, ParseCase{u"\t-3 ", u'.', -30000},
        ParseCase{u"12,5", u',', 125000}, ParseCase{u"-1,0001", u',', -10001}));

// Digits past the fourth decimal: exact halves go to the even neighbour, anything past a
// half goes up, on both sides of zero.
INSTANTIATE_TEST_SUITE_P(
    Rounding, CurrencyParse,
    testing::Values(
        ParseCase{u"0.00005", u'.', 0}, ParseCase{u"0.00015", u'.', 2},
        ParseCase{u"0.00025", u'.', 2}, ParseCase{u"0.000250000000001", u'.', 3},
        ParseCase{u"0.00004999999", u'.', 0}, ParseCase{u"-0.00015", u'.', -2},
        ParseCase{u"-0.00005", u'.', 0}, ParseCase{u"1.99995", u'.', 20000},
        ParseCase{u"0.0001500000000000000000000000000000000", u'.', 2}));

INSTANTIATE_TEST_SUITE_P(
    Limits, CurrencyParse,
    testing::Values(
        ParseCase{u"922337203685477.5807", u'.', RawMax},
        ParseCase{u"-922337203685477.5808", u'.', RawMin},
        ParseCase{u"922337203685477.58065", u'.', RawMax - 1},
        ParseCase{u"-922337203685477.58085", u'.', RawMin},
        ParseCase{u"922337203685477.5808", u'.', std::nullopt},
        ParseCase{u"922337203685477.58075", u'.', std::nullopt},
        ParseCase{u"-922337203685477.5809", u'.', std::nullopt},
        ParseCase{u"-922337203685477.58085000001", u'.', std::nullopt},
        ParseCase{u"922337203685478", u'.', std::nullopt},
        ParseCase{u"99999999999999999999999999999999999999", u'.', std::nullopt},
        ParseCase{u"-18446744073709551616", u'.', std::nullopt}));

// Empty or blank text, a lone sign or separator, grouping, a separator other than the one given,
// an exponent, inner blanks, two signs and brackets are all refused.
INSTANTIATE_TEST_SUITE_P(
    Malformed, CurrencyParse,
    testing::Values(
        ParseCase{u"", u'.', std::nullopt}, ParseCase{u"   ", u'.', std::nullopt},
        ParseCase{u"-", u'.', std::nullopt}, ParseCase{u".", u'.', std::nullopt},
        ParseCase{u"1.2.3", u'.', std::nullopt}, ParseCase{u"1,000.00", u'.', std::nullopt},
        ParseCase{u"12.5", u',', std::nullopt}, ParseCase{u"- 5", u'.', std::nullopt},
        ParseCase{u"+-5", u'.', std::nullopt}, ParseCase{u"1e5", u'.', std::nullopt},
        ParseCase{u"5 0", u'.', std::nullopt}, ParseCase{u"abc", u'.', std::nullopt},
        ParseCase{u"(5)", u'.', std::nullopt}, ParseCase{u"\u0665", u'.', std::nullopt}));

TEST(CurrencyArithmetic, AddsAndMultipliesExactly)
{
    const Currency tenth = *Currency::Parse(u"0.1");
    EXPECT_EQ(tenth + *Currency::Parse(u"0.2"), *Currency::Parse(u"0.3"));
    // 1.5 times -2.25 is -3.375, raw -33750.
    EXPECT_EQ((*Currency::Parse(u"1.5") * *Currency::Parse(u"-2.25")).Raw(), -33750);
    // 1000 is raw 10000000; one raw unit less is 9999999.
    EXPECT_EQ((Currency::FromWhole(1000) - Currency::FromRaw(1)).Raw(), 9999999);
    // Negating Max fits; negating Min does not, as the overflow test below shows.
    EXPECT_EQ((-Currency::Max()).Raw(), -RawMax);
    Currency sum = Currency::FromWhole(5);
    sum -= Currency::FromWhole(7);
    sum += Currency::FromRaw(3);
    // 5 - 7 is -2, raw -20000, and adding 3 raw units gives -19997.
    EXPECT_EQ(sum.Raw(), -19997);
}

TEST(CurrencyArithmetic, ProductRoundsHalfToEven)
{
    // 0.0001 * 0.5 = 0.00005 (tie, down to 0); 0.0003 * 0.5 = 0.00015 (tie, up to 0.0002);
    // 0.0001 * 0.5001 is past the half.
    const Currency half = Currency::FromRaw(5000);
    EXPECT_EQ((Currency::FromRaw(1) * half).Raw(), 0);
    EXPECT_EQ((Currency::FromRaw(3) * half).Raw(), 2);
    EXPECT_EQ((Currency::FromRaw(-3) * half).Raw(), -2);
    EXPECT_EQ((Currency::FromRaw(1) * Currency::FromRaw(5001)).Raw(), 1);
    // -0.00005 is a tie as well and goes to 0, with no sign left.
    EXPECT_EQ((Currency::FromRaw(-1) * half).Raw(), 0);
}

TEST(CurrencyArithmetic, ProductReachesBothLimits)
{
    EXPECT_EQ((Currency::Max() * Currency::FromWhole(1)).Raw(), RawMax);
    EXPECT_EQ((Currency::Min() * Currency::FromWhole(1)).Raw(), RawMin);
    EXPECT_EQ((Currency::Max() * Currency::FromWhole(-1)).Raw(), -RawMax);
    // Two large factors whose full product is far past int64 but rounds back into range.
    EXPECT_EQ((Currency::FromWhole(3037000) * Currency::FromWhole(3037000)).Raw(),
              int64_t{3037000} * 3037000 * Currency::Scale);
}

TEST(CurrencyArithmetic, ReportsOverflowInsteadOfWrapping)
{
    ExpectOverflow([] { (void)(Currency::Max() + Currency::FromRaw(1)); });
    ExpectOverflow([] { (void)(Currency::Min() + Currency::FromRaw(-1)); });
    ExpectOverflow([] { (void)(Currency::Min() - Currency::FromRaw(1)); });
    // Zero minus Min needs -RawMin, one past RawMax.
    ExpectOverflow([] { (void)(Currency() - Currency::Min()); });
    ExpectOverflow([] { (void)(-Currency::Min()); });
    ExpectOverflow([] { (void)(Currency::Min() * Currency::FromWhole(-1)); });
    ExpectOverflow([] { (void)(Currency::Max() * Currency::FromWhole(2)); });
    ExpectOverflow([] { (void)(Currency::Max() * Currency::Max()); });
    ExpectOverflow([] { (void)(Currency::Min() * Currency::Min()); });
    ExpectOverflow([] {
        Currency c = Currency::Max();
        c += Currency::Max();
    });
    // 922337203685478 whole units times Scale passes RawMax.
    ExpectOverflow([] { (void)Currency::FromWhole(922337203685478); });
    ExpectOverflow([] { (void)Currency::FromWhole(-922337203685478); });
}

// A share of a total: exact for the largest amounts, halves to even on both sides of zero.
TEST(CurrencyArithmetic, ScaledByIsExactAndRoundsHalfToEven)
{
    const auto raw = [](int64_t r) { return Currency::FromRaw(r); };
    // The first three cases need a product well past int64 before the division brings it back.
    const struct {
        int64_t value, numerator, denominator, expected;
    } cases[] = {
        {876543210987654300, 1876543210987654300, 1876543210987654300, 876543210987654300},
        {RawMax, RawMax, RawMax, RawMax},
        {RawMin, RawMax, RawMax, RawMin},
        {1000000000000000000, 1, 3, 333333333333333333},
        {1, 1, 2, 0},    // 0.00005: to the even 0
        {3, 1, 2, 2},    // 0.00015: up to the even 0.0002
        {-3, 1, 2, -2},
        {3, -1, 2, -2},
        {3, 1, -2, -2},
        {-3, -1, 2, 2},
        {5, 1, 3, 2},
    };
    // Only the ratio of the numerator's and denominator's raws matters: 1000000000000000000 times
    // 1/3 is 333333333333333333.3, whose fraction is below a half, and 5 times 1/3 is 1.67, which
    // rounds to 2.
    for (const auto& c : cases)
        EXPECT_EQ(raw(c.value).ScaledBy(raw(c.numerator), raw(c.denominator)).Raw(), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    ExpectOverflow([] { (void)Currency::Max().ScaledBy(Currency::FromWhole(2), Currency::FromWhole(1)); });
    ExpectOverflow([] { (void)Currency::Min().ScaledBy(Currency::FromWhole(-1), Currency::FromWhole(1)); });
    // A zero denominator is reported as an overflow too.
    ExpectOverflow([] { (void)Currency::FromWhole(1).ScaledBy(Currency::FromWhole(1), Currency()); });
}

TEST(CurrencyArithmetic, TryFormsLeaveResultUntouchedOnOverflow)
{
    Currency result = Currency::FromRaw(77);
    // Both failing calls leave result at raw 77.
    EXPECT_FALSE(Currency::TryAdd(Currency::Max(), Currency::FromRaw(1), result));
    EXPECT_FALSE(Currency::TryMultiply(Currency::Min(), Currency::FromWhole(-1), result));
    EXPECT_EQ(result.Raw(), 77);
    // Min + Max is raw -1, which fits.
    EXPECT_TRUE(Currency::TryAdd(Currency::Min(), Currency::Max(), result));
    EXPECT_EQ(result.Raw(), -1);
    // -2 times 2.5 is -5, raw -50000.
    EXPECT_TRUE(Currency::TryMultiply(Currency::FromWhole(-2), Currency::FromRaw(25000), result));
    EXPECT_EQ(result.Raw(), -50000);
}

TEST(CurrencyConversion, FromDoubleRoundsHalfToEven)
{
    EXPECT_EQ(Currency::FromDouble(12.5).Raw(), 125000);
    EXPECT_EQ(Currency::FromDouble(0.00005).Raw(), 0);
    EXPECT_EQ(Currency::FromDouble(0.00025).Raw(), 2);
    EXPECT_EQ(Currency::FromDouble(0.00035).Raw(), 4);
    EXPECT_EQ(Currency::FromDouble(-0.00035).Raw(), -4);
    EXPECT_EQ(Currency::FromDouble(0.12345).Raw(), 1234);
    EXPECT_EQ(Currency::FromDouble(0.12355).Raw(), 1236);
    // The double nearest 0.00015 lies below the half, and times 10000 stays below it.
    EXPECT_EQ(Currency::FromDouble(0.00015).Raw(), 1);
    EXPECT_EQ(Currency::FromDouble(0.000051).Raw(), 1);
    // Doubles this large hold no ten-thousandths of their own, but those they do hold
    // convert exactly.
    EXPECT_EQ(Currency::FromDouble(-922337203685477.0).Raw(), -9223372036854770000);
    // 922337203685477.5 is exact as a double, and its raw value, ending 5000, lies within RawMax.
    EXPECT_EQ(Currency::FromDouble(922337203685477.5).Raw(), 9223372036854775000);
    EXPECT_EQ(Currency::FromDouble(-922337203685477.5).Raw(), -9223372036854775000);
    // The double nearest 1e15 / 3 ends in .3125, so its raw value ends in 3125 exactly.
    EXPECT_EQ(Currency::FromDouble(1e15 / 3).Raw(), 3333333333333333125);
}

TEST(CurrencyConversion, FromDoubleReportsUnrepresentableValues)
{
    ExpectOverflow([] { (void)Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()); });
    ExpectOverflow([] { (void)Currency::FromDouble(std::numeric_limits<double>::infinity()); });
    ExpectOverflow([] { (void)Currency::FromDouble(-std::numeric_limits<double>::infinity()); });
    // The whole part equals Max's, but .625 is past its .5807.
    ExpectOverflow([] { (void)Currency::FromDouble(922337203685477.625); });
    ExpectOverflow([] { (void)Currency::FromDouble(-922337203685477.625); });
    ExpectOverflow([] { (void)Currency::FromDouble(-1e300); });
    // Checked before any conversion: these lie past every whole number type, even 128 bits.
    ExpectOverflow([] { (void)Currency::FromDouble(1e35); });
    ExpectOverflow([] { (void)Currency::FromDouble(-1e35); });
    ExpectOverflow([] { (void)Currency::FromDouble(std::numeric_limits<double>::max()); });
    ExpectOverflow([] { (void)Currency::FromDouble(-std::numeric_limits<double>::max()); });
    // Ten-thousandths of 2^64, on either side of it.
    ExpectOverflow([] { (void)Currency::FromDouble(1844674407370955.2); });
    ExpectOverflow([] { (void)Currency::FromDouble(-1844674407370955.2); });
    ExpectOverflow([] { (void)Currency::FromDouble(1844674407370954.8); });
}

TEST(CurrencyConversion, PartsAndDouble)
{
    const Currency c = *Currency::Parse(u"-12.3456");
    // WholePart drops the fraction toward zero: -12.3456 gives -12, not -13.
    EXPECT_EQ(c.WholePart(), -12);
    EXPECT_TRUE(c.HasFraction());
    EXPECT_FALSE(Currency::FromWhole(-12).HasFraction());
    EXPECT_DOUBLE_EQ(c.ToDouble(), -12.3456);
}

TEST(CurrencyText, PlainTextHasNoGroupingOrTrailingZeros)
{
    const struct {
        int64_t raw;
        char16_t separator;
        const char16_t* text;
    } cases[] = {
        {0, u'.', u"0"},
        {30000, u'.', u"3"},
        {125000, u'.', u"12.5"},
        {-1, u'.', u"-0.0001"},
        {12345678901230, u'.', u"1234567890.123"},
        {125000, u',', u"12,5"},
        {1000000500, u'.', u"100000.05"},
        {100, u',', u"0,01"},
        {RawMax, u'.', u"922337203685477.5807"},
        {RawMin, u'.', u"-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        // Trailing zeros of the four decimals are dropped and no group separators are added, e.g.
        // raw 1000000500 gives 100000.05.
        const QString text = Currency::FromRaw(c.raw).ToPlainText(QChar(c.separator));
        EXPECT_EQ(text, QString::fromUtf16(c.text)) << c.raw;
        // Plain text is what the project's own files keep: it must read back unchanged.
        EXPECT_EQ(Currency::Parse(text, QChar(c.separator)), Currency::FromRaw(c.raw)) << c.raw;
    }
}

TEST(CurrencyText, FormattedText)
{
    using F = Currency::Format;
    using N = Currency::Negative;
    // The cases show the default as two decimals, grouping, a leading zero, a minus sign, '.' for
    // decimals and ',' for groups. Each other format changes some of these, in the field order
    // decimals, grouping, leading zero, negative style, decimal separator, group separator.
    const F plain2{};
    const F noGroup{2, false, true, N::MinusSign, u'.', u','};
    const F noLeadingZero{2, true, false, N::MinusSign, u'.', u','};
    const F parens{2, true, true, N::Parentheses, u'.', u','};
    const F european{2, true, true, N::MinusSign, u',', u'.'};
    const F whole{0, true, true, N::MinusSign, u'.', u','};
    const F four{4, true, true, N::MinusSign, u'.', u','};
    const struct {
        int64_t raw;
        F format;
        const char16_t* text;
    } cases[] = {
        {12345675000, plain2, u"1,234,567.50"},
        {12345675000, noGroup, u"1234567.50"},
        {12345675000, european, u"1.234.567,50"},
        {5000, plain2, u"0.50"},
        {5000, noLeadingZero, u".50"},
        {-5000, noLeadingZero, u"-.50"},
        {0, noLeadingZero, u".00"},
        {0, whole, u"0"},
        {-12345675000, parens, u"(1,234,567.50)"},
        {-12345675000, plain2, u"-1,234,567.50"},
        {1234000, plain2, u"123.40"},
        {9990000, plain2, u"999.00"},
        {10000000, plain2, u"1,000.00"},
        // Rounding to the shown decimals halves to even.
        {125, plain2, u"0.01"},   // 0.0125
        {135, plain2, u"0.01"},   // 0.0135
        {150, plain2, u"0.02"},   // 0.015
        {250, plain2, u"0.02"},   // 0.025
        {251, plain2, u"0.03"},
        {25000, whole, u"2"},
        {35000, whole, u"4"},
        {-25000, whole, u"-2"},
        {99950, plain2, u"10.00"},  // 9.995 carries into the whole part
        // A negative amount that rounds to nothing carries no sign.
        {-49, plain2, u"0.00"},
        {-49, parens, u"0.00"},
        {-1, four, u"-0.0001"},
        {RawMax, four, u"922,337,203,685,477.5807"},
        {RawMin, four, u"-922,337,203,685,477.5808"},
        {RawMax, whole, u"922,337,203,685,478"},
        {RawMin, plain2, u"-922,337,203,685,477.58"},
    };
    // RawMax with no decimals rounds up to 922,337,203,685,478, a whole number past what Currency
    // can hold, yet the text is still produced.
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromRaw(c.raw).ToFormattedText(c.format), QString::fromUtf16(c.text))
            << c.raw << " decimals " << c.format.decimals;
}

TEST(CurrencyRounding, RoundedToHalvesToEven)
{
    // 0.0125 is 1.25 hundredths, below a half, so it becomes 0.01, raw 100; 0.015 ties and goes to
    // the even 0.02.
    EXPECT_EQ(Currency::FromRaw(125).RoundedTo(2).Raw(), 100);
    EXPECT_EQ(Currency::FromRaw(150).RoundedTo(2).Raw(), 200);
    EXPECT_EQ(Currency::FromRaw(-150).RoundedTo(2).Raw(), -200);
    // -2.5 ties and goes to the even -2.
    EXPECT_EQ(Currency::FromRaw(-25000).RoundedTo(0).Raw(), -20000);
    EXPECT_EQ(Currency::FromRaw(12345).RoundedTo(4).Raw(), 12345);
    // Min's .5808 rounds to .58 toward zero, so the result stays in range.
    EXPECT_EQ(Currency::Min().RoundedTo(2).Raw(), -9223372036854775800);
    // Max in whole units would be 922337203685478, past RawMax.
    ExpectOverflow([] { (void)Currency::Max().RoundedTo(0); });
}

}  // namespace
