/*
 * Checks BuildRunningBalanceLedger on small hand-made journals. Each row carries a journal line
 * index, a debit, a credit and the balance after it, read back through RowsOf. Chart builds the
 * same six accounts for every test, and Ledger ends the range at 31 December. The cases cover
 * splitting a line over its contra lines, the brought-forward row, back-dated entries,
 * sub-accounts, a folio of 0 and the outcomes that build nothing.
 */
#include "accounting/ledgers/RunningBalanceLedger.h"

#include "LedgerFixture.h"

#include <gtest/gtest.h>

namespace running_balance_ledger_test {

namespace {

// Rows as "line debit credit balance", amounts as plain numbers.
QStringList RowsOf(const RunningBalanceLedger& ledger)
{
    QStringList rows;
    // RowLine, RowDebit, RowCredit and RowBalance are parallel, each indexed by row below
    // RowCount.
    for (int32_t r = 0; r < ledger.RowCount; ++r)
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(ledger.RowLine[r])
                    .arg(ledger.RowDebit[r].ToPlainText(), ledger.RowCredit[r].ToPlainText(),
                         ledger.RowBalance[r].ToPlainText());
    return rows;
}

const DateSerial Jan1 = Day(2025, 1, 1);
const DateSerial Dec31 = Day(2025, 12, 31);

// Returns the builder, not a project, so each test can chain its own entries before Build.
JournalBuilder Chart()
{
    JournalBuilder b;
    b.Account(1020, "Bank").Account(1020.1, "Savings").Account(4000, "Sales").Account(2200, "Tax");
    b.Account(6000, "Rent").Account(6100, "Repairs");
    return b;
}

RunningBalanceLedger Ledger(const Project& project, const QString& account, DateSerial start = Jan1,
                            bool broughtForward = false, const ProgramState& state = PointLocale())
{
    return BuildRunningBalanceLedger(project, state, LedgerRequest{start, Dec31, account, broughtForward});
}

TEST(RunningBalanceLedger, RowsSplitEachLineOverItsContraLinesWithTheBalanceAfterEach)
{
    const Project project = Chart()
                                .Entry(Day(2025, 3, 3), {Dr(1020, 100), Cr(4000, 60), Cr(2200, 40)})
                                .Entry(Day(2025, 3, 4), {Dr(6000, 30), Dr(6100, 70), Cr(1020, 100)})
                                .Entry(Day(2025, 3, 5), {Dr(1020, 10), Cr(4000, 10, 2)})
                                .Entry(Day(2025, 3, 6), {Dr(1020, 1, 2), Cr(4000, 1, 2)})
                                .Build();
    const RunningBalanceLedger bank = Ledger(project, "Bank");
    EXPECT_EQ(bank.Outcome, BuildOutcome::Built);
    EXPECT_EQ(RowsOf(bank), (QStringList{"1 60 0 60", "2 40 0 100", "3 0 30 70", "4 0 70 0", "7 10 0 10"}));
    EXPECT_EQ(bank.FolioText, "1020");
}

TEST(RunningBalanceLedger, BroughtForwardIsOneNetRowThatTheBalancesContinue)
{
    const Project project = Chart()
                                .Entry(Day(2025, 1, 5), {Dr(1020, 100), Cr(4000, 100)})
                                .Entry(Day(2025, 1, 6), {Dr(6000, 30), Cr(1020, 30)})
                                .Entry(Day(2025, 2, 5), {Dr(1020, 50), Cr(4000, 50)})
                                .Build();
    EXPECT_EQ(RowsOf(Ledger(project, "Bank", Day(2025, 2, 1), true)),
              (QStringList{"-1 0 0 70", "5 50 0 120"}));
    EXPECT_EQ(RowsOf(Ledger(project, "Bank", Day(2025, 2, 1), false)), (QStringList{"5 50 0 50"}));
    // Nothing in range: the B/F row alone, also when its sum is 0.
    EXPECT_EQ(RowsOf(Ledger(project, "Rent", Day(2025, 2, 1), true)), (QStringList{"-1 0 0 30"}));
    EXPECT_EQ(RowsOf(Ledger(project, "Repairs", Day(2025, 2, 1), true)), (QStringList{"-1 0 0 0"}));
    // With brought forward off and no lines, there is no row at all.
    EXPECT_EQ(Ledger(project, "Repairs", Day(2025, 2, 1), false).RowCount, 0);
}

TEST(RunningBalanceLedger, BackDatedEntryStaysInTheOpeningBalance)
{
    // The second entry is written after the first but dated 10 January.
    const Project project = Chart()
                                .Entry(Day(2025, 3, 1), {Dr(1020, 100), Cr(4000, 100)})
                                .Entry(Day(2025, 1, 10), {Dr(6000, 25), Cr(1020, 25)})
                                .Build();
    EXPECT_EQ(RowsOf(Ledger(project, "Bank", Day(2025, 2, 1), true)), (QStringList{"-1 0 0 -25", "1 100 0 75"}));
}

TEST(RunningBalanceLedger, ListsTheAccountsOwnLinesInEveryLocale)
{
    const Project project = Chart()
                                .Entry(Jan1, {Dr(1020, 5), Cr(4000, 5)})
                                .Entry(Jan1, {Dr(1020.1, 30), Cr(4000, 30)})
                                .Build();
    // Bank does not take in its sub-account Savings here, unlike the Bank journal listing.
    EXPECT_EQ(RowsOf(Ledger(project, "Bank")), (QStringList{"1 5 0 5"}));
    for (const ProgramState& state : {PointLocale(), CommaLocale()}) {
        const RunningBalanceLedger savings = Ledger(project, "Savings", Jan1, false, state);
        EXPECT_EQ(RowsOf(savings), (QStringList{"3 30 0 30"}));
        // The folio comes out the same in both locales; only FolioText follows the separator.
        EXPECT_EQ(savings.AccFolio, Money(1020.1));
    }
    EXPECT_EQ(Ledger(project, "Savings", Jan1, false, CommaLocale()).FolioText, "1020,1");
}

TEST(RunningBalanceLedger, CreditLineAtTheJournalsStartMakesNoRowAndNoError)
{
    const Project project = Chart()
                                .Entry(Jan1, {Cr(1020, 40), Dr(6000, 40)})
                                .Entry(Jan1, {Dr(1020, 15), Cr(4000, 15)})
                                .Build();
    const RunningBalanceLedger bank = Ledger(project, "Bank");
    EXPECT_EQ(bank.Outcome, BuildOutcome::Built);
    EXPECT_EQ(RowsOf(bank), (QStringList{"3 15 0 15"}));
}

TEST(RunningBalanceLedger, NoAccountListsDebitLinesWithoutAnAccountOnly)
{
    const Project project = Chart()
                                .Entry(Jan1, {Dr(0, 8), Cr(4000, 8)})
                                .Entry(Jan1, {Dr(4000, 3), Cr(0, 3)})
                                .Build();
    // An unknown account name resolves to folio 0, whose lines are those written with no account.
    const RunningBalanceLedger none = Ledger(project, "No such account");
    EXPECT_EQ(none.FolioText, "0");
    EXPECT_EQ(RowsOf(none), (QStringList{"1 8 0 8"}));
}

TEST(RunningBalanceLedger, OutcomesThatBuildNothing)
{
    const Project project = Chart().Entry(Jan1, {Dr(1020, 5), Cr(4000, 5)}).Build();
    const RunningBalanceLedger reversed =
        BuildRunningBalanceLedger(project, PointLocale(), LedgerRequest{Dec31, Jan1, "Bank"});
    EXPECT_EQ(reversed.Outcome, BuildOutcome::DatesReversed);
    EXPECT_EQ(reversed.Message, "Start date cannot be bigger than end date");
    // A default ProgramState with AutoCompleteBusy set gives the Busy outcome.
    ProgramState busy;
    busy.AutoCompleteBusy = 1;
    EXPECT_EQ(Ledger(project, "Bank", Jan1, false, busy).Outcome, BuildOutcome::Busy);
}

}  // namespace

}  // namespace running_balance_ledger_test
