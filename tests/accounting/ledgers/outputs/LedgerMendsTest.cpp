// The ledger outputs where they differ from a plain transcription: markup in user texts, the
// pending entry ID, amounts below one in a decimal-comma locale and the holder's details.
#include "ReportProject.h"

#include "accounting/ledgers/outputs/GeneralJournalExport.h"
#include "accounting/ledgers/outputs/RunningBalanceOutputs.h"
#include "accounting/model/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh ReportProject, a default ProgramState and ReportLocale. Tests change the
// project or locale first and then build an output from them.
class LedgerMends : public ::testing::Test {
protected:
    Project project = ReportProject();
    ProgramState state;
    OutputLocale locale = ReportLocale();

    // The ledger covers 1 to 31 March 2017 for the named account. It is built from the fixture's
    // project as it stands at the call, so earlier changes in a test show in it.
    RunningBalanceLedger Ledger(const QString& account)
    {
        LedgerRequest request;
        request.StartDate = ReportStartDate();
        request.EndDate = ReportDate();
        request.AccountName = account;
        return BuildRunningBalanceLedger(project, state, request);
    }
    // These are the window's box texts: the account name, the folio, and the period's start and
    // end in day-first form, matching ReportStartDate and ReportDate.
    static RunningBalanceBoxes Boxes(const QString& account, const QString& folio)
    {
        return {account, folio, QStringLiteral("01/03/2017"), QStringLiteral("31/03/2017")};
    }
    // Collects, in worksheet order, the texts of column 2 set in bold italic. The tests read these
    // as the note rows of the journal worksheet.
    static QStringList NoteRows(const WorksheetPlan& plan)
    {
        QStringList notes;
        for (const WorksheetCell& cell : plan.cells)
            if (cell.font == CellFont::BoldItalic && cell.column == 2)
                notes << cell.text;
        return notes;
    }
};

TEST_F(LedgerMends, MarkupInUserTextsStaysTextOnThePage)
{
    // Markup goes into every user text the page prints: the business name, the details, the font
    // name (which closes the face attribute's quote) and account 9's name.
    project.BusinessName = QStringLiteral("<b>Tom & Jerry</b>");
    project.BusinessDetails = QStringLiteral("<script>x</script>\r\nLyon");
    project.UserFontName = QStringLiteral("Arial\" onload=\"x");
    project.Chart.SetAccountName(9, QStringLiteral("Rent <i>"));
    const QString page = RunningBalanceHtml(Ledger("Bank"), Boxes("Bank", "1000"), project, locale);
    // The page is read as a browser's parser would read it, so the check covers what the page
    // shows, not its raw characters.
    const QString parsed = HtmlParsed(page);
    EXPECT_TRUE(parsed.contains("<b>Tom & Jerry</b>")) << parsed.toStdString();
    EXPECT_TRUE(parsed.contains("<script>x</script>")) << parsed.toStdString();
    EXPECT_TRUE(parsed.contains("Rent <i>")) << parsed.toStdString();
    // The sorted tag list holds no script or i, so no user text added an element.
    EXPECT_TRUE(parsed.endsWith("TAGS:b body br center font html p table td tr")) << parsed.toStdString();
    // The font name's quotes must become &quot; inside face="...", so onload stays part of the
    // attribute value.
    EXPECT_TRUE(page.contains("face=\"Arial&quot; onload=&quot;x\""));
}

TEST_F(LedgerMends, NoEntryShowsAnotherEntrysId)
{
    // Entry 7 has a debit line with its ID; entry 9 has credit lines only, and entry 11 a
    // blank ID: neither may show " / 7".
    auto line = [](const char* id, uint8_t side, const char* notes) {
        // Lines are built as ReportProject's Line builds them. In this test side 1 is a debit and
        // side 2 a credit.
        JournalLine l;
        l.EntryId = QString::fromLatin1(id).leftJustified(14);
        l.EntryDate = ReportDate();
        l.Side = side;
        l.AccountFolio = *Currency::Parse(u"1000");
        l.Amount = *Currency::Parse(u"5");
        l.Notes = QString::fromLatin1(notes);
        return l;
    };
    project.JournalLines = {line("7", 1, ""), line("7", 2, "First_"), line("9", 2, ""),
                            line("9", 2, "Second_"), line("", 1, ""), line("", 2, "Third_")};
    // LastLine is 5, the index of the last of the six lines.
    project.LastLine = 5;
    JournalSelection listing;
    listing.LineIndex = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(NoteRows(GeneralJournalWorksheet(listing, project, locale)),
              QStringList({"First / 7", "Second", "Third"}));
    // A listing that starts inside an entry finds no ID left from an earlier export.
    listing.LineIndex = {3};
    EXPECT_EQ(NoteRows(GeneralJournalWorksheet(listing, project, locale)), QStringList({"Second"}));
}

TEST_F(LedgerMends, AmountsBelowOneShowInADecimalCommaLocale)
{
    // The separators are swapped against ReportLocale: a comma for decimals and a point for
    // grouping.
    locale.numbers = NumberStyle{u',', u'.', true};
    const QString page = RunningBalanceHtml(Ledger("Bank"), Boxes("Bank", "1000"), project, locale);
    // Entry 5 moves 0.5 between Bank and Créanciers. Its row must show "0,50", with a leading
    // zero, in the first amount column and an empty second one.
    EXPECT_TRUE(page.contains("<td>Cr\u00e9anciers</td><td align=\"right\">0,50</td><td align=\"right\"></td>"))
        << page.toStdString();
    // An amount that rounds to zero at the ledger's decimals stays blank.
    project.DecimalsTAccounts = 0;
    EXPECT_TRUE(RunningBalanceHtml(Ledger("Bank"), Boxes("Bank", "1000"), project, locale)
                    .contains("<td>Cr\u00e9anciers</td><td align=\"right\"></td><td align=\"right\"></td>"));
}

