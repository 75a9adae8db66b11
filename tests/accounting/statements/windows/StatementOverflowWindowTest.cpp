// A statement window whose computation fails, or whose dates are refused, shows no figures,
// and then no title that names a date: neither the date it could not compute, nor 30 December
// 1899, nor the last good one. Its tools then send nothing and say so, until a computation
// succeeds again.
#include "StatementWindowFixture.h"

#include "accounting/ledgers/ReportTexts.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace statement_overflow_window_test {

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
    if (f.Recorder().Documents().empty())
        return texts;
    for (const RecordedPage& page : f.Recorder().Documents().back().pages)
        for (const RecordedText& t : page.texts)
            texts << t.text;
    return texts;
}

// One tool of the window, with the file type the save dialog answers for an export.
struct Command {
    const char* name;
    int tool;
    const char* type = "";
};

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands{
        {"print", StatementWindow::PrintTool},  {"e-mail", StatementWindow::MailTool},
        {"copy", StatementWindow::CopyTool},    {"xls", StatementWindow::ExportTool, "xls"},
        {"htm", StatementWindow::ExportTool, "htm"}, {"rtf", StatementWindow::ExportTool, "rtf"},
        {"csv", StatementWindow::ExportTool, "csv"},
    };
    return commands;
}

// Each tool of a window that has no statement says so, and no printout, draft, clipboard text
// or file goes out.
void ExpectEveryToolSendsNothing(StatementWindowFixture& f, StatementWindow& w)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.name);
        f.prompt.Clear();
        f.clipboard.SetTextAndRtf(QStringLiteral("kept"), "kept");
        f.chosenFile = f.folder.filePath(QStringLiteral("Statement"));
        f.chosenType = QString::fromLatin1(command.type);
        w.RunTool(command.tool);
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{StatementWindow::NoStatementText});
        EXPECT_TRUE(f.Recorder().Documents().empty());
        EXPECT_TRUE(f.shell.opened.isEmpty());
        EXPECT_EQ(f.clipboard.text, QStringLiteral("kept"));
        EXPECT_EQ(f.clipboard.rtf, QByteArray("kept"));
        EXPECT_TRUE(QDir(f.folder.path()).isEmpty()) << QDir(f.folder.path()).entryList().join(u' ').toStdString();
    }
}

// Cash and Plant of 500,000,000,000,000 each: the working-capital layout stays in range, the
// assets-first layout's total assets do not.
Project OverflowInTheAssetsFirstLayout()
{
    Project p = ProjectOf({{"1000", "Cash", 0},
                           {"1500", "Plant", 2},
                           {"2000", "Payables", 1},
                           {"2500", "Loan", 3},
                           {"3000", "Capital", 7}},
                          {{Day, Dr, "1000", "500000000000000"},
                           {Day, Cr, "2000", "500000000000000"},
                           {Day, Dr, "1500", "500000000000000"},
                           {Day, Cr, "2500", "500000000000000"},
                           {Day, Dr, "1000", "1000"},
                           {Day, Cr, "3000", "1000"}});
    p.BusinessName = QStringLiteral("Corner Shop");
    p.DateStyleIndex = 2;  // dd/mm/yyyy
    p.UserFontName = QStringLiteral("Arial");
    return p;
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
        ExpectEveryToolSendsNothing(f, *w);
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
        ExpectEveryToolSendsNothing(f, *w);

        // The next good computation brings figures, title and tools back together.
        kind.computeAsAt(*w, Day);
        EXPECT_TRUE(kind.showsFigures(*w));
        EXPECT_TRUE(kind.title(*w).contains(LongDateText(Day, English))) << kind.title(*w).toStdString();
        f.prompt.Clear();
        EXPECT_TRUE(PrintedTexts(f, *w).join(u'|').contains(LongDateText(Day, English)));
        EXPECT_TRUE(f.prompt.Messages().isEmpty());
    }
}

TEST(StatementWindowAfterOverflow, TheIncomeStatementsRatiosGoWithItsFigures)
{
    StatementWindowFixture f(OverflowOnTheSecondDay());
    auto w = f.Open<Income_Statement>();
    w->DateSearch(0)->SetText(DateText(Day));
    w->DateSearch(1)->SetText(DateText(Day));
    w->DateSearch_Click(1);
    ASSERT_TRUE(w->Ratio(1)->text().contains(QStringLiteral("100.00%"))) << w->Ratio(1)->text().toStdString();
    ASSERT_TRUE(w->Ratio(0)->isVisible());

    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "a picked day" : "Enter");
        w->DateSearch(1)->SetText(DateText(Day + 1));
        if (picked)
            w->DateSearch_Click(1);
        else
            w->Form_Activate2();
        EXPECT_EQ(w->Ratio(1)->text(), QString());
        EXPECT_FALSE(w->Ratio(0)->isVisible());
        // Back to the good period for the next round.
        w->DateSearch(1)->SetText(DateText(Day));
        w->DateSearch_Click(1);
        ASSERT_FALSE(w->Ratio(1)->text().isEmpty());
    }
}

