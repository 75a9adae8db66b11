/*
 * Checks the Numbers total of the totals engine. Each case builds a tape with the tapes helpers,
 * runs it through a fresh engine and compares the total box's text or ink with the expected
 * string. The tables cover running operators, named functions, percent, formula buttons and how
 * failures are reported, then fixed decimals with locale separators, and last the Reduced variant.
 * No state passes between cases, and the Buttons list reaches the engine only through
 * Options.buttons.
 */
#include "TapeBuilder.h"

#include <gtest/gtest.h>

namespace numbers_total_test {

using namespace tapes;

namespace {

// One table row: name feeds SCOPED_TRACE so a failing row can be found, and expected is the exact
// text of the total box.
struct TapeCase {
    const char* name;
    Tape tape;
    const char* expected;
};

// X takes the entry's argument and T the total so far, so Half() on a total of 10 gives 10 + 10/2
// = 15. Interest and FixedRate contain the built-in names Int and Fix, which win over their X*2
// formula. Print contains only a lower-case int, so its formula runs: 1 + 2*2 = 5. Blank, Bad,
// Huge and Root give an empty, a rejected, an overflowing and a failing formula.
const std::vector<FunctionButton> Buttons = {
    {QStringLiteral("Svol"), QStringLiteral("(4*3.14159265358979*X^3)/3")},
    {QStringLiteral("Interest"), QStringLiteral("X*2")},
    {QStringLiteral("FixedRate"), QStringLiteral("X*2")},
    {QStringLiteral("Print"), QStringLiteral("X*2")},
    {QStringLiteral("Prefix"), QStringLiteral("X+1")},
    {QStringLiteral("Half"), QStringLiteral("T/2")},
    {QStringLiteral("Sq"), QStringLiteral("X^2")},
    {QStringLiteral("Drop"), QStringLiteral("T-X^2")},
    {QStringLiteral("Blank"), QString()},
    {QStringLiteral("Bad"), QStringLiteral("2x3")},
    {QStringLiteral("Huge"), QStringLiteral("10^30")},
    {QStringLiteral("Root"), QStringLiteral("(0-X)^0.5")},
};

// Each entry applies its operator to the running total from top to bottom, with no precedence: 10,
// -4, x3, /4 gives 6, then 18, then 4.5. Int floors (-8.4 to -9) and Fix truncates (-8.4 to -8).
// Roun rounds half to even (1.225 to 1.22) and reads 2.5 places as 2. Log is the natural
// logarithm: 10 + ln 100 = 14.605. With 10% of 200 being 20, plus, minus and divide give 220, 180
// and 200/20 = 10, power gives 200^20, and times gives 20.
TEST(NumbersTotal, EntriesOfEveryKind) {
    const TapeCase cases[] = {
        {"zeros", Make({{Num("0")}, {Num("0")}, {Num("0")}}), "0"},
        {"column", Make({{Num("1.25")}, {Num("2.5")}, {Num("-0.75")}}), "3"},
        {"operators", Make({{Num("10")}, {Num("4"), '-'}, {Num("3"), 'x'}, {Num("4"), '/'}}), "4.5"},
        {"other operator takes no part", Make({{Num("10")}, {Num("4"), '?'}, {Num("4"), '\0'}}), "10"},
        {"third", Make({{Num("1")}, {Num("3"), '/'}, {Num("3"), 'x'}}), "0.9999999999999999999999999999"},
        // Int, Fix and Roun act on the total and ignore their operator and argument.
        {"int", Make({{Num("5.7")}, {Txt("Int")}, {Num("2.2")}}), "7.2"},
        {"int then roun", Make({{Num("5.7")}, {Txt("Int")}, {Txt("Roun(1)")}}), "5"},
        {"int of negative", Make({{Num("-8.4")}, {Txt("Int(3)")}}), "-9"},
        {"fix of negative", Make({{Num("-8.4")}, {Txt("Fix(3)")}}), "-8"},
        {"int ignores x", Make({{Num("5.7")}, {Txt("Int(99)"), 'x'}}), "5"},
        {"roun half even", Make({{Num("1.225")}, {Txt("Roun(2)")}}), "1.22"},
        {"roun places rounded", Make({{Num("1.2345")}, {Txt("Roun(2.5)")}}), "1.23"},
        {"roun past the places", Make({{Num("1.5")}, {Txt("Roun(40)")}}), "1.5"},
        // The names are found anywhere in the text, case-sensitive.
        {"Interest floors", Make({{Num("5.7")}, {Txt("Interest(5)")}}), "5"},
        {"FixedRate truncates", Make({{Num("-8.4")}, {Txt("FixedRate(5)")}}), "-8"},
        {"Print is a formula", Make({{Num("1")}, {Txt("Print(2)")}}), "5"},
        {"Prefix is a formula", Make({{Num("1")}, {Txt("Prefix(3)")}}), "5"},
        {"Asin is no Sin", Make({{Num("0")}, {Txt("Asin(0.5)")}}), "0.523598775598299"},
        // Functions through double, back to Decimal when they meet the total.
        {"log", Make({{Num("10")}, {Txt("Log(100)")}}), "14.60517018598809"},
        {"acos minus", Make({{Num("10")}, {Txt("Acos(0)"), '-'}}), "8.4292036732051"},
        {"acos times", Make({{Num("10")}, {Txt("Acos(0)"), 'x'}}), "15.707963267949"},
        {"sin", Make({{Txt("Sin(0)")}}), "0"},
        // Percent of the total so far.
        {"percent plus", Make({{Num("200")}, {Txt("10%")}}), "220"},
        {"percent minus", Make({{Num("200")}, {Txt("10%"), '-'}}), "180"},
        {"percent times", Make({{Num("200")}, {Txt("10%"), 'x'}}), "20"},
        {"percent divide", Make({{Num("200")}, {Txt("10%"), '/'}}), "10"},
        {"percent power", Make({{Num("200")}, {Txt("10%"), '^'}}), "1.048576E+46"},
        // Formula buttons with X and T put in place.
        {"svol", Make({{Num("0")}, {Txt("Svol(2.5)")}}), "65.449846949787291666666666667"},
        {"half of total", Make({{Num("10")}, {Txt("Half()")}}), "15"},
        {"negative argument", Make({{Txt("Sq(-3)")}}), "9"},
        {"total minus square", Make({{Num("5")}, {Txt("Drop(3)")}}), "1"},
        // A power leaves a double; the next Decimal step turns it back.
        {"power then decimal", Make({{Num("2")}, {Num("3"), '^'}, {Num("1.1")}}), "9.1"},
        {"power stays double", Make({{Num("2")}, {Num("0.5"), '^'}}), "1.4142135623731"},
        {"double entry", Make({{Dbl(3.14159265358979)}}), "3.14159265358979"},
        {"text that is a number", Make({{Num("1")}, {Txt("1,000.5")}}), "1001.5"},
        // Empty rows take no part; a 0 row is a divisor.
        {"empty divisor", Make({{Num("5")}, {None(), '/'}}), "5"},
        {"zero divisor", Make({{Num("5")}, {Num("0"), '/'}}), "Error"},
        // Failures, the last one decides, the prefix is the last one set.
        {"sqr negative", Make({{Num("1")}, {Txt("Sqr(-4)")}}), "Error"},
        {"exp overflow", Make({{Num("1")}, {Txt("Exp(1000)")}}), "Overflow"},
        {"asin domain", Make({{Txt("Asin(2)")}}), "Asin Error"},
        {"asin of one", Make({{Txt("Asin(1)")}}), "Asin Error"},
        {"acos of minus one", Make({{Txt("Acos(-1)")}}), "Acos Error"},
        {"atan no number", Make({{Txt("Atan(abc)")}}), "Atan Error"},
        {"log of zero", Make({{Txt("Log(0)")}}), "Error"},
        {"cot of zero", Make({{Txt("Cot(0)")}}), "Error"},
        {"empty argument", Make({{Txt("Sin()")}}), "Error"},
        {"percent alone", Make({{Num("5")}, {Txt("%")}}), "Error"},
        {"percent of zero divides", Make({{Num("0")}, {Txt("10%"), '/'}}), "Error"},
        {"text no number", Make({{Txt("abc")}}), "Error"},
        {"negative base fraction", Make({{Num("-8")}, {Num("0.5"), '^'}}), "Error"},
        {"decimal overflow", Make({{Num("79228162514264337593543950335")}, {Num("1")}}), "Overflow"},
        {"double too big for decimal", Make({{Num("10")}, {Num("30"), '^'}, {Num("1")}}), "Overflow"},
        {"roun negative", Make({{Num("1.5")}, {Txt("Roun(-1)")}}), "Error"},
        {"overflow then error", Make({{Txt("Exp(1000)")}, {Txt("Sqr(-1)")}}), "Error"},
        {"error then overflow", Make({{Txt("Sqr(-1)")}, {Txt("Exp(1000)")}}), "Overflow"},
        {"prefix outlives success", Make({{Txt("Asin(0.5)")}, {Num("5")}, {Num("0"), '/'}}), "Asin Error"},
        {"overflow has no prefix", Make({{Txt("Atan(1)")}, {Txt("Exp(1000)")}}), "Overflow"},
        {"empty formula", Make({{Txt("Blank(3)")}}), "Blank Error"},
        {"rejected formula", Make({{Txt("Bad(3)")}}), "Bad Error"},
        {"formula overflow", Make({{Txt("Huge(3)")}}), "Overflow"},
        {"formula failure", Make({{Txt("Root(8)")}}), "Root Error"},
    };
    // One Options serves every row. The failure rows show that the last failure decides: Sqr(-1)
    // after an overflow gives Error. A function name stays as the prefix even after a later step
    // succeeds, as Asin(0.5) followed by 5/0 shows, while an overflow carries no prefix.
    Options run;
    run.buttons = Buttons;
    for (const TapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TotalText(c.tape, run), c.expected);
    }
}

struct DecimalsCase {
    const char* name;
    Tape tape;
    int decimals;
    NumberSeparators separators;
    const char* expected;
};

TEST(NumbersTotal, FixedDecimalsUseTheLocaleFormat) {
    const DecimalsCase cases[] = {
        {"zeros", Make({{Num("0")}, {Num("0")}}), 2, English, ".00"},
        {"half", Make({{Num("0.5")}}), 2, English, ".50"},
        {"negative half", Make({{Num("-0.5")}}), 2, English, "-.50"},
        {"grouping", Make({{Num("1234567.891")}}), 2, English, "1,234,567.89"},
        {"german", Make({{Num("1234.5")}}), 2, German, "1.234,50"},
        {"none", Make({{Num("2.5")}}), 0, English, "2"},
        {"six", Make({{Num("1")}, {Num("3"), '/'}}), 6, English, ".333333"},
        {"double total", Make({{Num("2")}, {Num("0.5"), '^'}}), 3, English, "1.414"},
        {"big double", Make({{Num("10")}, {Num("20"), '^'}}), 1, English, "100,000,000,000,000,000,000.0"},
        {"variable german", Make({{Num("1")}, {Num("4"), '/'}}), VariableDecimals, German, "0,25"},
        {"error ignores decimals", Make({{Num("1")}, {Num("0"), '/'}}), 2, English, "Error"},
    };
    for (const DecimalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Options run;
        run.decimals = c.decimals;
        run.separators = c.separators;
        EXPECT_EQ(TotalText(c.tape, run), c.expected);
    }
}

// With German separators, text entries and function arguments are read the German way. 1.234,5 is
// 1234.5, and adding 10% of it makes 1357.95. Dbl(1,5) adds 3 to 1, and Sqr(2,25) gives 1.5.
// Variable decimals show no grouping.
TEST(NumbersTotal, LocaleReadsTextEntriesAndArguments) {
    Options run;
    run.separators = German;
    run.buttons = {{QStringLiteral("Dbl"), QStringLiteral("X*2")}};
    EXPECT_EQ(TotalText(Make({{Txt("1.234,5")}, {Txt("10%")}}), run), "1357,95");
    EXPECT_EQ(TotalText(Make({{Num("1")}, {Txt("Dbl(1,5)")}}), run), "4");
    EXPECT_EQ(TotalText(Make({{Num("0")}, {Txt("Sqr(2,25)")}}), run), "1,5");
}

// Only a negative result is red, and an overflow or an error stays black. The colour follows the
// shown text, not the value.
TEST(NumbersTotal, NegativeTotalsAreRedAndEverythingElseBlack) {
    EXPECT_EQ(MailCalc(Make({{Num("-5")}})).ink, TotalBox::Ink::NegativeRed);
    EXPECT_EQ(MailCalc(Make({{Num("5")}})).ink, TotalBox::Ink::Black);
    EXPECT_EQ(MailCalc(Make({{Txt("Exp(1000)")}})).ink, TotalBox::Ink::Black);
    EXPECT_EQ(MailCalc(Make({{Txt("Sqr(-1)")}})).ink, TotalBox::Ink::Black);
    Options fixed;
    fixed.decimals = 2;
    EXPECT_EQ(MailCalc(Make({{Num("-0.001")}}), fixed).ink, TotalBox::Ink::Black);  // shows .00
}

// Reduced reads each entry as a plain number: 10, x5, -4 gives 46. A power entry takes no part, so
// 10 stays 10, and the text 1,000 counts as 1000. Function text is an Error with no name prefix,
// and an empty divisor is an Error where Full skips it. The ink is left as Keep.
TEST(ReducedNumbersTotal, ReadsEveryEntryAsANumber) {
    Options run;
    run.variant = EngineVariant::Reduced;
    EXPECT_EQ(TotalText(Make({{Num("10")}, {Num("5"), 'x'}, {Num("4"), '-'}}), run), "46");
    EXPECT_EQ(TotalText(Make({{Num("10")}, {Num("5"), '^'}}), run), "10");
    EXPECT_EQ(TotalText(Make({{Num("10")}, {Txt("1,000")}}), run), "1010");
    EXPECT_EQ(TotalText(Make({{Num("10")}, {Txt("Asin(2)")}}), run), "Error");
    EXPECT_EQ(TotalText(Make({{Num("10")}, {None(), '/'}}), run), "Error");
    EXPECT_EQ(TotalText(Make({{Num("79228162514264337593543950335")}, {Num("2"), 'x'}}), run), "Overflow");
    EXPECT_EQ(MailCalc(Make({{Num("-5")}}), run).ink, TotalBox::Ink::Keep);
}

// Reduced with fixed decimals shows a negative in parentheses with no minus sign and still groups
// thousands. VariableDecimals keeps the minus sign.
TEST(ReducedNumbersTotal, FixedDecimalsShowNegativesInParentheses) {
    Options run;
    run.variant = EngineVariant::Reduced;
    run.decimals = 2;
    EXPECT_EQ(TotalText(Make({{Num("-5")}}), run), "(5.00)");
    EXPECT_EQ(TotalText(Make({{Num("-1234.5")}}), run), "(1,234.50)");
    EXPECT_EQ(TotalText(Make({{Num("0.25")}}), run), ".25");
    run.decimals = 24;
    EXPECT_EQ(TotalText(Make({{Num("1")}, {Num("3"), '/'}}), run), ".333333333333333333333333");
    run.decimals = VariableDecimals;
    EXPECT_EQ(TotalText(Make({{Num("-5")}}), run), "-5");
}

}  // namespace

}  // namespace numbers_total_test
