/*
 * Checks BuildTrialBalance on small projects built from text: sub-accounts folded into their main
 * account's row or listed one by one, the as-at day, lines left out by reconcile state, and odd
 * charts. The odd charts are a sub-account placed before or without its main account, free slots,
 * and a duplicated folio. A last case covers sums past the 64-bit range. ExpectRows checks the row
 * count, each row's folio and balance, and the debit total. Debit balances are positive and credit
 * balances negative.
 */
#include "accounting/statements/TrialBalance.h"

#include "StatementFixture.h"
#include "accounting/model/Project.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>

namespace trial_balance_test {

using namespace statements_test;

namespace {

struct Row {
    const char* folio;
    const char* balance;
};

void ExpectRows(const TrialBalance& tb, const std::vector<Row>& rows, const char* debitTotal) {
    ASSERT_EQ(tb.TbCount, static_cast<int32_t>(rows.size()));
    ASSERT_EQ(tb.TbFolios.size(), rows.size());
    // TbBalances holds one entry more than there are rows, and only the row entries are compared.
    ASSERT_EQ(tb.TbBalances.size(), rows.size() + 1);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(tb.TbFolios[k], Amount(rows[k].folio)) << "row " << k;
        EXPECT_EQ(tb.TbBalances[k], Amount(rows[k].balance)) << "row " << k;
    }
    EXPECT_EQ(tb.DebitTotal(), Amount(debitTotal));
}

const std::vector<AccountSpec> CashAndSales = {
    {"1020", "Cash", 0}, {"1020.1", "Till", 0}, {"1020.4", "Petty cash", 0}, {"4000", "Sales", 5}};
const std::vector<LineSpec> SalesIntoCash = {
    {Day, Dr, "1020", "100"}, {Day, Dr, "1020.1", "20"}, {Day, Dr, "1020.4", "5"}, {Day, Cr, "4000", "125"}};

TEST(TrialBalance, SubAccountsFoldedIntoOneRowOrListedEach) {
    const Project project = ProjectOf(CashAndSales, SalesIntoCash);
    // Folded, Cash shows 100 + 20 + 5 = 125 and Sales shows -125, so debits and credits are both
    // 125.
    ExpectRows(BuildTrialBalance(project, {Day, false}), {{"1020", "125"}, {"4000", "-125"}}, "125");
    const TrialBalance listed = BuildTrialBalance(project, {Day, true});
    ExpectRows(listed, {{"1020", "100"}, {"1020.1", "20"}, {"1020.4", "5"}, {"4000", "-125"}}, "125");
    EXPECT_EQ(listed.CreditTotal, Amount("125"));
}

TEST(TrialBalance, AsAtDayCountsAndTheNextDoesNot) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", "10"}, {Day, Cr, "3000", "10"},
                                       {Day + 1, Dr, "1000", "5"}, {Day + 1, Cr, "3000", "5"}});
    struct Case { DateSerial asAt; const char* bank; };
    for (const Case& c : {Case{Day - 1, "0"}, Case{Day, "10"}, Case{Day + 1, "15"}}) {
        SCOPED_TRACE(c.asAt);
        // Capital mirrors the bank as "-" plus the bank text. For the day before, that text is
        // "-0", and it is expected to match a zero balance.
        const std::string capital = "-" + std::string(c.bank);
        ExpectRows(BuildTrialBalance(project, {c.asAt, false}), {{"1000", c.bank}, {"3000", capital.c_str()}}, c.bank);
    }
}

TEST(TrialBalance, ReconcileStateTwoIsLeftOutOneCounts) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", "10", 1}, {Day, Cr, "3000", "10", 1},
                                       {Day, Dr, "1000", "7", 2}, {Day, Cr, "3000", "7", 2}});
    // Only the state-1 pair counts, which gives 10 rather than 10 + 7 = 17.
    ExpectRows(BuildTrialBalance(project, {Day, true}), {{"1000", "10"}, {"3000", "-10"}}, "10");
}

