// The statement outputs where they differ from a plain transcription: user texts that look
// like markup, amounts wider than their field, unbalanced totals, decimal commas, month
// names the code page lacks, and the empty reports.
#include "ReportProject.h"

#include "accounting/statements/outputs/BalanceSheetOutputs.h"
#include "accounting/statements/outputs/IncomeStatementOutputs.h"
#include "accounting/statements/outputs/TrialBalanceOutputs.h"
#include "accounting/ledgers/outputs/WorksheetWriter.h"
#include "accounting/files/ExportSave.h"
#include "accounting/files/MailDraft.h"
#include "platform/CodePage.h"
#include "BiffReader.h"

#include <gtest/gtest.h>

namespace statement_mends_test {

namespace {

// The exact RTF opening expected of a trial balance for the report project: the font table, the
// business name, the title line and the bold column heads in the second font.
// EmptyReportsGiveTheirHeadsOnly expects an empty trial balance to be this text plus the closing
// brace, so any change to the RTF head must be made here as well.
const QString Head7 = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1"
    "\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n{\\*\\generator Hestrel 8;}\\viewkind4\\uc1\\pard"
    "\\f0\\fs28 Caf\\'e9 Dupont\\par\r\n\\par\r\nTrial Balance -\\par\r\n\\fs24\\par\r\n\\b\\f1 Account"
    "\\tab\\tab\\tab\\tab\\tab\\tab\\tab Debit\\tab Credit\\b0\\par\r\n\\par\r\n");

// Each test gets a fresh fixture, so a project or locale edited in one test never reaches another.
class StatementMends : public ::testing::Test {
protected:
    // The report project and locale supply the business name, accounts, dates and number style
    // that the literal expectations below are written against.
    Project project = ReportProject();
    OutputLocale locale = ReportLocale();

    // The three builders read the project as it stands when they are called, so a test that edits
    // the project or chart before calling them sees its own edits in the statement.
    TrialBalance Tb() const { return BuildTrialBalance(project, {ReportDate(), false}); }
    IncomeStatement Is() const { return BuildIncomeStatement(project, {ReportStartDate(), ReportDate(), false}); }
    BalanceSheet Sheet() const { return BuildBalanceSheet(project, {ReportDate(), false}); }
};

// User texts must come out as text in every format: HTML-escaped so a parser sees no tags, and
// RTF-escaped so a reader sees no groups or control words.
TEST_F(StatementMends, MarkupInUserTextsStaysText)
{
    project.BusinessName = QStringLiteral("<b>Tom & \"Jerry\"</b>");
    project.Chart.SetAccountName(7, QStringLiteral("Sales {net} \\ <i>"));
    const QString pages[] = {
        TrialBalanceHtml(Tb(), project, locale),
        IncomeStatementHtml(Is(), project, locale),
        BalanceSheetHtml(Sheet(), BalanceSheetLayout::AssetsFirst, project, locale),
    };
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;"));
        const QString parsed = HtmlParsed(page);
        EXPECT_TRUE(parsed.contains("<b>Tom & \"Jerry\"</b>")) << parsed.toStdString();
        // The part of the parsed result after "TAGS:" is split on blanks and must not name i, so
        // the account name's "<i>" opened no element.
        EXPECT_FALSE(parsed.section("TAGS:", 1).split(' ').contains("i")) << parsed.toStdString();
    }
    const QString rtf[] = {TrialBalanceRtf(Tb(), project, locale), IncomeStatementRtf(Is(), project, locale)};
    for (const QString& document : rtf) {
        // RTF escapes only its own specials here: braces and the backslash take a backslash, while
        // angle brackets pass unchanged because RTF gives them no meaning.
        EXPECT_TRUE(document.contains("Sales \\{net\\} \\\\ <i>"));
        // The document is encoded to bytes first, as it would be written to a file, so the
        // read-back also tests that the code page holds every character left unescaped.
        const QString text = RtfReadBack(CodePage::Encode(document));
        EXPECT_TRUE(text.contains("Sales {net} \\ <i>")) << text.toStdString();
        EXPECT_TRUE(text.contains("<b>Tom & \"Jerry\"</b>")) << text.toStdString();
    }
}

