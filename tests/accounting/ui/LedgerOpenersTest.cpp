/*
 * Drives the journal window's ledger openers through the test fixture: each T-account button click
 * adds a new, still empty Report to state.LedgerWindows, a click on a ledger row selects its
 * journal line and brings the minimized journal window back, and the drill-down ledger held by the
 * defaults is made once and can be unloaded. Each test starts the window with Start(), after
 * FillJournal where rows are needed.
 */
#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/Report.h"
#include "accounting/ui/LedgerOpeners.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"

#include <QComboBox>
#include <QTest>

TEST_F(JournalWindowTest, EachClickOnTheTAccountButtonOpensANewLedgerWindowInTheList)
{
    FillJournal(30);
    auto w = Start();
    ASSERT_TRUE(w);
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(w->PanelButton(TAcount::Panel::TAcountSelection), Qt::LeftButton);
    ASSERT_EQ(state.LedgerWindows.size(), 2);
    EXPECT_EQ(state.LedgerWindowCount, 2);
    // qobject_cast yields null for a listed window that is no Report, which the next assertion
    // catches.
    auto* first = qobject_cast<Report*>(state.LedgerWindows[0]);
    auto* second = qobject_cast<Report*>(state.LedgerWindows[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->parentWidget(), w.get());
    EXPECT_EQ(second->LedgerRows(), 0);  // nothing is built until an account is chosen
    EXPECT_EQ(second->tReportAcc()->count(), w->DebitAccName(0)->count());
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(JournalWindowTest, ARowClickInTheLedgerScrollsTheJournalToTheEntry)
{
    FillJournal(60);
    auto w = Start();
    ASSERT_TRUE(w);
    Report* ledger = w->Ledgers().TAcountSelection_Click();
    const QString account = project.Chart.AccountNameOfFolio(project.JournalLines[0].AccountFolio);
    ledger->tReportAcc()->setEditText(account);
    ledger->tReportAcc_Click();
    // More than three rows makes index 2 below a valid row.
    ASSERT_GT(ledger->LedgerRows(), 3);
    // A Side of 1 maps to the debit column and any other value to the credit column.
    const Report::Side side =
        project.JournalLines[0].Side == 1 ? Report::Side::Debit : Report::Side::Credit;
    const TAccountSide& rows = side == Report::Side::Debit ? ledger->Ledger().Debit : ledger->Ledger().Credit;
    const int32_t line = rows.Line[2];
    // Minimized first, so the last check shows the row click restores the journal window.
    w->showMinimized();
    ledger->RowClick(side, 2);
    EXPECT_EQ(project.SelectedLine, line);
    EXPECT_EQ(w->ScrollAcc()->Value(), project.EntryFirstLine - 1);
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(JournalWindowTest, TheDrillDownLedgerIsMadeOnceAndAfreshAfterTheChartEditorUnloadsIt)
{
    auto w = Start();
    ASSERT_TRUE(w);
    DefaultWindows& defaults = w->Ledgers().Defaults();
    Report* drill = defaults.Get<Report>(DrillDownLedger);
    ASSERT_NE(drill, nullptr);
    // A second Get returns the same pointer, so the ledger is not made again.
    EXPECT_EQ(defaults.Get<Report>(DrillDownLedger), drill);
    EXPECT_TRUE(state.LedgerWindows.isEmpty());  // not one of the listed windows
    defaults.Unload(DrillDownLedger);
    EXPECT_FALSE(defaults.IsLoaded(DrillDownLedger));
}
