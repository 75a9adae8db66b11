/*
 * Checks Decimal text both ways: what FromText reads under English and German separators,
 * including overflow (thrown) and non-numbers (no value); LeadingNumberValue, which reads the
 * number a text starts with as a double; ToFormattedText's decimals, leading zero, parentheses and
 * grouping; DoubleToText's 15 significant digits; and conversions between Decimal and double.
 */
#include "common/Decimal.h"
#include "common/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The decimal separator comes first, then the group separator.
constexpr NumberSeparators English{u'.', u','};
constexpr NumberSeparators German{u',', u'.'};

struct ParseCase {
    const char* text;
    NumberSeparators separators;
    const char* expected;  // plain text with "."; nullptr: no number; "overflow"
};

// The first group holds one to three figures and each later group exactly three, with none after
// the decimal separator. The exponent is applied before the range check, so 1E+29 overflows.
// Places beyond 28 round half to even: 1.5e-28 goes to 2e-28, and 0.5e-28 to 0.
const ParseCase ParseCases[] = {
    {"1234.5", English, "1234.5"},
    {"1,234.5", English, "1234.5"},
    {"1.234,5", German, "1234.5"},
    {"1,00", English, nullptr},        // groups hold three figures: no number, never 100
    {"1,234,567.5", English, "1234567.5"},
    {"1234,567", English, nullptr},    // the first group holds one to three
    {"1,2345", English, nullptr},
    {"12,34,567", English, nullptr},
    {"1,234.5,6", English, nullptr},
    {"  -  12.50  ", English, "-12.5"},  // blanks around and after the sign
    {"+7", English, "7"},
    {".5", English, "0.5"},
    {"5.", English, "5"},
    {"1E+20", English, "100000000000000000000"},
    {"1.5e-3", English, "0.0015"},
    {"2E3", English, "2000"},
    {"-0", English, "0"},
    {"0.00000000000000000000000000015", English, "0.0000000000000000000000000002"},
    {"0.00000000000000000000000000005", English, "0"},
    {"79228162514264337593543950335", English, "79228162514264337593543950335"},
    {"79228162514264337593543950336", English, "overflow"},
    {"1E+29", English, "overflow"},
    {"1E+400", English, "overflow"},
    {"", English, nullptr},
    {"   ", English, nullptr},
    {".", English, nullptr},
    {"-", English, nullptr},
    {"1.2.3", English, nullptr},
    {",5", English, nullptr},           // a group separator needs a digit before it
    {"1,", English, nullptr},           // and one after it
    {"1,5", German, "1.5"},
    {"1.5", German, nullptr},           // "." groups in that locale, by three
    {"12.50", German, nullptr},
    {"1.250", German, "1250"},
    {"1E", English, nullptr},
    {"1 000", English, nullptr},
    {"12abc", English, nullptr},
    {"10%", English, nullptr},
    {"Sin(30)", English, nullptr},
    {"--5", English, nullptr},
    {"5-", English, nullptr},
};

// "(none)" and "overflow" stand in the same string as a value, so one comparison covers all three
// outcomes.
TEST(NumberText, GrammarReadsLocaleNumbers) {
    for (const ParseCase& c : ParseCases) {
        SCOPED_TRACE(c.text);
        std::string actual;
        try {
            const std::optional<Decimal> d = Decimal::FromText(QString::fromLatin1(c.text), c.separators);
            actual = d ? d->ToPlainText(u'.').toStdString() : "(none)";
        } catch (const ArithmeticOverflow&) {
            actual = "overflow";
        }
        EXPECT_EQ(actual, c.expected ? c.expected : "(none)");
    }
}

// Where both separators are the same character, it reads as the decimal one: 1.5, not 15.
TEST(NumberText, GroupSeparatorEqualToDecimalSeparatorIsIgnored) {
    const std::optional<Decimal> d = Decimal::FromText(u"1.5", NumberSeparators{u'.', u'.'});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToPlainText(u'.'), u"1.5");
}

struct LeadingCase {
    const char* text;
    double expected;
};

// A text with no leading number gives 0. Only '.' is decimal and ',' ends the number, so "1,5"
// gives 1. An exponent without figures is left off, so "1E" gives 1.
TEST(NumberText, LeadingNumberTakesTheLongestNumberAtTheStart) {
    const LeadingCase cases[] = {
        {"", 0}, {".", 0}, {"-", 0}, {"abc", 0}, {"1.2.3", 1.2}, {"5abc", 5}, {"1E", 1},
        {"2E2", 200}, {" 7", 7}, {"-0", 0}, {"-2.5)", -2.5}, {"1,5", 1}, {"0.0.1", 0},
    };
    for (const LeadingCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumberValue(QString::fromLatin1(c.text)), c.expected);
    }
}

struct FormatCase {
    const char* value;
    int decimals;
    bool leadingZero;
    bool parentheses;
    NumberSeparators separators;
    const char* expected;
};