TEST(BalanceSheetLayoutSwitch, AnOverflowInTheOtherLayoutIsShownAndLeavesNoSheetToSend)
{
    StatementWindowFixture f(OverflowInTheAssetsFirstLayout());
    auto w = f.Open<Balance_Sheet>();
    w->ISCalander()->SetText(DateText(Day));
    w->BalanceMainLOAD();
    ASSERT_TRUE(f.prompt.Messages().isEmpty());
    ASSERT_GT(w->Sheet().CurrentAssets.count, 0);

    w->USA()->trigger();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{QStringLiteral("File Error - 6 Please Report Error to Morvane Support")});
    EXPECT_EQ(w->Sheet().CurrentAssets.count, 0);
    EXPECT_EQ(w->Title(), QString());
    EXPECT_FALSE(w->Ratio()->isVisible());
    ExpectEveryToolSendsNothing(f, *w);

    // Back in the working-capital layout there is still nothing to show or send, until a
    // computation brings the sheet and its tools back.
    w->USA()->trigger();
    EXPECT_EQ(w->Title(), QString());
    ExpectEveryToolSendsNothing(f, *w);
    w->BalanceMainLOAD();
    f.prompt.Clear();
    w->RunTool(StatementWindow::CopyTool);
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
    EXPECT_TRUE(f.clipboard.text.contains(QStringLiteral("WORKING CAPITAL")));
}

// How a refusal is typed into a window's date boxes: the trial balance and the balance sheet
// have one box, the income statement two.
struct RefusedDates {
    const char* name;
    const char* start;  // the income statement's start box
    const char* end;    // the one box, or the income statement's end box
    const char* said;
    bool oneBoxToo;     // also a refusal for the windows of one box
};

const RefusedDates Refusals[] = {
    {"no such day", "01/03/2026", "31/02/2026", "End date is not a valid date", true},
    {"empty", "01/03/2026", "", "End date is not a valid date", true},
    {"not whole", "01/03/2026", "12/2026", "End date is not a valid date", true},
    {"start no date", "99/99/2026", "01/03/2026", "Start date is not a valid date", false},
    {"reversed", "05/03/2026", "01/03/2026", "Start date cannot be bigger than end date", false},
};

// Types the refusal into the window's boxes and computes.
void ComputeRefused(StatementWindow& w, const RefusedDates& r)
{
    if (auto* is = dynamic_cast<Income_Statement*>(&w)) {
        is->DateSearch(0)->SetText(QString::fromUtf8(r.start));
        is->DateSearch(1)->SetText(QString::fromUtf8(r.end));
        is->Form_Activate2();
    } else if (auto* tb = dynamic_cast<Trial_Balance*>(&w)) {
        tb->ISCalander()->SetText(QString::fromUtf8(r.end));
        tb->mainLOAD();
    } else if (auto* bs = dynamic_cast<Balance_Sheet*>(&w)) {
        bs->ISCalander()->SetText(QString::fromUtf8(r.end));
        bs->BalanceMainLOAD();
    }
}

TEST(StatementWindowRefusedDates, SayWhyAndLeaveNoFiguresNoTitleAndNothingToSend)
{
    for (const StatementKind& kind : Kinds()) {
        for (const RefusedDates& r : Refusals) {
            const bool twoBoxes = std::string(kind.name) == "income statement";
            if (!twoBoxes && !r.oneBoxToo)
                continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + r.name);
            StatementWindowFixture f;
            auto w = kind.open(f);
            kind.computeAsAt(*w, Day + 9);
            ASSERT_TRUE(kind.showsFigures(*w));
            f.prompt.Clear();

            ComputeRefused(*w, r);
            // A window of one box has no start or end to name.
            const QString said = twoBoxes ? QString::fromUtf8(r.said) : QStringLiteral("Not a valid date");
            EXPECT_EQ(f.prompt.MessageTexts(), QStringList{said});
            EXPECT_FALSE(kind.showsFigures(*w));
            // Neither the refused date, nor 30 December 1899, nor the last good one.
            EXPECT_EQ(kind.title(*w), QString());
            EXPECT_TRUE(w->isEnabled());
            ExpectEveryToolSendsNothing(f, *w);

            kind.computeAsAt(*w, Day + 9);
            EXPECT_TRUE(kind.showsFigures(*w));
        }
    }
}

TEST(StatementWindowRefusedDates, TheIncomeStatementsRatiosGoWithTheRefusal)
{
    for (const RefusedDates& r : Refusals) {
        for (const bool picked : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (picked ? ", a picked day" : ", Enter"));
            StatementWindowFixture f;
            auto w = f.Open<Income_Statement>();
            w->DateSearch(0)->SetText(DateText(Day));
            w->DateSearch(1)->SetText(DateText(Day + 9));
            w->DateSearch_Click(1);
            ASSERT_TRUE(w->Ratio(0)->isVisible());
            ASSERT_FALSE(w->Ratio(1)->text().isEmpty());

            w->DateSearch(0)->SetText(QString::fromUtf8(r.start));
            w->DateSearch(1)->SetText(QString::fromUtf8(r.end));
            if (picked)
                w->DateSearch_Click(1);
            else
                w->Form_Activate2();
            EXPECT_FALSE(w->Ratio(0)->isVisible());
            EXPECT_EQ(w->Ratio(1)->text(), QString());
        }
    }
}

}  // namespace statement_overflow_window_test
