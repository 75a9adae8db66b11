#include "TapeBuilder.h"

#include "calculator/engine/Selectionsort.h"

#include <gtest/gtest.h>

#include <random>

using namespace tapes;

namespace {

struct StatisticsCase {
    const char* name;
    TotalMode mode;
    Tape tape;
    const char* expected;
};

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

TEST(StatisticsTotal, ReducedEngineHasTheSameStatisticsWithoutColour) {
    Options run;
    run.variant = EngineVariant::Reduced;
    run.mode = TotalMode::Mean;
    const TotalBox box = MailCalc(Make({{Num("4")}, {Num("1")}, {Num("3")}, {Num("2")}}), run);
    EXPECT_EQ(box.text, QStringLiteral("Mean : 2.5"));
    EXPECT_EQ(box.ink, TotalBox::Ink::Keep);
}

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

std::vector<std::string> Texts(const std::vector<TapeValue>& values) {
    std::vector<std::string> out;
    for (const TapeValue& v : values) out.push_back(v.Text(u'.').toStdString());
    return out;
}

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

// The selection sort as the calculator has always done it, for comparison.
int LiteralSelectionsort(std::vector<TapeValue>& list) {
    const auto less = [](const TapeValue& a, const TapeValue& b) {
        if (a.IsText() != b.IsText()) return !a.IsText();
        if (a.IsText()) return a.TextValue() < b.TextValue();
        return a.ReadDouble(English) < b.ReadDouble(English);
    };
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (less(list[j], list[smallest])) smallest = j;
        }
        std::swap(list[i], list[smallest]);
    }
    size_t k = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const TapeValue& v = list[i];
        const bool positive = v.IsText() ? (Decimal::FromText(v.TextValue(), English).value_or(Decimal()) > Decimal())
                                         : v.ReadDouble(English) > 0.0;
        if (positive) list[k++] = list[i];
    }
    for (size_t i = k; i < list.size(); ++i) list[i] = Num("0");
    return static_cast<int>(k) - 1;
}

TEST(Selectionsort, SameResultAsTheSelectionSort) {
    std::mt19937 engine(3);
    const std::vector<TapeValue> pool = {Num("2"),   Num("2.0"),  Dbl(2.0),   Num("-1"),   Num("0"),
                                         Num("0.5"), Dbl(7.25),   Num("7.25"), Num("10"),  None(),
                                         Txt("12"),  Txt("Sin(30)"), Txt("abc"), Txt("3"), Txt("10%")};
    for (int round = 0; round < 300; ++round) {
        std::vector<TapeValue> list;
        const int length = static_cast<int>(engine() % 40);
        for (int i = 0; i < length; ++i) list.push_back(pool[engine() % pool.size()]);
        std::vector<TapeValue> expected = list;
        const int expectedLast = LiteralSelectionsort(expected);
        ASSERT_EQ(Selectionsort(list, English), expectedLast);
        ASSERT_EQ(Texts(list), Texts(expected));
    }
}

}  // namespace
