// The general journal and running-balance outputs of the report project against their golden
// files, read back through the BIFF reader and real HTML and CSV parsers.
#include "BiffReader.h"
#include "ReportProject.h"

#include "accounting/ledgers/outputs/GeneralJournalExport.h"
#include "accounting/ledgers/outputs/RunningBalanceOutputs.h"
#include "accounting/ledgers/outputs/WorksheetWriter.h"
#include "accounting/model/ProgramState.h"
#include "platform/CodePage.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The outputs are compared as code-page bytes. The CSV check below decodes these same bytes as
// cp1252.
QByteArray Bytes(const QString& text) { return CodePage::Encode(text); }

// Every test starts from a fresh report project, a default ProgramState and the report locale.
class LedgerOutputs : public ::testing::Test {
protected:
    Project project = ReportProject();
    ProgramState state;
    OutputLocale locale = ReportLocale();

    JournalSelection Listing()
    {
        SelectionRequest request;
        request.StartDate = ReportStartDate();
        request.EndDate = ReportDate();
        // "ALL" selects lines from every account in the report period.
        request.AccountText = QStringLiteral("ALL");
        return SelectJournalLines(project, state, request);
    }
    RunningBalanceLedger BankLedger()
    {
        LedgerRequest request;
        request.StartDate = ReportStartDate() + 4;  // the opening entry comes brought forward
        request.EndDate = ReportDate();
        request.AccountName = QStringLiteral("Bank");
        request.BroughtForward = true;
        return BuildRunningBalanceLedger(project, state, request);
    }
    // The four box texts (account, folio, start, end) are given directly, and the page heading
    // "Dated from ... to ..." takes its dates from them.
    RunningBalanceBoxes BankBoxes() const
    {
        return {QStringLiteral("Bank"), QStringLiteral("1000"), QStringLiteral("05/03/2017"),
                QStringLiteral("31/03/2017")};
    }
};

TEST_F(LedgerOutputs, GeneralJournalFilesMatchTheGoldenFiles)
{
    const JournalSelection listing = Listing();
    // Checking for 12 lines first means a golden mismatch points to the writer, not to the
    // selection.
    ASSERT_EQ(listing.ListCount(), 12);
    // GoldenDifference returns an empty string when the bytes match the golden file.
    EXPECT_EQ(GoldenDifference("general-journal.csv", Bytes(GeneralJournalCsv(listing, project, locale))), "");
    EXPECT_EQ(GoldenDifference("general-journal.xls",
                               WorksheetBytes(GeneralJournalWorksheet(listing, project, locale))), "");

    // Reading the golden worksheet back checks its structure separately from the byte comparison.
    const BiffSheet sheet = ReadBiff(GoldenBytes("general-journal.xls"));
    ASSERT_TRUE(sheet.wellFormed);
    EXPECT_EQ(sheet.columnWidths,
              (std::vector<std::pair<int, int>>{{1, 12}, {2, 62}, {3, 12}, {4, 12}, {5, 12}}));
    EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("General Journal, Caf\u00e9 Dupont"));
    EXPECT_EQ(sheet.Text(3, 1), "01/03/2017");
    EXPECT_EQ(sheet.Text(3, 4), "10,000.00");
    // Credit account names are written 14 spaces in.
    EXPECT_EQ(sheet.Text(4, 2), QString(14, u' ') + "Capital");
    EXPECT_EQ(sheet.Text(5, 2), "Opening capital / 1");
    EXPECT_EQ(sheet.Label(5, 2)->font, 192);
    EXPECT_EQ(sheet.Label(5, 2)->alignment, 2);
    EXPECT_EQ(sheet.Text(11, 2), "Stock and tools / A,2");
    EXPECT_EQ(sheet.Text(13, 3), "1020.1");  // the sub-account's folio
}

TEST_F(LedgerOutputs, RunningBalanceFilesMatchTheGoldenFiles)
{
    const RunningBalanceLedger ledger = BankLedger();
    // Because the start is four days after the report start, the opening entry arrives as the
    // first row, the B/F row.
    ASSERT_EQ(ledger.RowLine.front(), RunningBalanceLedger::BroughtForwardLine);
    const RunningBalanceBoxes boxes = BankBoxes();
    EXPECT_EQ(GoldenDifference("running-balance.csv", Bytes(RunningBalanceCsv(ledger, boxes, project, locale))), "");
    EXPECT_EQ(GoldenDifference("running-balance.htm", Bytes(RunningBalanceHtml(ledger, boxes, project, locale))), "");
    EXPECT_EQ(GoldenDifference("running-balance.txt",
                               Bytes(RunningBalanceClipboardText(ledger, boxes, project, locale))), "");
    EXPECT_EQ(GoldenDifference("running-balance.xls",
                               WorksheetBytes(RunningBalanceWorksheet(ledger, boxes, project, locale))), "");

    const BiffSheet sheet = ReadBiff(GoldenBytes("running-balance.xls"));
    ASSERT_TRUE(sheet.wellFormed);
    EXPECT_EQ(sheet.Text(1, 3), QStringLiteral("Caf\u00e9 Dupont"));
    EXPECT_EQ(sheet.Label(1, 3)->locked, 64);
    EXPECT_EQ(sheet.Text(4, 3), "Dated from 05/03/2017 to 31/03/2017");
    EXPECT_EQ(sheet.Text(6, 2), "ID#");
    EXPECT_EQ(sheet.Text(7, 3), "Balance B/F");
    // The B/F balance of 10,000.00 is marked Dr.
    EXPECT_EQ(sheet.Text(7, 6), "10,000.00 Dr");
    EXPECT_EQ(sheet.Text(8, 2), "A,2");
}