// Characters the code page lacks must still reach an RTF reader, by Unicode escapes instead of a
// replacement character.
TEST_F(StatementMends, CharactersOutsideTheCodePageReachTheRtfReader)
{
    project.Chart.SetAccountName(0, QStringLiteral("\u0141\u00f3d\u017a Bank"));
    const QString rtf = TrialBalanceRtf(Tb(), project, locale);
    EXPECT_TRUE(rtf.contains("\\u321?\\'f3d\\u378? Bank"));
    EXPECT_TRUE(RtfReadBack(CodePage::Encode(rtf)).contains(QStringLiteral("\u0141\u00f3d\u017a Bank")));
}

TEST_F(StatementMends, AnAmountAsWideAsItsFieldOrWiderIsNeverCutAndKeepsABlankBeforeIt)
{
    // 15 characters with grouping: "123,456,789.00" plus parentheses where negative.
    TrialBalance tb;
    // The balance list is hand-built: its first entry prints as the Bank debit and its negative
    // second entry as the Capital credit. TbCount limits the rows to the two folios.
    tb.TbFolios = {*Currency::Parse(u"1000"), *Currency::Parse(u"3000")};
    tb.TbBalances = {*Currency::Parse(u"123456789"), *Currency::Parse(u"-123456789"),
                     *Currency::Parse(u"123456789")};
    tb.TbCount = 2;
    tb.CreditTotal = *Currency::Parse(u"123456789");
    const QString rtf = TrialBalanceRtf(tb, project, locale);
    // Names are padded to 32 characters. An amount that fills or overflows its 12-character field
    // is printed whole with one blank before it, instead of being cut to fit.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Bank").leftJustified(32) + " 123,456,789.00\\par"));
    // Capital has only a credit, so the blank debit field takes 12 more characters and the credit
    // starts after 32 + 12 = 44.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Capital").leftJustified(44) + " 123,456,789.00\\par"));

    // Totals of 13 and of exactly 12 characters stay two amounts.
    const struct {
        const char* total;
        const char* line;
    } totals[] = {{"20000000", " 20,000,000.00 20,000,000.00"}, {"1389006.74", " 1,389,006.74 1,389,006.74"},
                  {"389006.74", "  389,006.74  389,006.74"}};
    for (const auto& c : totals) {
        tb.TbBalances = {*Currency::Parse(QString::fromLatin1(c.total)), *Currency::Parse(u"-1"),
                         *Currency::Parse(QString::fromLatin1(c.total))};
        // The credit total is copied from the debit total, so the totals row shows one figure
        // twice and each expected line tests both fields at the same width.
        tb.CreditTotal = tb.DebitTotal();
        EXPECT_TRUE(TrialBalanceRtf(tb, project, locale)
                        .contains(QStringLiteral("\\b ") + QStringLiteral("TOTALS").leftJustified(32) + c.line +
                                  "\\b0"))
            << c.total;
    }

    IncomeStatement is = Is();
    // A negative amount takes parentheses: (1,234,567,890.00) is 18 characters, well past the
    // field, and must still be printed whole after one blank.
    is.NetProfit = *Currency::Parse(u"-1234567890");
    EXPECT_TRUE(IncomeStatementRtf(is, project, locale)
                    .contains(QStringLiteral("Net Profit").leftJustified(44) + " (1,234,567,890.00)\\b0\\par"));

    BalanceSheet sheet = Sheet();
    // In the working-capital layout, names are padded to 30 characters. The negative first current
    // asset becomes a 15-character parenthesised amount.
    sheet.CurrentAssets.amounts[0] = *Currency::Parse(u"-98765432.1");
    EXPECT_TRUE(BalanceSheetRtf(sheet, BalanceSheetLayout::WorkingCapital, project, locale)
                    .contains(QStringLiteral("Bank").leftJustified(30) + " (98,765,432.10)\\par"));
    // The short amounts keep their column.
    EXPECT_TRUE(BalanceSheetRtf(sheet, BalanceSheetLayout::WorkingCapital, project, locale)
                    .contains(QStringLiteral("Equipment").leftJustified(30) + "    3,000.00\\par"));
}

