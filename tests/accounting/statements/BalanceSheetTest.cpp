/*
 * Tests BuildBalanceSheet on small projects made by ProjectOf. It checks which account types and
 * sides land in which section and with what sign, which journal days count, folding of
 * sub-accounts into their main account, duplicate folios, profit, totals and overflow. Each test
 * passes a sheet date and a flag, where true lists sub-accounts on their own rows and false folds
 * them. Section lists are compared with ExpectList.
 */
#include "accounting/statements/BalanceSheet.h"

#include "StatementFixture.h"
#include "accounting/model/Project.h"
#include "accounting/statements/IncomeStatement.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>

namespace balance_sheet_test {

using namespace statements_test;

namespace {

// Types 0 and 1 go to current assets on a debit and current liabilities on a credit. Type 2 always
// goes to non-current assets, negative on a credit. Type 3 always goes to non-current liabilities,
// negative on a debit. Type 7 goes to capital. Types 4, 5, 6 and 8 give no row.
TEST(BalanceSheet, EachTypeAndSideLandsInItsSection) {
    struct Case {
        uint8_t type;
        uint8_t side;
        // A pointer to member picks the one section expected to hold the row; every other section
        // must be empty.
        const StatementList BalanceSheet::*section;  // nullptr: no row anywhere
        const char* amount;
    };
    const Case cases[] = {
        {0, Dr, &BalanceSheet::CurrentAssets, "250"},        {0, Cr, &BalanceSheet::CurrentLiabilities, "250"},
        {1, Cr, &BalanceSheet::CurrentLiabilities, "250"},   {1, Dr, &BalanceSheet::CurrentAssets, "250"},
        {2, Dr, &BalanceSheet::NonCurrentAssets, "250"},     {2, Cr, &BalanceSheet::NonCurrentAssets, "-250"},
        {3, Cr, &BalanceSheet::NonCurrentLiabilities, "250"}, {3, Dr, &BalanceSheet::NonCurrentLiabilities, "-250"},
        {7, Cr, &BalanceSheet::CapitalAccts, "250"},         {7, Dr, &BalanceSheet::CapitalAccts, "-250"},
        {4, Dr, nullptr, nullptr}, {5, Cr, nullptr, nullptr}, {6, Dr, nullptr, nullptr}, {8, Dr, nullptr, nullptr},
    };
    const StatementList BalanceSheet::*sections[] = {&BalanceSheet::CurrentAssets, &BalanceSheet::CurrentLiabilities,
                                                     &BalanceSheet::NonCurrentAssets, &BalanceSheet::NonCurrentLiabilities,
                                                     &BalanceSheet::CapitalAccts};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " side " << int(c.side));
        // One account of the case's type, moved by a single 250 line on the case's side.
        const Project project = ProjectOf({{"1000", "Tested", c.type}}, {{Day, c.side, "1000", "250"}});
        const BalanceSheet sheet = BuildBalanceSheet(project, {Day, false});
        for (const auto section : sections) {
            if (section == c.section) ExpectList(sheet.*section, {{"Tested", c.amount}});
            else EXPECT_EQ((sheet.*section).count, 0);
        }
    }
}

// The 7 line with a fifth field of 2 is left out at every date checked: Day gives 10 rather than
// 17.
TEST(BalanceSheet, SheetDateCountsAndTheNextDayDoesNot) {
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", "10"}, {Day, Cr, "3000", "10"},
                                       {Day + 1, Dr, "1000", "5"}, {Day + 1, Cr, "3000", "5"},
                                       {Day, Dr, "1000", "7", 2}});
    ExpectList(BuildBalanceSheet(project, {Day, false}).CurrentAssets, {{"Bank", "10"}});
    // 10 + 5 = 15 once the next day is included; the day before gives no row.
    ExpectList(BuildBalanceSheet(project, {Day + 1, false}).CurrentAssets, {{"Bank", "15"}});
    ExpectList(BuildBalanceSheet(project, {Day - 1, false}).CurrentAssets, {});
}

TEST(BalanceSheet, SubAccountsFoldedOrListed) {
    const Project project = ProjectOf({{"1020", "Cash", 0}, {"1020.1", "Till", 0}, {"1020.2", "Float", 0},
                                       {"3000", "Capital", 7}},
                                      {{Day, Dr, "1020", "100"}, {Day, Dr, "1020.1", "20"}, {Day, Dr, "1020.2", "5"},
                                       {Day, Cr, "3000", "125"}});
    // Folded, Cash holds 100 + 20 + 5 = 125; listed, each account has its own row.
    ExpectList(BuildBalanceSheet(project, {Day, false}).CurrentAssets, {{"Cash", "125"}});
    ExpectList(BuildBalanceSheet(project, {Day, true}).CurrentAssets, {{"Cash", "100"}, {"Till", "20"}, {"Float", "5"}});
}

TEST(BalanceSheet, FoldedSubAccountBeforeItsMainShowsTheMainAccountsRow) {
    // The sub-account is of another type than its main account: the row is the main account's.
    const Project project = ProjectOf({{"1020.1", "Till", 2}, {"3000", "Capital", 7}, {"1020", "Cash", 0}},
                                      {{Day, Dr, "1020", "100"}, {Day, Dr, "1020.1", "20"}, {Day, Cr, "3000", "120"}});
    const BalanceSheet folded = BuildBalanceSheet(project, {Day, false});
    // Folded, Till's 20 joins Cash despite its type 2, so CA is 120 and equals capital.
    ExpectList(folded.CurrentAssets, {{"Cash", "120"}});
    ExpectList(folded.NonCurrentAssets, {});
    EXPECT_EQ(folded.CA, folded.CapitalTotal);  // the sheet still balances
    const BalanceSheet listed = BuildBalanceSheet(project, {Day, true});
    ExpectList(listed.NonCurrentAssets, {{"Till", "20"}});
    ExpectList(listed.CurrentAssets, {{"Cash", "100"}});
}

