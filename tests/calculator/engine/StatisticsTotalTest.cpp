/*
 * Checks the statistic totals (Average, Mean and Mode) and the Selectionsort they sort with.
 * Statistic cases run through MailCalc and expect the label, a colon and the value in black ink. A
 * statistic that can't be computed leaves the shown text in place. The Selectionsort tests pin the
 * order SortsBefore gives, then compare Selectionsort with a step-by-step selection sort on random
 * lists, checking each slot's kind as well as its text.
 */
#include "TapeBuilder.h"

#include "calculator/engine/Selectionsort.h"

#include <gtest/gtest.h>

#include <random>

namespace statistics_total_test {

using namespace tapes;

namespace {

// mode picks Average, Mean or Mode, and expected is the whole box text, label included.
struct StatisticsCase {
    const char* name;
    TotalMode mode;
    Tape tape;
    const char* expected;
};

// Average skips zero and empty rows and ignores operators. A text that reads as a number adds its
// value, while other text only adds to the count: (10 + 0) / 2 = 5. Mean is the middle positive
// value, or the average of the middle two: 1, 2, 3, 4 gives 2.5. Mode takes the longest run of
// equal values, the smallest on a tie, and is empty with no positives.
TEST(StatisticsTotal, AverageMeanAndMode) {
    const StatisticsCase cases[] = {
        {"average skips zeros", TotalMode::Average, Make({{Num("10")}, {Num("20")}, {Num("0")}, {Num("0")}}),
         "Average : 15"},
        {"average counts functions", TotalMode::Average, Make({{Num("10")}, {Txt("Sin(30)")}}), "Average : 5"},
        {"average with negatives", TotalMode::Average, Make({{Num("-4")}, {Num("4")}}), "Average : 0"},
        {"average of thirds", TotalMode::Average, Make({{Num("1")}, {Num("0")}, {Num("1")}, {Num("2")}}),
         "Average : 1.3333333333333333333333333333"},
        {"average skips empty and zero text", TotalMode::Average,
         Make({{None()}, {Txt("0")}, {Txt("6")}, {Dbl(2.0)}}), "Average : 4"},
        {"average ignores operators", TotalMode::Average, Make({{Num("3")}, {Num("5"), '?'}}), "Average : 4"},
        {"mean odd", TotalMode::Mean, Make({{Num("3")}, {Num("1")}, {Num("2")}}), "Mean : 2"},
        {"mean even", TotalMode::Mean, Make({{Num("4")}, {Num("1")}, {Num("3")}, {Num("2")}}), "Mean : 2.5"},
        {"mean of positives only", TotalMode::Mean,
         Make({{Num("-9")}, {Num("0")}, {Txt("Sin(30)")}, {Num("5")}, {Num("7")}, {None()}}), "Mean : 6"},
        {"mean of doubles", TotalMode::Mean, Make({{Dbl(1.5)}, {Dbl(2.0)}}), "Mean : 1.75"},
        {"mode tie to smallest", TotalMode::Mode, Make({{Num("2")}, {Num("3")}, {Num("3")}, {Num("2")}}),
         "Mode : 2"},
        {"mode longest run", TotalMode::Mode, Make({{Num("5")}, {Num("7")}, {Num("7")}}), "Mode : 7"},
        {"mode all distinct", TotalMode::Mode, Make({{Num("7")}, {Num("5")}}), "Mode : 5"},
        {"mode equal values of both kinds", TotalMode::Mode,
         Make({{Num("1")}, {Dbl(2.0)}, {Num("2.0")}, {Num("1")}, {Num("2")}}), "Mode : 2"},
        {"mode without positives", TotalMode::Mode, Make({{Num("-1")}, {Num("0")}}), "Mode : "},
        // Equal values that show differently: the selection sort moves the first row behind
        // its equal when it takes the smaller last row, and that decides what shows.
        {"mean of equal values of both kinds", TotalMode::Mean,
         Make({{Num("1000000000000000")}, {Dbl(1e15)}, {Num("1")}}), "Mean : 1E+15"},
        {"mode of equal values of both kinds", TotalMode::Mode,
         Make({{Num("0.00005")}, {Dbl(5e-05)}, {Num("0.00001")}}), "Mode : 0.00005"},
    };
    for (const StatisticsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Options run;
        run.mode = c.mode;
        const TotalBox box = MailCalc(c.tape, run);
        EXPECT_EQ(box.text.toStdString(), c.expected);
        EXPECT_EQ(box.ink, TotalBox::Ink::Black);
    }
}

// When nothing can be counted, the box keeps run.shown instead of a statistic. That happens with
// only a zero and an empty row for Average, or with no positive number for Mean.
TEST(StatisticsTotal, UncomputableStatisticKeepsTheShownText) {
    Options run;
    run.shown = QStringLiteral("-12");
    run.mode = TotalMode::Average;
    const TotalBox average = MailCalc(Make({{Num("0")}, {None()}}), run);
    EXPECT_EQ(average.text, QStringLiteral("-12"));
    EXPECT_EQ(average.ink, TotalBox::Ink::NegativeRed);  // the colour follows the kept text
    run.mode = TotalMode::Mean;
    EXPECT_EQ(MailCalc(Make({{Num("-3")}, {Txt("Cos(1)")}}), run).text, QStringLiteral("-12"));
}

// Reduced gives the same Mean text but leaves the ink as Keep.
TEST(StatisticsTotal, ReducedEngineHasTheSameStatisticsWithoutColour) {
    Options run;
    run.variant = EngineVariant::Reduced;
    run.mode = TotalMode::Mean;
    const TotalBox box = MailCalc(Make({{Num("4")}, {Num("1")}, {Num("3")}, {Num("2")}}), run);
    EXPECT_EQ(box.text, QStringLiteral("Mean : 2.5"));
    EXPECT_EQ(box.ink, TotalBox::Ink::Keep);
}

// After Mean, SortedCopy holds the positives sorted (2, then 3) and a 0 where the -1 was. The tape
// passed in is not reordered. The engine is called with no buttons and an empty shown text.
TEST(StatisticsTotal, MeanLeavesTheSortedCopy) {
    TotalsEngine engine(TotalsSettings{TotalMode::Mean, VariableDecimals, English, EngineVariant::Full});
    const Tape tape = Make({{Num("3")}, {Num("-1")}, {Num("2")}});
    engine.MailCalc(tape, {}, QString());
    ASSERT_EQ(engine.SortedCopy().size(), 3u);
    EXPECT_EQ(engine.SortedCopy()[0].Text(u'.'), QStringLiteral("2"));
    EXPECT_EQ(engine.SortedCopy()[1].Text(u'.'), QStringLiteral("3"));
    EXPECT_EQ(engine.SortedCopy()[2].Text(u'.'), QStringLiteral("0"));
    EXPECT_EQ(tape.Value(0).Text(u'.'), QStringLiteral("3"));  // the tape itself stays
}

// Uses '.' as the decimal point so the expected strings stay in English form.
std::vector<std::string> Texts(const std::vector<TapeValue>& values) {
    std::vector<std::string> out;
    for (const TapeValue& v : values) out.push_back(v.Text(u'.').toStdString());
    return out;
}

// The kind as well as the text: equal values of both kinds must land where the selection sort
// puts them.
std::vector<std::string> KindsAndTexts(const std::vector<TapeValue>& values) {
    std::vector<std::string> out;
    for (const TapeValue& v : values) {
        const char* kind = v.IsDecimal() ? "decimal " : v.IsDouble() ? "double " : v.IsText() ? "text " : "empty";
        out.push_back(kind + v.Text(u'.').toStdString());
    }
    return out;
}

// SortsBefore is a strict order: numbers go by value with empty read as 0, every text follows
// every number (Txt 1 after 99), and texts go by character code, so 10 precedes 9. The double
// nearest 0.3 lies just below it, so it precedes the Decimal 0.30000000000000001.
TEST(Selectionsort, OrdersNumbersByValueBeforeTexts) {
    struct Case {
        const char* name;
        TapeValue smaller;
        TapeValue larger;
    };
    const Case cases[] = {
        {"numbers by value", Num("-3"), Dbl(2.5)},
        {"empty as 0", None(), Num("0.5")},
        {"texts after numbers", Num("99"), Txt("1")},
        {"texts by character codes", Txt("10"), Txt("9")},
        {"sharing a double, by the exact value", Dbl(0.3), Num("0.30000000000000001")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SortsBefore(c.smaller, c.larger));
        EXPECT_FALSE(SortsBefore(c.larger, c.smaller));
    }
    // Equal values of different kinds sort neither way, so only their positions decide where the
    // sort leaves them.
    EXPECT_FALSE(SortsBefore(Num("1000000000000000"), Dbl(1e15)));  // equal
    EXPECT_FALSE(SortsBefore(Dbl(1e15), Num("1000000000000000")));
}

// Selectionsort returns the index of the last positive value, or -1 when there is none, and zeroes
// every slot behind it. Texts that parse as positive follow all numbers in character order, so
// 1,000 precedes 12, while the text -4 is dropped.
TEST(Selectionsort, KeepsPositiveNumbersInOrder) {
    std::vector<TapeValue> list = {Num("3"), Num("-1"), Txt("Sin(30)"), Num("0"), Num("2")};
    EXPECT_EQ(Selectionsort(list, English), 1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"2", "3", "0", "0", "0"}));