TEST_F(StatementMends, WorksheetColumnsFitTheWidestAmount)
{
    // The huge project has amounts long enough to test column widening in all three worksheet
    // plans.
    project = HugeReportProject();
    const WorksheetPlan plans[] = {TrialBalanceWorksheet(Tb(), project, locale), IncomeStatementWorksheet(Is(), project, locale),
                                   BalanceSheetWorksheet(Sheet(), project, locale)};
    for (const WorksheetPlan& plan : plans) {
        // An empty result means no amount in the plan was cut by its column's width.
        EXPECT_EQ(AmountCutInWorksheet(plan), "");
        EXPECT_EQ(plan.columns[0].width, 62);  // the names' column stays
    }
    // The 22-character total shows, uncut, in the balance sheet's total column.
    const BiffSheet sheet = ReadBiff(WorksheetBytes(BalanceSheetWorksheet(Sheet(), project, locale)));
    ASSERT_TRUE(sheet.wellFormed);
    // In the balance sheet, column 3 is given width 23: room for the 22-character total plus one
    // character.
    EXPECT_TRUE(std::find(sheet.columnWidths.begin(), sheet.columnWidths.end(), std::pair{3, 23}) != sheet.columnWidths.end());
}

// When the totals differ, every format must still show both of them, each in its own column, with
// no balancing or suppression.
TEST_F(StatementMends, AnUnbalancedTrialBalanceShowsBothTotalsEverywhere)
{
    TrialBalance tb;
    tb.TbFolios = {*Currency::Parse(u"1000"), *Currency::Parse(u"3000")};
    tb.TbBalances = {*Currency::Parse(u"100"), *Currency::Parse(u"-70"), *Currency::Parse(u"100")};
    tb.TbCount = 2;
    tb.CreditTotal = *Currency::Parse(u"70");
    // The tab text and CSV both end with a blank separator row and then the totals row, whose
    // first field is empty.
    EXPECT_TRUE(TrialBalanceTabText(tb, project, locale).endsWith("\t\t\r\n\tTotal\t100.00\t70.00\r\n"));
    EXPECT_TRUE(TrialBalanceCsv(tb, project, locale).endsWith(",,\r\n,Total,100.00,70.00\r\n"));
    EXPECT_TRUE(TrialBalanceRtf(tb, project, locale)
                    .endsWith("      100.00       70.00\\b0\\f0\\fs20\\par\r\n}"));
    EXPECT_TRUE(TrialBalanceHtml(tb, project, locale).contains("<b>100.00</b></td>"));
    EXPECT_TRUE(TrialBalanceHtml(tb, project, locale).contains("<b>70.00</b></td></tr></table>"));
    const WorksheetPlan plan = TrialBalanceWorksheet(tb, project, locale);
    // In the worksheet plan, the credit total is the last cell written.
    EXPECT_EQ(plan.cells.back(), (WorksheetCell{11, 3, 64, 3, 0, "70.00"}));

    // Only credits counted: the debit total is 0 but the totals row stays.
    tb.TbBalances = {Currency(), *Currency::Parse(u"-70"), Currency()};
    EXPECT_TRUE(TrialBalanceCsv(tb, project, locale).endsWith(",Total,0.00,70.00\r\n"));
    EXPECT_TRUE(TrialBalanceRtf(tb, project, locale).contains("\\b TOTALS"));
}

