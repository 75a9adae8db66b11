/*
 * Tests the running-balance openers in the journal window. Each click on the panel button adds a
 * new window to the state's running list. The drill-down window is a single default held by the
 * ledgers' defaults, and statements reach it by name. Opening another project, or starting a new
 * one, must close or hide every statement and drill-down window built on the old project, so the
 * next drill-down is built from the new chart.
 */
#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/statements/windows/Balance_Sheet.h"
#include "accounting/ui/StatementOpeners.h"
#include "accounting/ui/LedgerOpeners.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"

#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QTest>

TEST_F(JournalWindowTest, EachClickOnTheRunningBalanceButtonOpensANewWindowInItsList)
{
    FillJournal(30);
    auto w = Start();
    ASSERT_TRUE(w);
    // The ledger count is set apart from the running count, which must still end at 2, so the two
    // lists are counted separately.
    state.LedgerWindowCount = 5;
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(w->PanelButton(TAcount::Panel::RunningBselect), Qt::LeftButton);
    ASSERT_EQ(state.RunningWindows.size(), 2);
    EXPECT_EQ(state.RunningWindowCount, 2);
    auto* first = qobject_cast<Running_Balance*>(state.RunningWindows[0]);
    auto* second = qobject_cast<Running_Balance*>(state.RunningWindows[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->parentWidget(), w.get());
    EXPECT_FALSE(second->HasRows());  // nothing is built until an account is chosen
    // A new window's account list holds as many items as the journal's debit-account list.
    EXPECT_EQ(second->tReportAcc()->count(), w->DebitAccName(0)->count());
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(JournalWindowTest, TheDrillDownRunningBalanceBuildsTheAccountUpToTheStatementDate)
{
    FillJournal(60);
    auto w = Start();
    ASSERT_TRUE(w);
    DefaultWindows& defaults = w->Ledgers().Defaults();
    auto* drill = defaults.Get<Running_Balance>(DrillDownRunningBalance);
    ASSERT_NE(drill, nullptr);
    // A second Get returns the same window, and that window is never added to the running list.
    EXPECT_EQ(defaults.Get<Running_Balance>(DrillDownRunningBalance), drill);
    EXPECT_TRUE(state.RunningWindows.isEmpty());
    const QString account = project.Chart.AccountNameOfFolio(project.JournalLines[0].AccountFolio);
    // The end date passed is read from the drill-down window's own second date box.
    const DateSerial end = drill->DateSearch(1)->Day();
    // The statements reach it by name, as they do not know the class.
    ASSERT_TRUE(QMetaObject::invokeMethod(drill, "DrillDown", Q_ARG(int, end), Q_ARG(QString, account)));
    ASSERT_GT(drill->Ledger().RowCount, 0);
    EXPECT_EQ(drill->tReportAcc()->currentText(), account);

    // A click on a highlighted row brings the journal to that entry's first line.
    drill->show();
    // The point must land on a built row for a hover line to be set; the assert stops the test if
    // it does not.
    drill->SurfaceMouseMove(QPoint(200, 75));
    ASSERT_GE(drill->HoverLine(), 0);
    drill->SurfaceMouseUp();
    // The scroll position is clamped to its maximum, so an entry near the journal's end scrolls
    // only as far as the bar allows.
    EXPECT_EQ(w->ScrollAcc()->Value(), std::min(project.EntryFirstLine, w->ScrollAcc()->ValueMax()));
}

TEST_F(JournalWindowTest, AnotherProjectClosesEveryLedgerAndStatementThatShowsTheOldOne)
{
    const QString other = SaveProjectWithZebraAccount("other.cvn");
    FillJournal(60);
    auto w = Start();
    ASSERT_TRUE(w);
    DefaultWindows& defaults = w->Ledgers().Defaults();
    const QString account = project.Chart.AccountNameOfFolio(project.JournalLines[0].AccountFolio);

    // A QPointer turns null when its window is deleted, so each check below covers windows that
    // were destroyed as well as windows that were hidden.
    struct OldWindows {
        QPointer<QWidget> sheet, trial, income, runningDrill, ledgerDrill;
    };
    auto openOldWindows = [&] {
        OldWindows old;
        old.sheet = w->Statements().Balance_Button_Click();
        old.trial = w->Statements().Trial_Button_Click();
        old.income = w->Statements().Income_Button_Click();
        auto* drill = defaults.Get<Running_Balance>(DrillDownRunningBalance);
        EXPECT_TRUE(QMetaObject::invokeMethod(drill, "DrillDown", Q_ARG(int, drill->DateSearch(1)->Day()),
                                              Q_ARG(QString, account)));
        drill->show();
        old.runningDrill = drill;
        old.ledgerDrill = defaults.Window(DrillDownLedger);
        old.ledgerDrill->show();
        return old;
    };
    auto expectAllGone = [&](const OldWindows& old, const char* after) {
        // Deferred deletes run first, so windows closed with deleteLater are gone before the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& window : {old.sheet, old.trial, old.income, old.runningDrill, old.ledgerDrill})
            EXPECT_TRUE(window.isNull() || !window->isVisible()) << after;
        EXPECT_FALSE(defaults.IsLoaded(DrillDownRunningBalance)) << after;
        EXPECT_FALSE(defaults.IsLoaded(DrillDownLedger)) << after;
        EXPECT_EQ(w->Statements().TrialBalance(), nullptr) << after;
    };

    const OldWindows beforeOpen = openOldWindows();
    ASSERT_GT(qobject_cast<Running_Balance*>(beforeOpen.runningDrill.data())->Ledger().RowCount, 0);
    state.ChosenFileName = other;
    // LoadDATA(1) opens the file named in ChosenFileName without the dialog; the assert on
    // LastLine confirms the other project was read.
    w->LoadDATA(1);
    ASSERT_EQ(project.LastLine, 9);
    expectAllGone(beforeOpen, "open");
    // The next drill-down is made from the project now open.
    auto* fresh = defaults.Get<Running_Balance>(DrillDownRunningBalance);
    ASSERT_NE(fresh, nullptr);
    // The new default drill-down lists an account that only the other project has.
    EXPECT_GE(fresh->tReportAcc()->findText(QStringLiteral("Zebra Account")), 0);

    const OldWindows beforeNew = openOldWindows();
    w->NewJEntries_Click();
    expectAllGone(beforeNew, "new project");
}