// Rounding half to even comes before grouping, so 999.995 carries into a new group as "1,000.00".
// A value that rounds to zero loses its sign. Without a leading zero, a zero whole part vanishes
// only when decimals follow.
TEST(NumberText, FormatsWithLocaleSeparators) {
    const FormatCase cases[] = {
        {"0.5", 2, false, false, English, ".50"},
        {"0.5", 2, true, false, English, "0.50"},
        {"0", 2, false, false, English, ".00"},
        {"0", 0, false, false, English, "0"},
        {"1234567.891", 2, false, false, English, "1,234,567.89"},
        {"1234567.891", 2, false, false, German, "1.234.567,89"},
        {"-1234.5", 2, false, false, English, "-1,234.50"},
        {"-1234.5", 2, false, true, English, "(1,234.50)"},
        {"-0.004", 2, false, false, English, ".00"},  // rounds to zero: no sign
        {"2.345", 2, false, false, English, "2.34"},  // half to even
        {"2.355", 2, false, false, English, "2.36"},
        {"999.995", 2, false, false, English, "1,000.00"},
        {"123", 0, false, false, English, "123"},
        {"0.5", 0, false, false, English, "0"},
        {"1.5", 0, false, false, English, "2"},
        {"1", 6, false, false, English, "1.000000"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " with " + std::to_string(c.decimals));
        NumberFormat format;
        format.decimals = c.decimals;
        format.leadingZero = c.leadingZero;
        format.parenthesesForNegative = c.parentheses;
        format.separators = c.separators;
        // Each value is read in English whatever separators the format writes with.
        const Decimal d = *Decimal::FromText(QString::fromLatin1(c.value), English);
        EXPECT_EQ(d.ToFormattedText(format).toStdString(), c.expected);
    }
}

// Trailing zeros are dropped, and a whole value gets no separator at all.
TEST(NumberText, PlainTextUsesTheDecimalSeparatorOnlyForAFraction) {
    const Decimal d = *Decimal::FromText(u"-1234.50", English);
    EXPECT_EQ(d.ToPlainText(u','), u"-1234,5");
    EXPECT_EQ(Decimal::FromInt64(-42).ToPlainText(u','), u"-42");
    EXPECT_EQ(Decimal().ToPlainText(u'.'), u"0");
}

struct DoubleTextCase {
    double value;
    const char* expected;
};

TEST(NumberText, DoubleTextHasFifteenDigitsAndExponentForm) {
    const DoubleTextCase cases[] = {
        {1e20, "1E+20"},
        {std::sqrt(2.0), "1.4142135623731"},
        {0.00001, "1E-05"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-0.5, "-0.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {1.048576e46, "1.048576E+46"},
    };
    for (const DoubleTextCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DoubleToText(c.value, u'.').toStdString(), c.expected);
    }
    EXPECT_EQ(DoubleToText(0.5, u','), u"0,5");
}

// The double is read at 15 significant figures, so 0.1 comes out exactly 0.1 and 2/3 ends in 7.
// 1e-30 lies beyond 28 places and becomes 0.
TEST(DecimalDouble, FromDoubleKeepsFifteenSignificantDigits) {
    EXPECT_EQ(Decimal::FromDouble(0.1).ToPlainText(), u"0.1");
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToPlainText(), u"0.333333333333333");
    EXPECT_EQ(Decimal::FromDouble(2.0 / 3.0).ToPlainText(), u"0.666666666666667");
    EXPECT_EQ(Decimal::FromDouble(1e20).ToPlainText(), u"100000000000000000000");
    EXPECT_EQ(Decimal::FromDouble(-3.14159265358979).ToPlainText(), u"-3.14159265358979");
    EXPECT_EQ(Decimal::FromDouble(1e-30).ToPlainText(), u"0");
    EXPECT_EQ(Decimal::FromDouble(7.9228162514264e28).ToPlainText(), u"79228162514264000000000000000");
}

// The catch order checks that NaN fails with its own number, InvalidProcedureCall, and not as an
// overflow.
TEST(DecimalDouble, FromDoubleRejectsWhatNoDecimalHolds) {
    EXPECT_THROW(Decimal::FromDouble(1e29), ArithmeticOverflow);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), ArithmeticOverflow);
    try {
        (void)Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN());
        FAIL() << "NaN accepted";
    } catch (const ArithmeticOverflow&) {
        FAIL() << "NaN is no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), RuntimeErrorNumber::InvalidProcedureCall);
    }
}

// The nearest double to Max is 2^96, the same double its literal gives.
TEST(DecimalDouble, ToDoubleIsTheNearestDouble) {
    EXPECT_EQ(Decimal::FromText(u"0.1", English)->ToDouble(), 0.1);
    EXPECT_EQ((Decimal::FromInt64(1) / Decimal::FromInt64(3)).ToDouble(), 1.0 / 3.0);
    EXPECT_EQ(Decimal::Max().ToDouble(), 79228162514264337593543950335.0);
    EXPECT_EQ(Decimal::FromText(u"-123456789012345678.9", English)->ToDouble(), -123456789012345678.9);
    EXPECT_EQ(Decimal::FromText(u"0.0000000000000000000000000001", English)->ToDouble(), 1e-28);
}

}  // namespace