TEST_F(StatementMends, DecimalCommaAmountsAreQuotedNotStripped)
{
    // With this style, amounts are written as 7.266,00. Their comma would split a CSV field, so
    // such fields must be quoted, not stripped of the comma.
    locale.numbers = NumberStyle{u',', u'.', true};
    const QString csv = TrialBalanceCsv(Tb(), project, locale);
    EXPECT_TRUE(csv.startsWith("1000,Bank,\"7.266,00\"\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("2000,Cr\u00e9anciers,,\"0,50\"\r\n")) << csv.toStdString();

    // A folio with a decimal part takes the locale's decimal comma too (1020,1), so the folio
    // field is quoted as well.
    project.Chart.SetAccountFolio(2, *Currency::Parse(u"1020.1"));
    // The second flag is set here, and the expected line shows the edited folio followed by the
    // account's amount.
    const QString listed = TrialBalanceCsv(BuildTrialBalance(project, {ReportDate(), true}), project, locale);
    EXPECT_TRUE(listed.contains("\"1020,1\",D\u00e9biteurs M\u00fcller,\"1.500,75\"\r\n")) << listed.toStdString();
}

TEST_F(StatementMends, EmptyReportsGiveTheirHeadsOnly)
{
    // Built for the day before the report's start date, the trial balance has no balances. RTF
    // then gives only its head, and tab text and CSV give nothing at all.
    const TrialBalance zero = BuildTrialBalance(project, {ReportStartDate() - 1, false});
    EXPECT_EQ(TrialBalanceRtf(zero, project, locale), Head7 + "}");
    EXPECT_EQ(TrialBalanceTabText(zero, project, locale), "");
    EXPECT_EQ(TrialBalanceCsv(zero, project, locale), "");
    const QString page = TrialBalanceHtml(zero, project, locale);
    // The HTML page keeps only its two head rows.
    EXPECT_EQ(page.count("<tr>"), 2);
    const WorksheetPlan tbPlan = TrialBalanceWorksheet(zero, project, locale);
    // The empty worksheet plan may only fill its head rows 2, 4 and 6.
    for (const WorksheetCell& cell : tbPlan.cells)
        EXPECT_TRUE(cell.row == 2 || cell.row == 4 || cell.row == 6) << cell.row;

    IncomeStatement none;
    // A default income statement with only its period set has no revenue, expense or profit lines,
    // so its outputs stop after their heads.
    none.Period = {ReportStartDate(), ReportDate(), false};
    EXPECT_TRUE(IncomeStatementRtf(none, project, locale).endsWith("\\b\\f1 \\b0\\par\r\n}"));
    EXPECT_EQ(IncomeStatementTabText(none, project, locale), "");
    EXPECT_EQ(IncomeStatementWorksheet(none, project, locale).cells.back().row, 6);

    BalanceSheet empty;
    // An empty balance sheet needs only its date to build a head. Each format ends right after the
    // dated title and the column-head line.
    empty.SheetDate = ReportDate();
    EXPECT_TRUE(BalanceSheetRtf(empty, BalanceSheetLayout::AssetsFirst, project, locale)
                    .endsWith("31 March 2017\\par\r\n\\fs24\\par\r\n\\b\\f1 \\b0\r\n}"));
    EXPECT_EQ(BalanceSheetTabText(empty, BalanceSheetLayout::WorkingCapital, project, locale),
              "Financial Position Ending 31 March 2017\r\n\r\n");
    EXPECT_TRUE(BalanceSheetHtml(empty, BalanceSheetLayout::WorkingCapital, project, locale)
                    .endsWith("Width:800px;\"></table></body></html>"));
    const WorksheetPlan bsPlan = BalanceSheetWorksheet(empty, project, locale);
    // The empty balance sheet's last worksheet cell sits on row 6, in font 64.
    EXPECT_EQ(bsPlan.cells.back().row, 6);
    EXPECT_EQ(bsPlan.cells.back().font, 64);
}