TEST_F(LedgerMends, HolderDetailsComeFromTheLedgersOwnAccount)
{
    // Slot 9 is Rent, folio 6100. Bank is slot 0, folio 1000, with the details "J. Martin\r\n1
    // Quai Sud".
    project.Chart.SetAccountDetail(9, QStringLiteral("Landlord SA"));
    const RunningBalanceLedger bank = Ledger("Bank");
    // The folio box was changed to the rent account after the build and not confirmed.
    const QString page = RunningBalanceHtml(bank, Boxes("Bank", "6100"), project, locale);
    // The ledger built for Bank decides the holder, whatever the folio box says. The details'
    // "\r\n" must come out as <br>.
    EXPECT_TRUE(page.contains("<p>J. Martin<br>1 Quai Sud<br><br><br><b>Date of Issue")) << page.toStdString();
    EXPECT_FALSE(page.contains("Landlord"));
    // A box text that is no number no longer stops the page.
    EXPECT_FALSE(RunningBalanceHtml(bank, Boxes("Bank", "10.0.0"), project, locale).isEmpty());

    // A copy of the ledger whose folio, 9999, matches no account in the chart.
    RunningBalanceLedger gone = bank;
    gone.AccFolio = *Currency::Parse(u"9999");
    // With no matching account, the holder paragraph is printed empty before the date heading.
    EXPECT_TRUE(RunningBalanceHtml(gone, Boxes("Bank", "9999"), project, locale)
                    .contains("</p><br><br><p><br><br><b>Date of Issue"));
}

TEST_F(LedgerMends, JournalCsvQuotesAnIdWithADelimiterAndKeepsNameStripping)
{
    // Slot 4, Equipment, folio 1500, is the first account of entry "A,2".
    project.Chart.SetAccountName(4, QStringLiteral("Equipment, tools"));
    JournalSelection listing;
    listing.LineIndex = {2, 3, 4, 5};
    // Indices 2 to 5 are the four lines of entry "A,2". Only the first row carries the date. The
    // ID is quoted because of its comma, while the comma is dropped from the account name and from
    // the note "Stock, and tools_Delivery note 7". The note keeps only its part before "_" and
    // shows on the entry's last row.
    const QString csv = GeneralJournalCsv(listing, project, locale);
    EXPECT_EQ(csv, QStringLiteral("Date,No,Account,Debit,Credit,Notes\r\n"
                                  "05/03/2017,\"A,2\",Equipment tools,3000,\r\n"
                                  ",\"A,2\",Purchases,1234.5,\r\n"
                                  ",\"A,2\",Loan,,2000\r\n"
                                  ",\"A,2\",Bank,,2234.5,Stock and tools\r\n"));
}

TEST_F(LedgerMends, WorksheetColumnsFitTheWidestAmount)
{
    // The huge project puts 450,000,000,000,000 on the opening capital and on the sale, so amounts
    // and totals reach 21 and 22 characters.
    project = HugeReportProject();
    SelectionRequest request;
    request.StartDate = ReportStartDate();
    request.EndDate = ReportDate();
    request.AccountText = QStringLiteral("ALL");
    const WorksheetPlan journal = GeneralJournalWorksheet(SelectJournalLines(project, state, request), project, locale);
    // An empty text means that every amount fits its column with a character to spare.
    EXPECT_EQ(AmountCutInWorksheet(journal), "");
    const WorksheetPlan bank = RunningBalanceWorksheet(Ledger("Bank"), Boxes("Bank", "1000"), project, locale);
    EXPECT_EQ(AmountCutInWorksheet(bank), "");
    // The name and date columns keep their widths.
    EXPECT_EQ(journal.columns[1].width, 62);
    EXPECT_EQ(bank.columns[0].width, 12);
}

TEST_F(LedgerMends, SubjectAndExportTypes)
{
    const RunningBalanceBoxes boxes = Boxes("Bank", "1000");
    // The subject joins the business name, the account box and the two date boxes.
    EXPECT_EQ(RunningBalanceMailSubject(boxes, project),
              QStringLiteral("Caf\u00e9 Dupont, Bank, 01/03/2017 to 31/03/2017"));
    const RunningBalanceLedger bank = Ledger("Bank");
    const ReportMail mail = RunningBalanceMail(bank, boxes, project, locale);
    EXPECT_EQ(mail.baseName, "AccountLedger");
    EXPECT_EQ(mail.subject, RunningBalanceMailSubject(boxes, project));
    // The mail carries the same HTML the page output gives and the same subject the subject
    // function gives, under the base name "AccountLedger".
    EXPECT_EQ(mail.body, RunningBalanceHtml(bank, boxes, project, locale));
    // For the running balance, a csv export is not a worksheet, while "Htm" in mixed case is one.
    // Both journal exports, "xls" and "csV", are worksheets, even with an empty selection.
    EXPECT_FALSE(RunningBalanceExportFile("csv", bank, boxes, project, locale).isWorksheet);
    EXPECT_TRUE(RunningBalanceExportFile("Htm", bank, boxes, project, locale).isWorksheet);
    JournalSelection listing;
    EXPECT_TRUE(GeneralJournalExportFile("xls", listing, project, locale).isWorksheet);
    EXPECT_TRUE(GeneralJournalExportFile("csV", listing, project, locale).isWorksheet);
}

}  // namespace
