// A statement window whose computation fails shows no figures, and then no title that names a
// date: neither the date it could not compute, nor 30 December 1899, nor the last good one.
#include "StatementWindowFixture.h"

#include "accounting/ledgers/ReportTexts.h"

#include <functional>
#include <gtest/gtest.h>

using namespace statements_test;

namespace {
// Bank and Sales reach 900,000,000,000,000 on the first day and leave the amount range on the
// second.
Project OverflowOnTheSecondDay()
{
    Project p = ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}, {"4000", "Sales", 5}},
                          {{Day, Dr, "1000", "900000000000000"},
                           {Day, Cr, "4000", "900000000000000"},
                           {Day + 1, Dr, "1000", "900000000000000"},
                           {Day + 1, Cr, "4000", "900000000000000"}});
    p.BusinessName = QStringLiteral("Corner Shop");
    p.DateStyleIndex = 2;  // dd/mm/yyyy
    p.UserFontName = QStringLiteral("Arial");
    return p;
}

// How the test drives one kind of statement window.
struct StatementKind {
    const char* name;
    std::function<std::unique_ptr<StatementWindow>(StatementWindowFixture&)> open;
    // Sets the date box (the income statement: its end date) to `day` and computes.
    std::function<void(StatementWindow&, DateSerial day)> computeAsAt;
    std::function<QString(StatementWindow&)> title;
    std::function<bool(StatementWindow&)> showsFigures;
};

// A window of one date box: the day in the box, then the window's computation.
template <class W>
std::function<void(StatementWindow&, DateSerial)> AsAtTheDateBox(void (W::*compute)())
{
    return [compute](StatementWindow& w, DateSerial day) {
        auto& window = static_cast<W&>(w);
        window.ISCalander()->SetText(DateText(day));
        (window.*compute)();
    };
}

const std::vector<StatementKind>& Kinds()
{
    static const std::vector<StatementKind> kinds{
        {"trial balance", [](StatementWindowFixture& f) { return f.Open<Trial_Balance>(); },
         AsAtTheDateBox(&Trial_Balance::mainLOAD),
         [](StatementWindow& w) { return static_cast<Trial_Balance&>(w).Title(); },
         [](StatementWindow& w) {
             auto& tb = static_cast<Trial_Balance&>(w);
             return tb.Lists().TbCount > 0 || !tb.Page().rows.empty();
         }},
        {"income statement", [](StatementWindowFixture& f) { return f.Open<Income_Statement>(); },
         [](StatementWindow& w, DateSerial day) {
             auto& is = static_cast<Income_Statement&>(w);
             is.DateSearch(0)->SetText(DateText(Day));
             is.DateSearch(1)->SetText(DateText(day));
             is.Form_Activate2();
         },
         [](StatementWindow& w) { return static_cast<Income_Statement&>(w).PeriodText(); },
         [](StatementWindow& w) { return static_cast<Income_Statement&>(w).Statement().RevenueAccts.count > 0; }},
        {"balance sheet", [](StatementWindowFixture& f) { return f.Open<Balance_Sheet>(); },
         AsAtTheDateBox(&Balance_Sheet::BalanceMainLOAD),
         [](StatementWindow& w) { return static_cast<Balance_Sheet&>(w).Title(); },
         [](StatementWindow& w) { return static_cast<Balance_Sheet&>(w).Sheet().CurrentAssets.count > 0; }},
    };
    return kinds;
}

// Every text of the last printed copy.
QStringList PrintedTexts(StatementWindowFixture& f, StatementWindow& w)
{
    w.RunTool(StatementWindow::PrintTool);
    QStringList texts;
    for (const RecordedPage& page : f.Recorder().Documents().back().pages)
        for (const RecordedText& t : page.texts)
            texts << t.text;
    return texts;
}

const QLocale English(QLocale::English, QLocale::UnitedKingdom);
}  // namespace

TEST(StatementWindowAfterOverflow, TheFirstComputationFailingShowsNoDateAtAll)
{
    for (const StatementKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        StatementWindowFixture f(OverflowOnTheSecondDay());
        auto w = kind.open(f);
        kind.computeAsAt(*w, Day + 1);
        EXPECT_EQ(f.prompt.Messages().size(), 1);
        EXPECT_FALSE(kind.showsFigures(*w));
        EXPECT_EQ(kind.title(*w), QString());
        const QStringList printed = PrintedTexts(f, *w);
        EXPECT_TRUE(printed.filter(QStringLiteral("1899")).isEmpty()) << printed.join(u'|').toStdString();
        EXPECT_TRUE(printed.filter(LongDateText(Day + 1, English)).isEmpty()) << printed.join(u'|').toStdString();
    }
}

TEST(StatementWindowAfterOverflow, AFailureAfterAGoodComputationDropsItsFiguresAndItsDate)
{
    for (const StatementKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        StatementWindowFixture f(OverflowOnTheSecondDay());
        auto w = kind.open(f);
        kind.computeAsAt(*w, Day);
        ASSERT_TRUE(f.prompt.Messages().isEmpty());
        ASSERT_TRUE(kind.showsFigures(*w));
        EXPECT_TRUE(kind.title(*w).contains(LongDateText(Day, English))) << kind.title(*w).toStdString();

        kind.computeAsAt(*w, Day + 1);
        EXPECT_EQ(f.prompt.Messages().size(), 1);
        EXPECT_FALSE(kind.showsFigures(*w));
        EXPECT_EQ(kind.title(*w), QString());
        EXPECT_TRUE(PrintedTexts(f, *w).filter(LongDateText(Day, English)).isEmpty());

        // The next good computation brings figures and title back together.
        kind.computeAsAt(*w, Day);
        EXPECT_TRUE(kind.showsFigures(*w));
        EXPECT_TRUE(kind.title(*w).contains(LongDateText(Day, English))) << kind.title(*w).toStdString();
    }
}