TEST_F(StatementMends, BalanceSheetWorksheetKeepsTheWorkingCapitalOrderAndItsBlankRows)
{
    QStringList firstColumn;
    const WorksheetPlan plan = BalanceSheetWorksheet(Sheet(), project, locale);
    // Only rows past 5 are collected, so the head rows are skipped. Blank separator rows show up
    // as empty entries between the pipes.
    for (const WorksheetCell& cell : plan.cells)
        if (cell.column == 1 && cell.row > 5)
            firstColumn << cell.text;
    EXPECT_EQ(firstColumn.join('|'),
              QStringLiteral("CURRENT ASSETS|Bank|D\u00e9biteurs|Balance||CURRENT LIABILITIES|Cr\u00e9anciers|"
                             "Balance||WORKING CAPITAL||NON CURRENT ASSETS|Equipment|Balance||"
                             "NON CURRENT LIABILITIES|Loan|Balance||NET ASSETS||CAPITAL / EQUITY|"
                             "PROFIT / LOSS|Capital|Balance"));
    // The non-current liabilities' and capital totals are right-aligned from column 2.
    int rightFromTwo = 0;
    // The check counts cells in column 2 with font 64 and alignment 3. Exactly two must be found:
    // the non-current liabilities total and the capital total.
    for (const WorksheetCell& cell : plan.cells)
        if (cell.column == 2 && cell.font == 64 && cell.alignment == 3)
            ++rightFromTwo;
    EXPECT_EQ(rightFromTwo, 2);
}

TEST_F(StatementMends, MonthNamesOfOtherScriptsReachTheHtmlTheWorksheetAndTheMail)
{
    // Chinese and Japanese month names are not in the code page, which the assertion below
    // confirms before any output is checked.
    for (const char* name : {"zh_CN", "ja_JP"}) {
        SCOPED_TRACE(name);
        locale.language = QLocale(QString::fromLatin1(name));
        // The windows show the long dates in the locale's language.
        const QString start = LongDateTextShortDay(ReportStartDate(), locale.language);
        const QString end = LongDateText(ReportDate(), locale.language);
        ASSERT_FALSE(CodePage::Holds(end)) << end.toStdString();
        const struct {
            const char* statement;
            QStringList shown;
            ExportFile htm, xls;
            ReportMail mail;
        } outputs[] = {
            {"trial balance", {end}, TrialBalanceExportFile("htm", Tb(), project, locale),
             TrialBalanceExportFile("xls", Tb(), project, locale), TrialBalanceMail(Tb(), project, locale)},
            {"income statement", {start, end}, IncomeStatementExportFile("htm", Is(), project, locale),
             IncomeStatementExportFile("xls", Is(), project, locale), IncomeStatementMail(Is(), project, locale)},
            {"balance sheet", {end}, BalanceSheetExportFile("htm", Sheet(), BalanceSheetLayout::AssetsFirst, project, locale),
             BalanceSheetExportFile("xls", Sheet(), BalanceSheetLayout::AssetsFirst, project, locale),
             BalanceSheetMail(Sheet(), BalanceSheetLayout::AssetsFirst, project, locale)},
        };
        for (const auto& out : outputs) {
            SCOPED_TRACE(out.statement);
            // The HTML export is written as UTF-8 with a matching meta tag, so a "?" anywhere in
            // the page would mean a character was lost in encoding.
            const QByteArray page = HtmlPageBytes(out.htm.text);
            EXPECT_FALSE(page.contains('?'));
            EXPECT_TRUE(page.startsWith("<html><meta charset=\"utf-8\">"));
            const QByteArray draft = MailDraftText(out.mail.body, out.mail.subject, QStringLiteral("Calvorn"));
            // Everything from the first blank line on is taken as the body, so the header lines
            // are not searched for the dates.
            const QByteArray draftBody = draft.mid(draft.indexOf("\r\n\r\n"));
            EXPECT_FALSE(draftBody.contains('?'));
            EXPECT_TRUE(draft.contains("charset=utf-8\r\n"));
            EXPECT_FALSE(draft.contains("=3F")) << "a \"?\" in the subject";
            for (const QString& date : out.shown) {
                // Each long date shown in the window must appear unchanged in both the page and
                // the mail body. The income statement shows both its start and end dates.
                EXPECT_TRUE(QString::fromUtf8(page).contains(date)) << date.toStdString();
                EXPECT_TRUE(QString::fromUtf8(draftBody).contains(date)) << date.toStdString();
            }
            // The worksheet's code page has no month names of these scripts: the month's number.
            const BiffSheet sheet = ReadBiff(WorksheetBytes(out.xls.sheet));
            ASSERT_TRUE(sheet.wellFormed);
            for (const BiffLabel& label : sheet.labels)
                EXPECT_FALSE(label.text.contains(u'?')) << label.text.toStdString();
            // The dump of the worksheet must show the end date as day, month number and year.
            EXPECT_TRUE(sheet.Dump().join(u'\n').contains(QStringLiteral("31 03 2017"))) << sheet.Dump().join(u'\n').toStdString();
        }
    }
}

