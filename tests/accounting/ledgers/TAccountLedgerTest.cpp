/*
 * Checks how BuildTAccountLedger turns journal entries into a two-sided T-account. Each side holds
 * parallel Date, Text, Amount and Line columns. Each row names a contra account and carries its
 * share of the line, and the lighter side closes with a "Balance c/d" row. Chart() and
 * JournalBuilder build the projects, and Ledger() asks for one account over a date range. The
 * cases cover brought-forward rows, excluded and audit lines, sub-account rollup and naming,
 * locale folios, scans that stay within one entry, exact splits at fifteen-digit amounts, and
 * outcomes that stop early.
 */
#include "accounting/ledgers/TAccountLedger.h"

#include "LedgerFixture.h"

#include <gtest/gtest.h>

namespace t_account_ledger_test {

namespace {

// A side as "text amount @line" rows, amounts as plain numbers.
QStringList RowsOf(const TAccountSide& side)
{
    // Flattening a side to one string per row lets a whole side compare as a single list. The @
    // number is the Line column: the index of the ledger account's own journal line, or of the
    // last journal line for a c/d row.
    QStringList rows;
    for (int32_t r = 0; r < side.Count(); ++r)
        rows << QStringLiteral("%1 %2 @%3").arg(side.Text[r], side.Amount[r].ToPlainText()).arg(side.Line[r]);
    return rows;
}

JournalBuilder Chart()
{
    JournalBuilder b;
    // The order of the Account calls fixes each account's index in the chart. Later, index 5
    // ("Bank Accounts", folio 1020) is refolioed.
    b.Account(1000, "Cash").Account(4000, "Sales").Account(2200, "Tax").Account(6000, "Rent");
    // Folios 1020.1 and 1020.2 act as sub-accounts of 1020, as the sub-account test below shows.
    b.Account(6100, "Repairs").Account(1020, "Bank Accounts").Account(1020.1, "Savings Account");
    b.Account(1020.2, "Payroll Checking Account");
    return b;
}

TAccountLedger Ledger(const Project& project, const QString& account, DateSerial start, DateSerial end,
                      const ProgramState& state = PointLocale())
{
    // Only the name and the dates are set, so every other request flag keeps its default.
    LedgerRequest request;
    request.AccountName = account;
    request.StartDate = start;
    request.EndDate = end;
    return BuildTAccountLedger(project, state, request);
}

const DateSerial Jan1 = Day(2025, 1, 1);
const DateSerial Dec31 = Day(2025, 12, 31);

TEST(TAccountLedger, WorkedExamplesNameTheContraAccountsWithTheirShares)
{
    const Project project = Chart()
                                .Entry(Day(2025, 3, 3), {Dr(1000, 100), Cr(4000, 60), Cr(2200, 40)})
                                .Entry(Day(2025, 3, 4), {Dr(6000, 30), Dr(6100, 70), Cr(1020, 100)})
                                .Build();
    struct Case {
        const char* account;
        QStringList debit;
        QStringList credit;
    } cases[] = {
        {"Cash", {"Sales 60 @0", "Tax 40 @0"}, {"Balance c/d 100 @5"}},
        {"Sales", {"Balance c/d 60 @5"}, {"Cash 60 @1"}},
        {"Tax", {"Balance c/d 40 @5"}, {"Cash 40 @2"}},
        {"Bank Accounts", {"Balance c/d 100 @5"}, {"Rent 30 @5", "Repairs 70 @5"}},
        {"Rent", {"Bank Accounts 30 @3"}, {"Balance c/d 30 @5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        const TAccountLedger ledger = Ledger(project, c.account, Jan1, Dec31);
        EXPECT_EQ(ledger.Outcome, BuildOutcome::Built);
        EXPECT_EQ(RowsOf(ledger.Debit), c.debit);
        EXPECT_EQ(RowsOf(ledger.Credit), c.credit);
    }

    const TAccountLedger cash = Ledger(project, "Cash", Jan1, Dec31);
    // Both Cash rows take the date of their entry.
    EXPECT_EQ(cash.Debit.Date, (std::vector<DateSerial>{Day(2025, 3, 3), Day(2025, 3, 3)}));
    EXPECT_EQ(cash.Debit.Total, Money(100));
    // The side Total leaves out the c/d row. Credit is 0 here, while its total text still reads
    // 100.00.
    EXPECT_EQ(cash.Credit.Total, Money(0));
    // Debit has 2 rows and credit has 1; LedgerRows follows the longer side.
    EXPECT_EQ(cash.LedgerRows, 2);
    EXPECT_EQ(cash.DebitTotalText, "Total          100.00");
    EXPECT_EQ(cash.CreditTotalText, "Total          100.00");
    // Cash is heavier on the debit side, so only debit gets a brought-down text. Sales, heavier on
    // credit, gets its text on the credit side instead.
    EXPECT_EQ(cash.DebitBroughtDownText, "Balance b/d           100.00");
    EXPECT_EQ(cash.CreditBroughtDownText, "");
    EXPECT_EQ(cash.FolioText, "1000");

    const TAccountLedger rent = Ledger(project, "Rent", Jan1, Dec31);
    EXPECT_EQ(rent.CreditBroughtDownText, "");
    EXPECT_EQ(Ledger(project, "Sales", Jan1, Dec31).CreditBroughtDownText, "Balance b/d           60.00");
}

TEST(TAccountLedger, BroughtForwardOpensBothSidesWithTheGrossSumsBeforeTheStart)
{
    const Project project = Chart()
                                .Entry(Day(2025, 1, 5), {Dr(1000, 100), Cr(4000, 100)})
                                .Entry(Day(2025, 2, 5), {Dr(1000, 50), Cr(4000, 50)})
                                .Build();
    // The fourth aggregate field turns BroughtForward on, with a start date of Feb 1.
    LedgerRequest request{Day(2025, 2, 1), Dec31, "Cash", true};
    const TAccountLedger cash = BuildTAccountLedger(project, PointLocale(), request);
    EXPECT_TRUE(cash.HasBroughtForward);
    // The Jan 5 debit of 100 opens the debit side as "Balance B/F". Nothing was credited before
    // Feb 1, so credit opens with a blank-named zero row. Both opening rows are dated at the
    // start.
    EXPECT_EQ(RowsOf(cash.Debit), (QStringList{"Balance B/F 100 @0", "Sales 50 @2"}));
    EXPECT_EQ(RowsOf(cash.Credit), (QStringList{"    0 @0", "Balance c/d 150 @3"}));
    EXPECT_EQ(cash.Debit.Date[0], Day(2025, 2, 1));
    EXPECT_EQ(cash.Credit.Date[0], Day(2025, 2, 1));
    // The total includes the B/F 100 plus the 50 in the period.
    EXPECT_EQ(cash.Debit.Total, Money(150));

    // Without B/F the earlier lines are ignored entirely.
    request.BroughtForward = false;
    const TAccountLedger plain = BuildTAccountLedger(project, PointLocale(), request);
    EXPECT_FALSE(plain.HasBroughtForward);
    EXPECT_EQ(RowsOf(plain.Debit), (QStringList{"Sales 50 @2"}));
    EXPECT_EQ(plain.Debit.Total, Money(50));
}

TEST(TAccountLedger, EqualTotalsCarryNothingDown)
{
    const Project project = Chart()
                                .Entry(Day(2025, 1, 5), {Dr(1000, 100), Cr(4000, 100)})
                                .Entry(Day(2025, 1, 6), {Dr(6000, 100), Cr(1000, 100)})
                                .Build();
    // Debits of 100 equal credits of 100, so neither side gets a c/d row or a brought-down text,
    // and each side has one row.
    const TAccountLedger cash = Ledger(project, "Cash", Jan1, Dec31);
    EXPECT_EQ(RowsOf(cash.Debit), (QStringList{"Sales 100 @0"}));
    EXPECT_EQ(RowsOf(cash.Credit), (QStringList{"Rent 100 @3"}));
    EXPECT_FALSE(cash.Debit.HasCarriedDown);
    EXPECT_FALSE(cash.Credit.HasCarriedDown);
    EXPECT_EQ(cash.DebitBroughtDownText, "");
    EXPECT_EQ(cash.CreditBroughtDownText, "");
    EXPECT_EQ(cash.DebitTotalText, cash.CreditTotalText);
    EXPECT_EQ(cash.LedgerRows, 1);
}

TEST(TAccountLedger, ExcludedLinesNeverCountAndAuditCountsOnlyUnreconciledOnes)
{
    // The third argument sets each line's status. Line status 2 is left out in both modes.
    const Project project = Chart()
                                .Entry(Jan1, {Dr(1000, 10, 0), Cr(4000, 10, 0)})
                                .Entry(Jan1, {Dr(1000, 20, 1), Cr(4000, 20, 1)})
                                .Entry(Jan1, {Dr(1000, 40, 2), Cr(4000, 40, 2)})
                                .Build();
    LedgerRequest request{Jan1, Dec31, "Cash"};
    // Without audit, statuses 0 and 1 count: 10 + 20 = 30.
    EXPECT_EQ(BuildTAccountLedger(project, PointLocale(), request).Debit.Total, Money(30));
    request.Audit = true;
    // With Audit on, only the status-0 line counts, giving 10.
    EXPECT_EQ(BuildTAccountLedger(project, PointLocale(), request).Debit.Total, Money(10));
}

TEST(TAccountLedger, MainAccountCollectsItsSubAccountsAndNamesThemAfterItself)
{
    const Project project = Chart()
                                .Entry(Jan1, {Dr(1020.2, 70), Cr(4000, 70)})
                                .Entry(Jan1, {Dr(1020.1, 30), Cr(4000, 30)})
                                .Entry(Jan1, {Dr(4000, 10), Cr(1020, 10)})
                                .Build();
    const TAccountLedger bank = Ledger(project, "Bank Accounts", Jan1, Dec31);
    // The main account takes in both sub-account debits and its own credit. 70 + 30 - 10 leaves
    // c/d 90 on credit.
    EXPECT_EQ(RowsOf(bank.Debit), (QStringList{"Sales 70 @0", "Sales 30 @2"}));
    EXPECT_EQ(RowsOf(bank.Credit), (QStringList{"Sales 10 @5", "Balance c/d 90 @5"}));
    EXPECT_EQ(bank.Debit.Total, Money(100));

    const TAccountLedger savings = Ledger(project, "Savings Account", Jan1, Dec31);
    // A sub-account ledger holds only its own lines. The main account's credit of 10 does not
    // appear here.
    EXPECT_EQ(RowsOf(savings.Debit), (QStringList{"Sales 30 @2"}));
    EXPECT_EQ(savings.Credit.Count(), 1);  // the c/d row only

    LedgerRequest request{Jan1, Dec31, "Sales"};
    EXPECT_EQ(RowsOf(BuildTAccountLedger(project, PointLocale(), request).Credit),
              (QStringList{"Bank Accounts 70 @1", "Bank Accounts 30 @3"}));
    request.ShowSubAccounts = true;
    // With ShowSubAccounts on, contra rows use each sub-account's own name instead of its main
    // account's name.
    EXPECT_EQ(RowsOf(BuildTAccountLedger(project, PointLocale(), request).Credit),
              (QStringList{"Payroll Checking Account 70 @1", "Savings Account 30 @3"}));

    // A sub-account whose main account is not in the chart is named "".
    Project withoutMain = project;
    // This is "Bank Accounts" by Chart's order. Moving it to 1030 leaves 1020.1 and 1020.2 with no
    // main account.
    withoutMain.Chart.SetAccountFolio(5, Money(1030));
    request.ShowSubAccounts = false;
    EXPECT_EQ(RowsOf(BuildTAccountLedger(withoutMain, PointLocale(), request).Credit),
              (QStringList{" 70 @1", " 30 @3"}));
}

TEST(TAccountLedger, SubAccountLedgerIsTheSameInADecimalCommaLocale)
{
    Project project = Chart()
                          .Entry(Jan1, {Dr(1020, 5), Cr(4000, 5)})
                          .Entry(Jan1, {Dr(1020.1, 30), Cr(4000, 30)})
                          .Entry(Jan1, {Dr(1020.2, 70), Cr(4000, 70)})
                          .Build();
    const TAccountLedger savings = Ledger(project, "Savings Account", Jan1, Dec31, CommaLocale());
    EXPECT_EQ(RowsOf(savings.Debit), (QStringList{"Sales 30 @2"}));
    // The folio separator follows the comma locale.
    EXPECT_EQ(savings.FolioText, "1020,1");
    EXPECT_EQ(savings.DebitBroughtDownText, "Balance b/d           30,00");
    project.DashFolios = -1;
    // A DashFolios value of -1 writes the folio with a dash instead.
    EXPECT_EQ(Ledger(project, "Savings Account", Jan1, Dec31, CommaLocale()).FolioText, "1020-1");
}

TEST(TAccountLedger, BackDatedEntryStaysInTheOpeningBalance)
{
    // Line 0 is dated after the start; the entry appended later is back-dated before it.
    const Project project = Chart()
                                .Entry(Day(2025, 3, 1), {Dr(1000, 100), Cr(4000, 100)})
                                .Entry(Day(2025, 1, 10), {Dr(6000, 25), Cr(1000, 25)})
                                .Build();
    const LedgerRequest request{Day(2025, 2, 1), Dec31, "Cash", true};
    const TAccountLedger cash = BuildTAccountLedger(project, PointLocale(), request);
    EXPECT_TRUE(cash.HasBroughtForward);
    EXPECT_EQ(RowsOf(cash.Debit), (QStringList{"    0 @0", "Sales 100 @0"}));
    EXPECT_EQ(RowsOf(cash.Credit), (QStringList{"Balance B/F 25 @0", "Balance c/d 75 @3"}));
    // Debit shows 0 + 100 and credit shows 25 + c/d 75, so the shown totals agree at 100.
    EXPECT_EQ(cash.Debit.ShownTotal(), cash.Credit.ShownTotal());

    // With nothing before the start and a journal that begins after it, there is no B/F row.
    const LedgerRequest early{Day(2025, 1, 1), Dec31, "Cash", true};
    // Even though BroughtForward is requested, no line predates Jan 1, so no B/F row is made.
    EXPECT_FALSE(BuildTAccountLedger(project, PointLocale(), early).HasBroughtForward);
}

TEST(TAccountLedger, ScansStayInsideTheLinesOwnEntry)
{
    // The first entry lists its debit line last; the next entry must not be read for it.
    const Project project = Chart()
                                .Entry(Jan1, {Cr(4000, 100), Dr(1000, 100)})
                                .Entry(Jan1, {Dr(6000, 5), Cr(1020, 5)})
                                .Entry(Jan1, {Cr(1000, 7), Dr(6100, 7)})
                                .Build();
    const TAccountLedger cash = Ledger(project, "Cash", Jan1, Dec31);
    EXPECT_EQ(RowsOf(cash.Debit), (QStringList{"Sales 100 @1"}));
    // A credit line at the start of its entry has no debit line before it: no row.
    EXPECT_EQ(RowsOf(cash.Credit), (QStringList{"Balance c/d 100 @5"}));
    EXPECT_EQ(cash.Outcome, BuildOutcome::Built);
}

TEST(TAccountLedger, SharesComeOnlyFromCountedContraLinesAndAddUpExactly)
{
    const Project project = Chart()
                                .Entry(Jan1, {Dr(1000, 100), Cr(4000, 1), Cr(2200, 1), Cr(6000, 1)})
                                .Entry(Jan1, {Dr(1000, 50), Cr(4000, 30), Cr(0, 0), Cr(2200, 20)})
                                .Entry(Jan1, {Dr(1000, 9), Cr(0, 9)})
                                .Build();
    const TAccountLedger cash = Ledger(project, "Cash", Jan1, Dec31);
    EXPECT_EQ(RowsOf(cash.Debit), (QStringList{"Sales 33.3333 @0", "Tax 33.3333 @0", "Rent 33.3334 @0",
                                               "Sales 30 @4", "Tax 20 @4", " 0 @8"}));
    EXPECT_EQ(cash.Debit.Total, Money(150));
}

// Amounts near the top of the range: a line equal to its contra lines' sum gives each contra
// its own amount to the ten-thousandth, and an uneven split leaves its residue on the last row.
TEST(TAccountLedger, SharesStayExactAtFifteenDigitAmounts)
{
    const struct {
        const char* credit;      // the one Sales line
        const char* debits[3];   // its contra lines, "" for none
        QStringList rows;        // Sales' credit rows
    } cases[] = {
        {"187654321098765.43", {"87654321098765.43", "100000000000000", ""},
         {"Cash 87654321098765.43 @3", "Rent 100000000000000 @3"}},
        {"100000000000000.01", {"100000000000000.01", "", ""}, {"Cash 100000000000000.01 @3"}},
        {"100000000000000", {"1", "2", ""}, {"Cash 33333333333333.3333 @3", "Rent 66666666666666.6667 @3"}},
        {"99999999999999.99", {"33333333333333.33", "33333333333333.33", "33333333333333.33"},
         {"Cash 33333333333333.33 @3", "Rent 33333333333333.33 @3", "Tax 33333333333333.33 @3"}},
        {"10", {"0.0001", "0.0001", "0.0001"}, {"Cash 3.3333 @3", "Rent 3.3333 @3", "Tax 3.3334 @3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.credit);
        // Unused contra places have no account and do not count.
        Project project = Chart().Entry(Jan1, {Dr(1000, 1), Dr(6000, 1), Dr(2200, 1), Cr(4000, 1)}).Build();
        for (size_t k = 0; k < 3; ++k) {
            JournalLine& line = project.JournalLines[k];
            line.Amount = *c.debits[k] ? *Currency::Parse(QString::fromLatin1(c.debits[k])) : Currency();
            // Clearing the folio as well as the amount leaves no account on that place.
            if (!*c.debits[k])
                line.AccountFolio = Currency();
        }
        project.JournalLines[3].Amount = *Currency::Parse(QString::fromLatin1(c.credit));
        EXPECT_EQ(RowsOf(Ledger(project, "Sales", Jan1, Dec31).Credit).mid(0, c.rows.size()), c.rows);
    }
}

TEST(TAccountLedger, OutcomesThatBuildNothingOrStopPartWay)
{
    // The two debits sum to 1,800,000,000,000,000, a sixteen-digit total.
    const Project project = Chart()
                                .Entry(Jan1, {Dr(1000, 900000000000000.0), Cr(4000, 900000000000000.0)})
                                .Entry(Jan1, {Dr(1000, 900000000000000.0), Cr(4000, 900000000000000.0)})
                                .Build();
    // The end date is before the start date, which is rejected with a message.
    const TAccountLedger reversed = Ledger(project, "Cash", Dec31, Jan1);
    EXPECT_EQ(reversed.Outcome, BuildOutcome::DatesReversed);
    EXPECT_EQ(reversed.Message, "Start date cannot be bigger than end date");
    EXPECT_EQ(Ledger(project, "Sales", Jan1, Jan1).Outcome, BuildOutcome::ProcessingError);
    EXPECT_EQ(Ledger(project, "Sales", Jan1, Jan1).Message, "Stopping due to Processing error");

    ProgramState busy = PointLocale();
    // Any nonzero busy flag makes the build return Busy with no message and no rows.
    busy.AutoCompleteBusy = 1;
    const TAccountLedger ignored = Ledger(project, "Cash", Jan1, Dec31, busy);
    EXPECT_EQ(ignored.Outcome, BuildOutcome::Busy);
    EXPECT_EQ(ignored.Message, "");
    EXPECT_EQ(ignored.LedgerRows, 0);
}

}  // namespace

}  // namespace t_account_ledger_test