    std::vector<TapeValue> none = {Num("-3"), None(), Txt("abc")};
    EXPECT_EQ(Selectionsort(none, English), -1);
    EXPECT_EQ(Texts(none), (std::vector<std::string>{"0", "0", "0"}));

    // Texts that read as positive numbers come after every number.
    std::vector<TapeValue> texts = {Txt("12"), Num("5"), Txt("1,000"), Dbl(0.5), Txt("-4")};
    EXPECT_EQ(Selectionsort(texts, English), 3);
    EXPECT_EQ(Texts(texts), (std::vector<std::string>{"0.5", "5", "1,000", "12", "0"}));
}

// The selection sort, step by step: the first smallest value of the rest swaps places with
// the rest's first value; then the positive numbers move to the front.
int LiteralSelectionsort(std::vector<TapeValue>& list) {
    // Only a strictly smaller value moves smallest, so the first of equal values is chosen. The
    // swap can carry the value at i behind its equals, and that decides which kind shows.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (SortsBefore(list[j], list[smallest])) smallest = j;
        }
        std::swap(list[i], list[smallest]);
    }
    // Packs the positives to the front in sorted order. A text is positive when it parses as a
    // Decimal above 0, and any other value when ReadDouble gives more than 0.
    size_t k = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const TapeValue& v = list[i];
        const bool positive = v.IsText() ? (Decimal::FromText(v.TextValue(), English).value_or(Decimal()) > Decimal())
                                         : v.ReadDouble(English) > 0.0;
        if (positive) list[k++] = list[i];
    }
    for (size_t i = k; i < list.size(); ++i) list[i] = Num("0");
    // With k positives the last one sits at k-1, and -1 means none.
    return static_cast<int>(k) - 1;
}