// A sub-account with no main account is dropped when folded but still listed on its own row.
TEST(BalanceSheet, FoldedSubAccountWithoutMainCountsNowhere) {
    const Project project = ProjectOf({{"1020.1", "Till", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1020.1", "20"}, {Day, Cr, "3000", "20"}});
    ExpectList(BuildBalanceSheet(project, {Day, false}).CurrentAssets, {});
    ExpectList(BuildBalanceSheet(project, {Day, true}).CurrentAssets, {{"Till", "20"}});
}

TEST(BalanceSheet, DuplicateFolioAndFreeSlot) {
    const Project project = ProjectOf({{"0", "", 0}, {"1000", "Bank", 0}, {"1000", "Bank again", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", "10"}, {Day, Dr, "0", "4"}, {Day, Cr, "3000", "14"}});
    // The first account with folio 1000 takes its line and "Bank again" gets no row. The
    // empty-named account "0" shows 4, and rows follow chart order.
    ExpectList(BuildBalanceSheet(project, {Day, true}).CurrentAssets, {{"", "4"}, {"Bank", "10"}});
}

// Capital 800 paid in; a sale of 300 and rent of 200 give a profit of 100 by the last day.
const std::vector<AccountSpec> SmallBusiness = {
    {"1000", "Bank", 0}, {"3000", "Capital", 7}, {"4000", "Sales", 5}, {"4000.1", "Sales online", 0},
    {"6000", "Rent", 6}};
// Capital 800 on Day, a 300 sale to the sub-account typed 0 on Day + 1, and 200 rent on Day + 2.
const std::vector<LineSpec> SmallBusinessLines = {
    {Day, Dr, "1000", "800"},         {Day, Cr, "3000", "800"},
    {Day + 1, Dr, "1000", "300"},     {Day + 1, Cr, "4000.1", "300"},
    {Day + 2, Dr, "6000", "200"},     {Day + 2, Cr, "1000", "200"},
};

TEST(BalanceSheet, ProfitRunsFromTheFirstJournalDayFoldedWhateverTheSheetFolds) {
    const Project project = ProjectOf(SmallBusiness, SmallBusinessLines);
    // The online sales sub-account is typed apart, but the profit always folds it into Sales.
    const BalanceSheet folded = BuildBalanceSheet(project, {Day + 2, false});
    const BalanceSheet listed = BuildBalanceSheet(project, {Day + 2, true});
    EXPECT_EQ(folded.NetProfit, Amount("100"));
    EXPECT_EQ(listed.NetProfit, Amount("100"));
    // Up to Day + 1 only the 300 sale counts; the rent comes a day later.
    EXPECT_EQ(BuildBalanceSheet(project, {Day + 1, true}).NetProfit, Amount("300"));
}

TEST(BalanceSheet, SheetBeforeTheFirstJournalDayHasNoProfit) {
    const Project project = ProjectOf(SmallBusiness, SmallBusinessLines);
    // Day - 1 falls before the capital line, so there is no profit and no capital row.
    const BalanceSheet sheet = BuildBalanceSheet(project, {Day - 1, false});
    EXPECT_EQ(sheet.NetProfit, Currency());
    EXPECT_EQ(sheet.CapitalAccts.count, 0);
}

TEST(BalanceSheet, KeepsItsOwnProfitWhateverIsComputedAfterIt) {
    const Project project = ProjectOf(SmallBusiness, SmallBusinessLines);
    const BalanceSheet sheet = BuildBalanceSheet(project, {Day + 2, false});
    const BalanceSheet before = sheet;
    (void)BuildIncomeStatement(project, {Day + 1, Day + 1, false});
    (void)BuildBalanceSheet(project, {Day + 1, false});
    // Building other statements afterwards leaves an already built sheet unchanged.
    EXPECT_EQ(sheet, before);
    EXPECT_EQ(sheet.NetProfit, Amount("100"));
}

TEST(BalanceSheet, Totals) {
    const Project project = ProjectOf(SmallBusiness, SmallBusinessLines);
    const BalanceSheet sheet = BuildBalanceSheet(project, {Day + 2, false});
    // Bank is 800 + 300 - 200 = 900. CL, NCA and NCL sum to zero because the sale is folded into
    // Sales.
    EXPECT_EQ(sheet.CA, Amount("900"));
    EXPECT_EQ(sheet.CapitalTotal, Amount("800"));
    EXPECT_EQ(sheet.CL + sheet.NCA + sheet.NCL, Currency());
}

// Two bank balances of 900,000,000,000,000 give a current-assets total past the Amount range,
// which must throw RuntimeError with Overflow.
TEST(BalanceSheet, SectionTotalPastTheAmountRangeIsReportedNotWrapped) {
    const char* big = "900000000000000";
    const Project project = ProjectOf({{"1000", "Bank", 0}, {"1100", "Safe", 0}, {"3000", "Capital", 7}},
                                      {{Day, Dr, "1000", big}, {Day, Dr, "1100", big}, {Day, Cr, "3000", big},
                                       {Day, Cr, "3000", big}});
    try {
        BuildBalanceSheet(project, {Day, true});
        FAIL() << "no overflow reported";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow);
    }
}

}  // namespace

}  // namespace balance_sheet_test