TEST_F(LedgerOutputs, RunningBalancePageParsesAndCsvKeepsItsColumns)
{
    const RunningBalanceLedger ledger = BankLedger();
    RunningBalanceBoxes boxes = BankBoxes();
    // The comma in the account name makes the CSV field count depend on quoting.
    boxes.account = QStringLiteral("Bank, main");
    const QString parsed = HtmlParsed(RunningBalanceHtml(ledger, boxes, project, locale));
    EXPECT_FALSE(parsed.startsWith("ERROR"));
    EXPECT_TRUE(parsed.contains("J. Martin|1 Quai Sud")) << parsed.toStdString();
    EXPECT_TRUE(parsed.endsWith("TAGS:b body br center font html p table td tr")) << parsed.toStdString();

    // Every row of the CSV reads back as six fields in Python's csv module.
    QProcess python;
    python.start("python3", {"-c", "import csv,sys; print(sorted({len(r) for r in csv.reader("
                                   "sys.stdin.buffer.read().decode('cp1252').splitlines())}))"});
    python.write(Bytes(RunningBalanceCsv(ledger, boxes, project, locale)));
    python.closeWriteChannel();
    // The parse runs in a separate python3 process and is given up to 30 seconds.
    ASSERT_TRUE(python.waitForFinished(30000));
    // Every row, the comma-bearing one included, parses to six fields.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "[6]");
}

TEST_F(LedgerOutputs, EmptyListingsGiveTheirHeadingsOnly)
{
    const JournalSelection none;
    EXPECT_EQ(GeneralJournalCsv(none, project, locale), "Date,No,Account,Debit,Credit,Notes\r\n");
    const WorksheetPlan plan = GeneralJournalWorksheet(none, project, locale);
    // All five cells are the heading, on row 1.
    ASSERT_EQ(plan.cells.size(), 5u);
    EXPECT_EQ(plan.cells.back().row, 1);

    RunningBalanceLedger noRows;
    RunningBalanceBoxes boxes = BankBoxes();
    EXPECT_EQ(RunningBalanceCsv(noRows, boxes, project, locale),
              "Date,ID#,Bank Account,Debit,Credit,Balance\r\n");
    EXPECT_EQ(RunningBalanceClipboardText(noRows, boxes, project, locale),
              "Date\tID#\tBank Account\tDebit\tCredit\tBalance\r\n");
    EXPECT_TRUE(RunningBalanceHtml(noRows, boxes, project, locale)
                    .endsWith("<center>Balance</center></b></td></tr></table></p></font></center></html></body>"));
    // With the folio cleared, the HTML writer produces nothing. The htm export file then holds
    // only "\r\n".
    boxes.folio.clear();
    EXPECT_EQ(RunningBalanceHtml(noRows, boxes, project, locale), "");
    EXPECT_EQ(RunningBalanceExportFile("htm", noRows, boxes, project, locale).text, "\r\n");
}

TEST_F(LedgerOutputs, SideMarkerKeepsTheLastNonZeroSide)
{
    RunningBalanceLedger ledger;
    for (const char* balance : {"0", "100", "0", "-5", "0"}) {
        ledger.RowLine.push_back(RunningBalanceLedger::BroughtForwardLine);
        ledger.RowDebit.push_back({});
        ledger.RowCredit.push_back({});
        ledger.RowBalance.push_back(*Currency::Parse(QString::fromLatin1(balance)));
    }
    // RowCount is set on its own, apart from the sizes of the row vectors.
    ledger.RowCount = 5;
    const WorksheetPlan plan = RunningBalanceWorksheet(ledger, BankBoxes(), project, locale);
    QStringList balances;
    // The balance column is 6, and the ledger rows start at row 7.
    for (const WorksheetCell& cell : plan.cells)
        if (cell.row >= 7 && cell.column == 6)
            balances << cell.text;
    // A zero balance keeps the side of the last nonzero balance. The first zero, with none before
    // it, gets no marker.
    EXPECT_EQ(balances, QStringList({"0.00 ", "100.00 Dr", "0.00 Dr", "5.00 Cr", "0.00 Cr"}));
}

}  // namespace
