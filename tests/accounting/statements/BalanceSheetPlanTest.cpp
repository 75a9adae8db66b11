/*
 * Tests BalanceSheetLines, which turns a BalanceSheet into an ordered list of SheetLines under
 * either layout, and ReturnOnEquity. ListOf and SheetOf build sheets by hand, taking each section
 * total from its list's Total, so the line plan is tested apart from BuildBalanceSheet. Texts
 * flattens lines into "Text=amount" strings, so a whole plan can be compared in one EXPECT_EQ.
 */
#include "accounting/statements/BalanceSheetPlan.h"

#include "StatementFixture.h"

#include <gtest/gtest.h>

namespace balance_sheet_plan_test {

using namespace statements_test;

namespace {

StatementList ListOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
    StatementList list;
    for (const auto& [name, amount] : rows) list.Append(QString::fromLatin1(name), Amount(amount));
    return list;
}

// Each section total is taken from its list. The profit is stored on its own and is added to no
// list.
BalanceSheet SheetOf(StatementList ca, StatementList cl, StatementList nca, StatementList ncl, StatementList capital,
                     const char* profit) {
    BalanceSheet sheet;
    sheet.CurrentAssets = ca;
    sheet.CurrentLiabilities = cl;
    sheet.NonCurrentAssets = nca;
    sheet.NonCurrentLiabilities = ncl;
    sheet.CapitalAccts = capital;
    sheet.CA = ca.Total();
    sheet.CL = cl.Total();
    sheet.NCA = nca.Total();
    sheet.NCL = ncl.Total();
    sheet.CapitalTotal = capital.Total();
    sheet.NetProfit = Amount(profit);
    return sheet;
}

// "Text=amount" for lines with an amount, the bare text for headings.
std::vector<std::string> Texts(const std::vector<SheetLine>& lines) {
    std::vector<std::string> out;
    for (const SheetLine& line : lines) {
        std::string text = line.Text.toStdString();
        // Headings carry no amount, so they are left without "=".
        if (line.Kind != SheetLineKind::Heading) text += "=" + line.Amount.ToPlainText().toStdString();
        out.push_back(text);
    }
    return out;
}

using Lines = std::vector<std::string>;

// CA 800, CL 300, NCA 900, NCL 600, capital 700 and profit 100. Working capital is 800 - 300 =
// 500, net assets 500 + 900 - 600 = 800, and capital balance 100 + 700 = 800.
const BalanceSheet Full = SheetOf(ListOf({{"Bank", "700"}, {"Debtors", "100"}}), ListOf({{"Creditors", "300"}}),
                                  ListOf({{"Van", "900"}}), ListOf({{"Loan", "600"}}), ListOf({{"Capital", "700"}}),
                                  "100");

// Working capital follows the current liabilities, net assets follows the non-current liabilities,
// and the profit line leads the capital section.
TEST(BalanceSheetPlan, WorkingCapitalLayout) {
    EXPECT_EQ(Texts(BalanceSheetLines(Full, BalanceSheetLayout::WorkingCapital)),
              (Lines{"CURRENT ASSETS", "Bank=700", "Debtors=100", "Balance=800",
                     "CURRENT LIABILITIES", "Creditors=300", "Balance=300",
                     "WORKING CAPITAL=500",
                     "NON CURRENT ASSETS", "Van=900", "Balance=900",
                     "NON CURRENT LIABILITIES", "Loan=600", "Balance=600",
                     "NET ASSETS=800",
                     "CAPITAL / EQUITY", "PROFIT / LOSS=100", "Capital=700", "Balance=800"}));
}

// Total assets 800 + 900 = 1700, total liabilities 300 + 600 = 900, and net assets 1700 - 900 =
// 800.
TEST(BalanceSheetPlan, AssetsFirstLayout) {
    EXPECT_EQ(Texts(BalanceSheetLines(Full, BalanceSheetLayout::AssetsFirst)),
              (Lines{"CURRENT ASSETS", "Bank=700", "Debtors=100", "Balance=800",
                     "NON CURRENT ASSETS", "Van=900", "Balance=900",
                     "TOTAL ASSETS=1700",
                     "CURRENT LIABILITIES", "Creditors=300", "Balance=300",
                     "NON CURRENT LIABILITIES", "Loan=600", "Balance=600",
                     "TOTAL LIABILITIES=900",
                     "NET ASSETS=800",
                     "CAPITAL / EQUITY", "PROFIT / LOSS=100", "Capital=700", "Balance=800"}));
}

// Indices refer to the working-capital list above: 7 is WORKING CAPITAL, 16 is PROFIT / LOSS and
// 17 is the Capital item under CAPITAL / EQUITY.
TEST(BalanceSheetPlan, LineKindsSectionsAndProfitMark) {
    const std::vector<SheetLine> lines = BalanceSheetLines(Full, BalanceSheetLayout::WorkingCapital);
    EXPECT_EQ(lines[0].Kind, SheetLineKind::Heading);
    EXPECT_EQ(lines[1].Kind, SheetLineKind::Item);
    EXPECT_EQ(lines[3].Kind, SheetLineKind::SectionTotal);
    EXPECT_EQ(lines[4].Section, SheetSection::CurrentLiabilities);
    EXPECT_EQ(lines[7].Kind, SheetLineKind::Computed);
    EXPECT_EQ(lines[7].Computed, SheetComputed::WorkingCapital);
    EXPECT_TRUE(lines[16].IsProfit);
    EXPECT_FALSE(lines[17].IsProfit);
    EXPECT_EQ(lines[17].Section, SheetSection::Capital);
}

// Each case fixes which computed lines a sheet shows. In the first, working capital is 50 - 0 = 50
// and shown, while net assets is absent because non-current assets and liabilities are both 500.
TEST(BalanceSheetPlan, ShowConditionsOfTheComputedLines) {
    struct Case {
        const char* what;
        BalanceSheet sheet;
        BalanceSheetLayout layout;
        Lines computed;  // the computed lines shown, in order
    };
    const auto wc = BalanceSheetLayout::WorkingCapital;
    const auto af = BalanceSheetLayout::AssetsFirst;
    const Case cases[] = {
        {"non-current assets equal liabilities: no net assets though working capital is not 0",
         SheetOf(ListOf({{"Bank", "50"}}), {}, ListOf({{"Van", "500"}}), ListOf({{"Loan", "500"}}), {}, "0"), wc,
         {"WORKING CAPITAL=50"}},
        {"current only: working capital, no net assets",
         SheetOf(ListOf({{"Bank", "50"}}), ListOf({{"Creditors", "20"}}), {}, {}, {}, "0"), wc, {"WORKING CAPITAL=30"}},
        {"current assets equal current liabilities: no working capital",
         SheetOf(ListOf({{"Bank", "20"}}), ListOf({{"Creditors", "20"}}), ListOf({{"Van", "5"}}), {}, {}, "0"), wc,
         {"NET ASSETS=5"}},
        {"no current assets: no total assets though non-current assets exist",
         SheetOf({}, {}, ListOf({{"Van", "500"}}), {}, {}, "0"), af, {"NET ASSETS=500"}},
        {"liabilities equal assets: no net assets",
         SheetOf(ListOf({{"Bank", "50"}}), ListOf({{"Creditors", "20"}}), {}, ListOf({{"Loan", "30"}}), {}, "0"), af,
         {"TOTAL ASSETS=50", "TOTAL LIABILITIES=50"}},
        {"empty sheet", SheetOf({}, {}, {}, {}, {}, "40"), wc, {}},
        {"empty sheet, assets first", SheetOf({}, {}, {}, {}, {}, "40"), af, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines computed;
        // Only Computed lines are kept; headings, items and section totals are skipped.
        for (const SheetLine& line : BalanceSheetLines(c.sheet, c.layout))
            if (line.Kind == SheetLineKind::Computed)
                computed.push_back(line.Text.toStdString() + "=" + line.Amount.ToPlainText().toStdString());
        EXPECT_EQ(computed, c.computed);
    }
}

// Empty sections print no heading at all. A profit of 40 gives no line because there is no capital
// section.
TEST(BalanceSheetPlan, EmptySectionsShowNothingAndNoCapitalMeansNoProfit) {
    const BalanceSheet sheet = SheetOf(ListOf({{"Bank", "50"}}), {}, {}, {}, {}, "40");
    EXPECT_EQ(Texts(BalanceSheetLines(sheet, BalanceSheetLayout::WorkingCapital)),
              (Lines{"CURRENT ASSETS", "Bank=50", "Balance=50", "WORKING CAPITAL=50"}));
}

// Without a profit line the capital balance is 800 - 50 = 750.
TEST(BalanceSheetPlan, ZeroProfitShowsNoProfitLine) {
    const BalanceSheet sheet = SheetOf({}, {}, {}, {}, ListOf({{"Capital", "800"}, {"Drawings", "-50"}}), "0");
    EXPECT_EQ(Texts(BalanceSheetLines(sheet, BalanceSheetLayout::AssetsFirst)),
              (Lines{"CAPITAL / EQUITY", "Capital=800", "Drawings=-50", "Balance=750"}));
}

// 100 profit over 800 capital is 0.125, shown as 12.50 per cent. The capital balance is 800 + 100
// = 900. Negative or missing capital gives no ratio.
TEST(BalanceSheetPlan, ReturnOnEquity) {
    const BalanceSheet sheet = SheetOf({}, {}, {}, {}, ListOf({{"Capital", "800"}}), "100");
    ASSERT_TRUE(ReturnOnEquity(sheet).has_value());
    EXPECT_EQ(QString::number(*ReturnOnEquity(sheet) * 100, 'f', 2), QStringLiteral("12.50"));
    EXPECT_EQ(Texts(BalanceSheetLines(sheet, BalanceSheetLayout::WorkingCapital)).back(), "Balance=900");
    EXPECT_FALSE(ReturnOnEquity(SheetOf({}, {}, {}, {}, ListOf({{"Capital", "-800"}}), "100")).has_value());
    EXPECT_FALSE(ReturnOnEquity(SheetOf({}, {}, {}, {}, {}, "100")).has_value());
}

}  // namespace

}  // namespace balance_sheet_plan_test
