// Every statement output of the report project against its golden file, and each HTML page
// and RTF document through a real parser.
#include "BiffReader.h"
#include "ReportProject.h"

#include "accounting/ledgers/outputs/WorksheetWriter.h"
#include "accounting/statements/outputs/BalanceSheetOutputs.h"
#include "accounting/statements/outputs/IncomeStatementOutputs.h"
#include "accounting/statements/outputs/TrialBalanceOutputs.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace statement_golden_test {

namespace {

// Text outputs are encoded to code-page bytes before they are compared with the golden files. The
// worksheet writers already give bytes through WorksheetBytes.
QByteArray Bytes(const QString& text) { return CodePage::Encode(text); }

// Each test builds fresh statements from the report project, with sub-accounts folded. The trial
// balance and balance sheet are as at ReportDate, and the income statement runs from
// ReportStartDate to ReportDate.
class StatementOutputs : public ::testing::Test {
protected:
    Project project = ReportProject();
    OutputLocale locale = ReportLocale();
    TrialBalance tb = BuildTrialBalance(project, {ReportDate(), false});
    IncomeStatement is = BuildIncomeStatement(project, {ReportStartDate(), ReportDate(), false});
    BalanceSheet sheet = BuildBalanceSheet(project, {ReportDate(), false});
};

TEST_F(StatementOutputs, TrialBalanceFilesMatchTheGoldenFiles)
{
    // An empty GoldenDifference means the bytes match the named golden file. Any other text it
    // returns is shown in the failure message.
    EXPECT_EQ(GoldenDifference("trial-balance.rtf", Bytes(TrialBalanceRtf(tb, project, locale))), "");
    EXPECT_EQ(GoldenDifference("trial-balance.txt", Bytes(TrialBalanceTabText(tb, project, locale))), "");
    EXPECT_EQ(GoldenDifference("trial-balance.csv", Bytes(TrialBalanceCsv(tb, project, locale))), "");
    EXPECT_EQ(GoldenDifference("trial-balance.htm", Bytes(TrialBalanceHtml(tb, project, locale))), "");
    EXPECT_EQ(GoldenDifference("trial-balance.xls", WorksheetBytes(TrialBalanceWorksheet(tb, project, locale))), "");
}

// The income statement has no CSV output to compare, unlike the trial balance.
TEST_F(StatementOutputs, IncomeStatementFilesMatchTheGoldenFiles)
{
    EXPECT_EQ(GoldenDifference("income-statement.rtf", Bytes(IncomeStatementRtf(is, project, locale))), "");
    EXPECT_EQ(GoldenDifference("income-statement.txt", Bytes(IncomeStatementTabText(is, project, locale))), "");
    EXPECT_EQ(GoldenDifference("income-statement.htm", Bytes(IncomeStatementHtml(is, project, locale))), "");
    EXPECT_EQ(GoldenDifference("income-statement.xls",
                               WorksheetBytes(IncomeStatementWorksheet(is, project, locale))), "");
}

TEST_F(StatementOutputs, BalanceSheetFilesMatchTheGoldenFilesInBothLayouts)
{
    const std::pair<BalanceSheetLayout, QString> layouts[] = {
        {BalanceSheetLayout::WorkingCapital, QStringLiteral("working-capital")},
        {BalanceSheetLayout::AssetsFirst, QStringLiteral("assets-first")},
    };
    // RTF, tab text and HTML are compared once per layout, and each layout has its own golden
    // files.
    for (const auto& [layout, name] : layouts) {
        const QString base = QStringLiteral("balance-sheet-") + name;
        EXPECT_EQ(GoldenDifference(base + ".rtf", Bytes(BalanceSheetRtf(sheet, layout, project, locale))), "");
        EXPECT_EQ(GoldenDifference(base + ".txt", Bytes(BalanceSheetTabText(sheet, layout, project, locale))), "");
        EXPECT_EQ(GoldenDifference(base + ".htm", Bytes(BalanceSheetHtml(sheet, layout, project, locale))), "");
    }
    // The worksheet takes no layout, so the balance sheet has a single worksheet golden file.
    EXPECT_EQ(GoldenDifference("balance-sheet.xls", WorksheetBytes(BalanceSheetWorksheet(sheet, project, locale))), "");
}

TEST_F(StatementOutputs, WorksheetGoldenFilesReadBackAsTheirCells)
{
    // This reads the golden worksheets themselves, not fresh output. Together with the match tests
    // above, it ties the generated worksheets to these cell values.
    const BiffSheet tbSheet = ReadBiff(GoldenBytes("trial-balance.xls"));
    ASSERT_TRUE(tbSheet.wellFormed);
    EXPECT_EQ(tbSheet.gridLines, 0);
    ASSERT_EQ(tbSheet.fonts.size(), 4u);
    EXPECT_EQ(tbSheet.fonts[3].format, 3);
    EXPECT_EQ(tbSheet.fonts[0].name, "Arial");
    EXPECT_EQ(tbSheet.columnWidths, (std::vector<std::pair<int, int>>{{1, 62}, {2, 12}, {3, 12}}));
    EXPECT_EQ(tbSheet.header, QStringLiteral("Caf\u00e9 Dupont"));
    // The company name is expected both in the sheet's header and in the cell at row 2, column 1,
    // accent included.
    EXPECT_EQ(tbSheet.Text(2, 1), QStringLiteral("Caf\u00e9 Dupont"));
    EXPECT_EQ(tbSheet.Label(2, 1)->locked, 64);
    EXPECT_EQ(tbSheet.Text(4, 1), "Trial Balance as 31 March 2017");
    EXPECT_EQ(tbSheet.Text(8, 1), "Bank");
    EXPECT_EQ(tbSheet.Text(8, 2), "7,266.00");
    EXPECT_EQ(tbSheet.Text(9, 1), QStringLiteral("D\u00e9biteurs"));
    EXPECT_EQ(tbSheet.Text(9, 2), "1,500.75");  // the sub-account rolled into its main account

    const BiffSheet isSheet = ReadBiff(GoldenBytes("income-statement.xls"));
    ASSERT_TRUE(isSheet.wellFormed);
    EXPECT_EQ(isSheet.Text(4, 1), "Income Statement 1 March 2017 To 31 March 2017");
    EXPECT_EQ(isSheet.Text(6, 1), "REVENUE");
    EXPECT_EQ(isSheet.Text(7, 1), "Sales");
    EXPECT_EQ(isSheet.Text(7, 2), "1,500.75");

    const BiffSheet bsSheet = ReadBiff(GoldenBytes("balance-sheet.xls"));
    ASSERT_TRUE(bsSheet.wellFormed);
    EXPECT_EQ(bsSheet.Text(4, 1), "Financial Position Ending 31 March 2017");
    EXPECT_EQ(bsSheet.Text(6, 1), "CURRENT ASSETS");
    // Every label on the balance sheet must use one of these two font values, and a failure
    // reports the label's row and column.
    for (const BiffLabel& label : bsSheet.labels)
        EXPECT_TRUE(label.font == 0 || label.font == 64) << label.row << "," << label.column;
}

TEST_F(StatementOutputs, EveryHtmlPageParsesWithItsNamesAsText)
{
    const QString pages[] = {
        TrialBalanceHtml(tb, project, locale),
        IncomeStatementHtml(is, project, locale),
        BalanceSheetHtml(sheet, BalanceSheetLayout::WorkingCapital, project, locale),
        BalanceSheetHtml(sheet, BalanceSheetLayout::AssetsFirst, project, locale),
    };
    for (const QString& page : pages) {
        const QString parsed = HtmlParsed(page);
        EXPECT_FALSE(parsed.startsWith("ERROR")) << parsed.toStdString();
        EXPECT_TRUE(parsed.contains(QStringLiteral("Caf\u00e9 Dupont"))) << parsed.toStdString();
        // The parser's summary must end with exactly this list of tags, so a page that adds or
        // drops a kind of tag fails.
        EXPECT_TRUE(parsed.endsWith("TAGS:b body br html p table td tr")) << parsed.toStdString();
    }
}

TEST_F(StatementOutputs, EveryRtfDocumentOpensInUnrtfWithoutLosingText)
{
    const QString documents[] = {
        TrialBalanceRtf(tb, project, locale),
        IncomeStatementRtf(is, project, locale),
        BalanceSheetRtf(sheet, BalanceSheetLayout::WorkingCapital, project, locale),
        BalanceSheetRtf(sheet, BalanceSheetLayout::AssetsFirst, project, locale),
    };
    for (const QString& rtf : documents) {
        // Each document is read back from its code-page bytes, and the accented company name must
        // come through intact.
        const QString text = RtfReadBack(Bytes(rtf));
        EXPECT_TRUE(text.contains(QStringLiteral("Caf\u00e9 Dupont"))) << text.toStdString();
    }
    // Each document also gets one check of its own: the folded account's accented name in the
    // trial balance, Purchases in the income statement, and the heading only the working-capital
    // layout prints.
    EXPECT_TRUE(RtfReadBack(Bytes(documents[0])).contains(QStringLiteral("D\u00e9biteurs")));
    EXPECT_TRUE(RtfReadBack(Bytes(documents[1])).contains(QStringLiteral("Purchases")));
    EXPECT_TRUE(RtfReadBack(Bytes(documents[2])).contains(QStringLiteral("WORKING CAPITAL")));
}

}  // namespace

}  // namespace statement_golden_test