// Random tapes drawn from values that tie in many ways (the same value as Decimal, as double
// and as text, values that share a double, exponent forms) sort as the selection sort leaves
// them.
TEST(Selectionsort, SameResultAsTheSelectionSort) {
    // A fixed seed draws the same lists on every run.
    std::mt19937 engine(3);
    const std::vector<TapeValue> pool = {
        Num("2"),     Num("2.0"),     Dbl(2.0),   Num("-1"),          Num("0"),       Num("0.5"),
        Dbl(7.25),    Num("7.25"),    Num("10"),  None(),             Txt("12"),      Txt("Sin(30)"),
        Txt("abc"),   Txt("3"),       Txt("10%"), Num("1000000000000000"), Dbl(1e15), Num("0.00005"),
        Dbl(5e-05),   Dbl(0.1 + 0.2), Dbl(0.3),   Num("0.3"),         Num("0.30000000000000001"),
        Dbl(-1.0),    Txt("2"),       Dbl(1e300)};
    // Lengths run from 0 to 59, so empty and one-entry lists are tried too.
    for (int round = 0; round < 600; ++round) {
        std::vector<TapeValue> list;
        const int length = static_cast<int>(engine() % 60);
        for (int i = 0; i < length; ++i) list.push_back(pool[engine() % pool.size()]);
        std::vector<TapeValue> expected = list;
        const int expectedLast = LiteralSelectionsort(expected);
        std::vector<TapeValue> sorted = list;
        ASSERT_EQ(Selectionsort(sorted, English), expectedLast);
        // Mean and Mode read nothing but this list, so they show what they would after the
        // selection sort.
        ASSERT_EQ(KindsAndTexts(sorted), KindsAndTexts(expected));
    }
}

}  // namespace

}  // namespace statistics_total_test