TEST_F(StatementMends, SubjectsAndExportTypes)
{
    // Each subject is built from the business name and the statement's title and dates. The exact
    // spacing, including the balance sheet's comma with no blank after it, is part of what is
    // checked.
    EXPECT_EQ(TrialBalanceMailSubject(Tb(), project, locale),
              QStringLiteral("Caf\u00e9 Dupont, Trial Balance as 31 March 2017"));
    EXPECT_EQ(IncomeStatementMailSubject(Is(), project, locale),
              QStringLiteral("Caf\u00e9 Dupont, Income Statement 1 March 2017 to 31 March 2017"));
    EXPECT_EQ(BalanceSheetMailSubject(Sheet(), project, locale),
              QStringLiteral("Caf\u00e9 Dupont,Financial Position Ending 31 March 2017"));
    const ReportMail mails[] = {TrialBalanceMail(Tb(), project, locale), IncomeStatementMail(Is(), project, locale),
                                BalanceSheetMail(Sheet(), BalanceSheetLayout::AssetsFirst, project, locale)};
    // The base names are fixed per statement, whatever the project.
    EXPECT_EQ(mails[0].baseName, "TrialBalance");
    EXPECT_EQ(mails[1].baseName, "IncomeStatement");
    EXPECT_EQ(mails[2].baseName, "BalanceSheet");
    // The trial balance and balance sheet mails carry the same HTML as their HTML outputs.
    EXPECT_EQ(mails[0].body, TrialBalanceHtml(Tb(), project, locale));
    // The income statement mail's subject is the same text its subject function returns.
    EXPECT_EQ(mails[1].subject, IncomeStatementMailSubject(Is(), project, locale));
    EXPECT_EQ(mails[2].body, BalanceSheetHtml(Sheet(), BalanceSheetLayout::AssetsFirst, project, locale));
    EXPECT_TRUE(TrialBalanceExportFile("CSV", Tb(), project, locale).isWorksheet);  // case counts
    // The htm export is the HTML page plus a final CRLF. The rtf export is the RTF text unchanged.
    EXPECT_EQ(TrialBalanceExportFile("htm", Tb(), project, locale).text,
              TrialBalanceHtml(Tb(), project, locale) + "\r\n");
    EXPECT_EQ(IncomeStatementExportFile("rtf", Is(), project, locale).text,
              IncomeStatementRtf(Is(), project, locale));
    // The "txt" type is also taken as a worksheet export.
    EXPECT_TRUE(BalanceSheetExportFile("txt", Sheet(), BalanceSheetLayout::AssetsFirst, project, locale).isWorksheet);
}

}  // namespace

}  // namespace statement_mends_test
