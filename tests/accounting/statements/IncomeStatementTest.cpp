/*
 * Tests BuildIncomeStatement and ProfitOfPeriod on a chart with one account of each type. It
 * checks which types become revenue, cost of goods and expense rows, folding of sub-accounts,
 * inclusive period ends, and refusal of a period that runs backwards. It also checks how duplicate
 * folios and lines with no side are counted. Each period is passed as start, end and a flag that
 * lists sub-accounts on their own rows.
 */
#include "accounting/statements/IncomeStatement.h"

#include "StatementFixture.h"
#include "accounting/model/Project.h"
#include "accounting/statements/PeriodProfit.h"

#include <gtest/gtest.h>

namespace income_statement_test {

using namespace statements_test;

namespace {

// One account of every type, each moved by a single sale or purchase against the bank.
const std::vector<AccountSpec> TradingChart = {
    {"1000", "Bank", 0},          {"2000", "Creditors", 1}, {"1500", "Van", 2},
    {"2500", "Loan", 3},          {"5000", "Purchases", 4}, {"4000", "Sales", 5},
    {"6000", "Rent", 6},          {"3000", "Capital", 7},   {"9000", "Suspense", 8},
    {"5000.0001", "Freight", 4},  {"5000.0002", "Duty", 4}, {"4100", "Refunds", 5},
};

const std::vector<LineSpec> TradingLines = {
    {Day, Cr, "4000", "1000"},       {Day, Dr, "1000", "1000"},
    {Day, Dr, "5000", "300"},        {Day, Cr, "1000", "300"},
    {Day + 1, Dr, "5000.0001", "40"}, {Day + 1, Cr, "1000", "40"},
    {Day + 1, Dr, "5000.0002", "10"}, {Day + 1, Cr, "1000", "10"},
    {Day + 2, Dr, "6000", "200"},    {Day + 2, Cr, "1000", "200"},
    {Day + 2, Dr, "4100", "30"},     {Day + 2, Cr, "1000", "30"},   // a refund: revenue below zero
    {Day + 2, Dr, "1500", "900"},    {Day + 2, Cr, "2500", "900"},
    {Day + 2, Dr, "9000", "5"},      {Day + 2, Cr, "3000", "5"},
    {Day + 3, Dr, "6000", "999", 2}, {Day + 3, Cr, "1000", "999", 2},
};

// Revenue is 1000 - 30 = 970 and cost of goods 300 + 40 + 10 = 350. Gross profit is 970 - 350 =
// 620 and net profit 620 - 200 = 420. The 999 lines with a fifth field of 2 leave Rent at 200.
TEST(IncomeStatement, FoldedListsTotalsAndResults) {
    const Project project = ProjectOf(TradingChart, TradingLines);
    const IncomeStatement statement = BuildIncomeStatement(project, {Day, Day + 3, false});
    EXPECT_FALSE(statement.IsRefused());
    ExpectList(statement.RevenueAccts, {{"Sales", "1000"}, {"Refunds", "-30"}});
    ExpectList(statement.CogsAccts, {{"Purchases", "350"}});
    ExpectList(statement.ExpenseAccts, {{"Rent", "200"}});
    EXPECT_EQ(statement.RevenueTotal, Amount("970"));
    EXPECT_EQ(statement.CogsTotal, Amount("350"));
    EXPECT_EQ(statement.ExpenseTotal, Amount("200"));
    EXPECT_EQ(statement.GrossProfit, Amount("620"));
    EXPECT_EQ(statement.NetProfit, Amount("420"));
    EXPECT_EQ(ProfitOfPeriod(project, {Day, Day + 3, false}), Amount("420"));
}

TEST(IncomeStatement, SubAccountsListedOnTheirOwnRows) {
    const Project project = ProjectOf(TradingChart, TradingLines);
    const IncomeStatement statement = BuildIncomeStatement(project, {Day, Day + 3, true});
    // Listed, Purchases keeps only its own 300, while the net profit stays 420.
    ExpectList(statement.CogsAccts, {{"Purchases", "300"}, {"Freight", "40"}, {"Duty", "10"}});
    EXPECT_EQ(statement.NetProfit, Amount("420"));
}

TEST(IncomeStatement, PeriodEndsAreIncluded) {
    const Project project = ProjectOf(TradingChart, TradingLines);
    struct Case { DateSerial start, end; const char* cogs; const char* profit; };
    // Day + 1 alone gives costs of 40 + 10 = 50 and a profit of -50. Day alone gives 1000 - 300 =
    // 700. Day + 1 to Day + 2 gives -50 - 200 - 30 = -280. From Day + 3 nothing counts.
    for (const Case& c : {Case{Day + 1, Day + 1, "50", "-50"}, Case{Day, Day, "300", "700"},
                          Case{Day + 1, Day + 2, "50", "-280"}, Case{Day + 3, Day + 9, nullptr, "0"}}) {
        SCOPED_TRACE(c.start - Day);
        const IncomeStatement statement = BuildIncomeStatement(project, {c.start, c.end, false});
        if (c.cogs) ExpectList(statement.CogsAccts, {{"Purchases", c.cogs}});
        else ExpectList(statement.CogsAccts, {});
        EXPECT_EQ(statement.NetProfit, Amount(c.profit));
    }
}

TEST(IncomeStatement, EmptyPeriodListsNothing) {
    const Project project = ProjectOf(TradingChart, TradingLines);
    // With no lines in the period, the lists are empty, the profit is zero and the statement is
    // not refused.
    const IncomeStatement statement = BuildIncomeStatement(project, {Day + 10, Day + 20, false});
    EXPECT_EQ(statement.RevenueAccts.count + statement.CogsAccts.count + statement.ExpenseAccts.count, 0);
    EXPECT_EQ(statement.NetProfit, Currency());
    EXPECT_FALSE(statement.IsRefused());
}

TEST(IncomeStatement, EndBeforeStartIsRefusedWithItsMessage) {
    const Project project = ProjectOf(TradingChart, TradingLines);
    // A start after the end sets the refusal text, leaves the lists empty, and makes
    // ProfitOfPeriod zero as well.
    const IncomeStatement statement = BuildIncomeStatement(project, {Day + 1, Day, false});
    EXPECT_EQ(statement.Refusal, QStringLiteral("Start date cannot be bigger than end date"));
    EXPECT_EQ(statement.RevenueAccts.count, 0);
    EXPECT_EQ(statement.NetProfit, Currency());
    EXPECT_EQ(ProfitOfPeriod(project, {Day + 1, Day, false}), Currency());
}

TEST(IncomeStatement, FoldedSubAccountsWithoutMainAreIgnored) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"5000.0001", "Freight", 4}, {"5000.0002", "Duty", 4}},
                                      {{Day, Dr, "5000.0001", "40"}, {Day, Dr, "5000.0002", "10"}, {Day, Cr, "1000", "50"}});
    // Folded, sub-accounts without a main account give no row; listed, each shows on its own.
    EXPECT_EQ(BuildIncomeStatement(project, {Day, Day, false}).CogsAccts.count, 0);
    ExpectList(BuildIncomeStatement(project, {Day, Day, true}).CogsAccts, {{"Freight", "40"}, {"Duty", "10"}});
}

TEST(IncomeStatement, DuplicateFolioFirstAccountTakesEveryLine) {
    const Project project = ProjectOf({{"4000", "Sales", 5}, {"4000", "Sales again", 5}},
                                      {{Day, Cr, "4000", "70"}, {Day, Cr, "4000", "30"}});
    // Both lines, 70 + 30 = 100, go to the first Sales account; "Sales again" gets no row.
    ExpectList(BuildIncomeStatement(project, {Day, Day, true}).RevenueAccts, {{"Sales", "100"}});
}

TEST(IncomeStatement, SideOtherThanDebitCountsAsCredit) {
    // A line with LineSide::None adds 70 to revenue as a credit would.
    const Project project = ProjectOf({{"4000", "Sales", 5}}, {{Day, LineSide::None, "4000", "70"}});
    ExpectList(BuildIncomeStatement(project, {Day, Day, true}).RevenueAccts, {{"Sales", "70"}});
}

}  // namespace

}  // namespace income_statement_test