TEST(TrialBalance, AllLinesExcludedGiveZeroRowsAndZeroTotal) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", "10", 2}, {Day, Cr, "3000", "10", 2}});
    const TrialBalance tb = BuildTrialBalance(project, {Day, false});
    // Every account still gets its row, at zero, and both totals are zero.
    ExpectRows(tb, {{"1000", "0"}, {"3000", "0"}}, "0");
    EXPECT_EQ(tb.CreditTotal, Currency());
}

TEST(TrialBalance, SubAccountBeforeItsMainCarriesTheKeysWholeBalanceAtItsPlace) {
    const Project project = ProjectOf({{"1020.1", "Till", 0}, {"4000", "Sales", 5}, {"1020", "Cash", 0}},
                                      {{Day, Dr, "1020", "100"}, {Day, Dr, "1020.1", "20"}, {Day, Cr, "4000", "120"}});
    // The chart lists Till first, so the folded 1020 row takes Till's place at the top and holds
    // 100 + 20 = 120.
    ExpectRows(BuildTrialBalance(project, {Day, false}), {{"1020", "120"}, {"4000", "-120"}}, "120");
}

TEST(TrialBalance, FoldedSubAccountWithoutMainCountsNowhere) {
    const Project project = ProjectOf({{"1500.1001", "Deposit", 0}, {"4000", "Sales", 5}},
                                      {{Day, Dr, "1500.1001", "50"}, {Day, Cr, "4000", "50"}});
    // Folded, the 50 lands on a 1500 row that stays at zero, so the debit total is 0 while Sales
    // holds -50. Listed, the sub-account keeps its own 50.
    ExpectRows(BuildTrialBalance(project, {Day, false}), {{"1500", "0"}, {"4000", "-50"}}, "0");
    ExpectRows(BuildTrialBalance(project, {Day, true}), {{"1500.1001", "50"}, {"4000", "-50"}}, "50");
}

TEST(TrialBalance, FreeSlotsGiveOneRowCollectingLinesWithoutAccount) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"0", "", 0}, {"3000", "Capital", 7}, {"0", "", 0}},
                                      {{Day, Dr, "1000", "10"}, {Day, Cr, "0", "10"}});
    // Both free slots have folio 0 and give a single row, placed at the first of them. It holds
    // the -10 credited to folio 0.
    ExpectRows(BuildTrialBalance(project, {Day, true}), {{"1000", "10"}, {"0", "-10"}, {"3000", "0"}}, "10");
}

TEST(TrialBalance, DuplicateFolioGivesOneRowWithEveryLine) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"1000", "Bank again", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", "10"}, {Day, Cr, "3000", "10"}});
    // The two slots with folio 1000 give one row. The debit is counted once, so the row shows 10,
    // not 20.
    ExpectRows(BuildTrialBalance(project, {Day, true}), {{"1000", "10"}, {"3000", "-10"}}, "10");
}

TEST(TrialBalance, SumsPastTheAmountRangeAreExactOrReportedNeverWrapped) {
    // Debits alone pass the 64-bit range, but the balance fits: the figure is exact.
    const char* big = "900000000000000";
    const Project fits = ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}},
                                   {{Day, Dr, "1000", big}, {Day, Dr, "1000", big}, {Day, Cr, "1000", big},
                                    {Day, Cr, "3000", big}});
    // The bank nets to 900000000000000 + 900000000000000 - 900000000000000 = 900000000000000, and
    // Capital holds the opposite.
    ExpectRows(BuildTrialBalance(fits, {Day, true}), {{"1000", big}, {"3000", "-900000000000000"}}, big);

    // Two debits with no credit leave a balance of 1800000000000000 on the bank alone.
    const Project overflows = ProjectOf({{"1000", "Bank", 0}}, {{Day, Dr, "1000", big}, {Day, Dr, "1000", big}});
    try {
        BuildTrialBalance(overflows, {Day, true});
        FAIL() << "no overflow reported";
    } catch (const RuntimeError& error) {
        // The overflow must arrive as a RuntimeError with the Overflow number and a detail
        // beginning "Overflow". Returning normally fails the test.
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow);
        EXPECT_TRUE(error.Detail().startsWith(QStringLiteral("Overflow")));
    }
}

}  // namespace

}  // namespace trial_balance_test
