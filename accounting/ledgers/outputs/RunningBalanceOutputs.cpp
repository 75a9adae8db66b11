/*
 * Builds each running-balance output from one list of display rows. RowsOf turns the ledger's
 * parallel row arrays into RbRow values holding dates, trimmed IDs, account names and balance
 * texts, and the CSV, worksheet, HTML and clipboard builders each walk that list in ledger order.
 * Each builder calls RowsOf afresh, so the outputs share no state. The brought-forward row, marked
 * by a negative line index, shows the label and its balance; only the clipboard text also gives
 * its debit and credit. RunningBalanceExportFile and RunningBalanceMail only pick a builder and
 * wrap its text.
 */
#include "accounting/ledgers/outputs/RunningBalanceOutputs.h"

#include "accounting/files/DateTextCache.h"
#include "accounting/files/MarkupEscaping.h"
#include "accounting/files/NoteParts.h"
#include "accounting/model/Project.h"
#include "platform/DateStyles.h"

#include <vector>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");
const QString BroughtForward = QStringLiteral("Balance B/F");

// One row as the outputs show it; the B/F row has no line.
struct RbRow {
    bool broughtForward = false;
    QString date;
    QString id;  // without outer blanks, otherwise as stored
    QString account;
    Currency debit;
    Currency credit;
    Currency balance;
    QString balanceText;  // absolute value, a blank, the side marker
};

// The side marker keeps the side of the last balance that was not zero, so a zero balance
// reads as the side it came from (and as no side before any).
std::vector<RbRow> RowsOf(const RunningBalanceLedger& ledger, const Project& project,
                          const OutputLocale& locale)
{
    // RowDebit, RowCredit, RowBalance and RowLine are indexed in step by the row number, so each
    // must hold at least RowCount entries.
    std::vector<RbRow> rows;
    rows.reserve(static_cast<size_t>(ledger.RowCount));
    // Stays empty until the first non-zero balance, so leading zero balances end in the blank that
    // chopped(2) leaves, with no side.
    QString marker;
    // One DateTextCache, made from the project's date style and the system settings, formats every
    // row's date.
    DateTextCache dates(project.DateStyleIndex, locale.system);
    for (int32_t i = 0; i < ledger.RowCount; ++i) {
        const auto at = static_cast<size_t>(i);
        RbRow row;
        row.debit = ledger.RowDebit[at];
        row.credit = ledger.RowCredit[at];
        row.balance = ledger.RowBalance[at];
        // For balances 100, 0, -50, 0 the markers are Dr, Dr, Cr, Cr, because a zero row keeps the
        // marker of the row before it.
        if (!row.balance.IsZero())
            marker = row.balance < Currency() ? QStringLiteral("Cr") : QStringLiteral("Dr");
        // BalanceText ends in its own two-letter side; the marker replaces it.
        row.balanceText =
            BalanceText(row.balance, project.DecimalsTAccounts, locale.numbers).chopped(2) + marker;
        // A negative index marks the brought-forward row. Any other index points into
        // project.JournalLines and must lie within it.
        const int32_t lineIndex = ledger.RowLine[at];
        row.broughtForward = lineIndex < 0;
        if (!row.broughtForward) {
            const JournalLine& line = project.JournalLines[static_cast<size_t>(lineIndex)];
            row.date = dates.Text(line.EntryDate);
            row.id = NoteParts::TrimBlanks(line.EntryId.ToQString()).toString();
            // The account column shows the name of the line's own account, looked up by its folio
            // in the chart.
            row.account = project.Chart.AccountNameOfFolio(line.AccountFolio);
        }
        rows.push_back(row);
    }
    return rows;
}

// Uses only the decimal separator of the number settings, unlike Amount, which also applies the
// project's T-account decimals. The CSV and clipboard texts use this form.
QString Plain(Currency value, const OutputLocale& locale)
{
    return PlainNumberText(value, locale.numbers.DecimalSeparator);
}

// The shown amount text, with the project's T-account decimals, as the worksheet and HTML cells
// show it.
QString Amount(Currency value, const Project& project, const OutputLocale& locale)
{
    return AmountTextLeadingZero(value, project.DecimalsTAccounts, locale.numbers);
}

// Takes the text by value, so the row's own ID and account stay untouched.
QString WithoutCommas(QString text) { return text.remove(u','); }

// Each CR LF piece of a details text and "<br>"; nothing for an empty text.
QString DetailLines(const QString& details)
{
    QString lines;
    if (details.isEmpty())
        return lines;
    // A text without CR LF is one piece, and "A\r\nB" gives "A<br>B<br>", with each piece escaped.
    for (const QString& piece : details.split(CrLf))
        lines += HtmlEscaped(piece) + QStringLiteral("<br>");
    return lines;
}

// An empty width gives a bare cell that takes the table's remaining width (the Account column). A
// given width also sets the cell's border to none.
QString HeadingCell(const QString& label, const QString& width)
{
    const QString cell = QStringLiteral("><b><center>") + label + QStringLiteral("</center></b></td>");
    if (width.isEmpty())
        return QStringLiteral("<td") + cell;
    return QStringLiteral("<td width=\"") + width + QStringLiteral("\" style=\"border:none\"") + cell;
}

QString RightCell(const QString& text)
{
    return QStringLiteral("<td align=\"right\">") + text + QStringLiteral("</td>");
}

QString HtmlRow(const RbRow& row, const Project& project, const OutputLocale& locale)
{
    // The brought-forward row fills only the label cell and the balance cell; the date, ID, debit
    // and credit cells stay empty.
    if (row.broughtForward)
        return QStringLiteral("<tr><td></td><td></td><td>Balance B/F</td><td></td><td></td>") +
               RightCell(HtmlEscaped(row.balanceText)) + QStringLiteral("</tr>");
    const int decimals = project.DecimalsTAccounts;
    // A debit or credit that BlankWhenZero reports blank at the project's decimals leaves its cell
    // empty; the balance cell is always filled.
    const auto amountCell = [&](Currency value) {
        return RightCell(BlankWhenZero(value, decimals) ? QString()
                                                        : HtmlEscaped(Amount(value, project, locale)));
    };
    return QStringLiteral("<tr><td>") + HtmlEscaped(row.date) + QStringLiteral("</td><td>") +
           HtmlEscaped(row.id) + QStringLiteral("</td><td>") + HtmlEscaped(row.account) +
           QStringLiteral("</td>") + amountCell(row.debit) + amountCell(row.credit) +
           RightCell(HtmlEscaped(row.balanceText)) + QStringLiteral("</tr>");
}

QString HolderDetails(const RunningBalanceLedger& ledger, const Project& project)
{
    // A negative index means the ledger's folio is not in the chart; the page then has no holder
    // lines.
    const int k = project.Chart.FirstIndexOfFolio(ledger.AccFolio);
    return k < 0 ? QString() : project.Chart.AccountDetail(k);
}

}  // namespace

QString RunningBalanceCsv(const RunningBalanceLedger& ledger, const RunningBalanceBoxes& boxes,
                          const Project& project, const OutputLocale& locale)
{
    // The account heading is the combo's text plus " Account", passed through CsvField as one
    // field.
    QString csv = QStringLiteral("Date,ID#,") + CsvField(boxes.account + QStringLiteral(" Account")) +
                  QStringLiteral(",Debit,Credit,Balance") + CrLf;
    for (const RbRow& row : RowsOf(ledger, project, locale)) {
        if (row.broughtForward) {
            // Six fields, as in the heading. Only the label and the plain balance are filled;
            // debit and credit stay empty.
            csv += QStringLiteral(",,Balance B/F,,,") + CsvField(Plain(row.balance, locale)) + CrLf;
            continue;
        }
        // Commas are taken out of the ID and account texts before CsvField; the date is passed as
        // it stands.
        csv += CsvField(row.date) + QChar(u',') + CsvField(WithoutCommas(row.id)) + QChar(u',') +
               CsvField(WithoutCommas(row.account)) + QChar(u',') +
               CsvField(Plain(row.debit, locale)) + QChar(u',') +
               CsvField(Plain(row.credit, locale)) + QChar(u',') +
               CsvField(Plain(row.balance, locale)) + CrLf;
    }
    return csv;
}

WorksheetPlan RunningBalanceWorksheet(const RunningBalanceLedger& ledger,
                                      const RunningBalanceBoxes& boxes, const Project& project,
                                      const OutputLocale& locale)
{
    using namespace CellAlign;
    WorksheetPlan plan;
    plan.fontName = TextOf(project.UserFontName);
    plan.headerFooter = TextOf(project.BusinessName);
    // Six columns, Date to Balance. At 15 twips per pixel, 500 pixels give 7500 / 120 = 62.5
    // characters, rounded half to even to 62.
    plan.AddColumnsInPixels({100, 120, 500, 120, 120, 140}, locale.twipsPerPixel);

    const int bold = CellFont::Bold;
    // The title lines sit in column 3 on rows 1, 3 and 4; only the business name cell is locked.
    plan.AddCell(1, 3, bold, General, CellLocked, TextOf(project.BusinessName));
    plan.AddCell(3, 3, bold, Left, 0, boxes.account);
    plan.AddCell(4, 3, bold, Left, 0,
                 QStringLiteral("Dated from ") + boxes.start + QStringLiteral(" to ") + boxes.end);
    const char16_t* titles[] = {u"Date", u"ID#", u"Account", u"Debit", u"Credit", u"Balance"};
    for (int column = 1; column <= 6; ++column)
        plan.AddCell(6, column, bold, Centre, 0, QString::fromUtf16(titles[column - 1]));

    const int plain = CellFont::Plain;
    // Ledger rows start at row 7, under the headings on row 6, with one worksheet row per ledger
    // row.
    int row = 7;
    for (const RbRow& shown : RowsOf(ledger, project, locale)) {
        if (shown.broughtForward) {
            plan.AddCell(row, 3, plain, Left, 0, BroughtForward);
        } else {
            plan.AddCell(row, 1, plain, Left, 0, shown.date);
            // Only the worksheet takes NUL characters out of the ID.
            plan.AddCell(row, 2, plain, Left, 0, QString(shown.id).remove(QChar(u'\0')));
            plan.AddCell(row, 3, plain, Left, 0, shown.account);
            plan.AddCell(row, 4, plain, Right, 0, Amount(shown.debit, project, locale));
            plan.AddCell(row, 5, plain, Right, 0, Amount(shown.credit, project, locale));
        }
        // Every row, brought-forward included, puts its balance text with the side marker in
        // column 6.
        plan.AddCell(row, 6, plain, Right, 0, shown.balanceText);
        ++row;
    }
    // Must follow every AddCell, since it measures the cells already placed; the row 6 headings
    // count toward the longest text too.
    plan.FitColumnsToTexts({4, 5, 6});
    return plan;
}

QString RunningBalanceHtml(const RunningBalanceLedger& ledger, const RunningBalanceBoxes& boxes,
                           const Project& project, const OutputLocale& locale)
{
    // An empty folio box means no account is chosen, so the page is empty, and so is the e-mail
    // body built from it.
    if (boxes.folio.isEmpty())
        return {};
    // Every shown text is escaped. The issue date is locale.today in the system's short date form,
    // and the title repeats the account, folio and date boxes as typed.
    QString page = QStringLiteral("<html><body><br><br><font size=\"2\" face=\"") +
                   HtmlEscaped(TextOf(project.UserFontName)) +
                   QStringLiteral("\"><p align=\"right\"><b>") + HtmlEscaped(TextOf(project.BusinessName)) +
                   QStringLiteral("</b><br>") + DetailLines(TextOf(project.BusinessDetails)) +
                   QStringLiteral("</p><br><br><p>") + DetailLines(HolderDetails(ledger, project)) +
                   QStringLiteral("<br><br><b>Date of Issue : </b>") +
                   HtmlEscaped(SystemShortDate(locale.today, locale.system)) +
                   QStringLiteral("<br><br><b><center>") + HtmlEscaped(boxes.account) +
                   QStringLiteral(" (") + HtmlEscaped(boxes.folio) + QStringLiteral(")<br><br>") +
                   HtmlEscaped(boxes.start) + QStringLiteral(" to ") + HtmlEscaped(boxes.end) +
                   QStringLiteral("<br><br>") +
                   QStringLiteral("<table style=\"border:none; Width:840px; font-size:12px\"><tr>") +
                   HeadingCell(QStringLiteral("Date"), QStringLiteral("10%")) +
                   HeadingCell(QStringLiteral("ID#"), QStringLiteral("12%")) +
                   HeadingCell(QStringLiteral("Account"), {}) +
                   HeadingCell(QStringLiteral("Debit"), QStringLiteral("14%")) +
                   HeadingCell(QStringLiteral("Credit"), QStringLiteral("14%")) +
                   HeadingCell(QStringLiteral("Balance"), QStringLiteral("15%")) + QStringLiteral("</tr>");
    // Rows follow the headings in the ledger's current order, one table row each.
    for (const RbRow& row : RowsOf(ledger, project, locale))
        page += HtmlRow(row, project, locale);
    return page + QStringLiteral("</table></p></font></center></html></body>");
}

QString RunningBalanceClipboardText(const RunningBalanceLedger& ledger,
                                    const RunningBalanceBoxes& boxes, const Project& project,
                                    const OutputLocale& locale)
{
    // The headings are TAB-separated, and the account text goes in as the combo shows it, without
    // escaping or comma removal.
    QString text = QStringLiteral("Date\tID#\t") + boxes.account +
                   QStringLiteral(" Account\tDebit\tCredit\tBalance") + CrLf;
    for (const RbRow& row : RowsOf(ledger, project, locale)) {
        // Debit, credit and balance are always plain numbers, so here the brought-forward row
        // carries its debit and credit as well.
        const QString amounts = Plain(row.debit, locale) + Tab + Plain(row.credit, locale) + Tab +
                                Plain(row.balance, locale) + CrLf;
        if (row.broughtForward)
            text += Tab + Tab + BroughtForward + Tab + amounts;
        else
            text += row.date + Tab + WithoutCommas(row.id) + Tab + row.account + Tab + amounts;
    }
    return text;
}

QString RunningBalanceMailSubject(const RunningBalanceBoxes& boxes, const Project& project)
{
    // For example: business name, account combo text, then "start to end" from the date boxes.
    return TextOf(project.BusinessName) + QStringLiteral(", ") + boxes.account + QStringLiteral(", ") +
           boxes.start + QStringLiteral(" to ") + boxes.end;
}

ExportFile RunningBalanceExportFile(const QString& fileTypeExt, const RunningBalanceLedger& ledger,
                                    const RunningBalanceBoxes& boxes, const Project& project,
                                    const OutputLocale& locale)
{
    // The comparison is case-sensitive, so "CSV" or "HTM" fall through to the worksheet.
    if (fileTypeExt == u"csv")
        return ExportFile::Text(RunningBalanceCsv(ledger, boxes, project, locale));
    if (fileTypeExt == u"htm")
        return ExportFile::Html(RunningBalanceHtml(ledger, boxes, project, locale) + CrLf);
    return ExportFile::Worksheet(RunningBalanceWorksheet(ledger, boxes, project, locale));
}

ReportMail RunningBalanceMail(const RunningBalanceLedger& ledger, const RunningBalanceBoxes& boxes,
                              const Project& project, const OutputLocale& locale)
{
    // Body and subject are built from the same boxes and rows, so the body is empty when no
    // account is chosen.
    return {RunningBalanceMailBase, RunningBalanceHtml(ledger, boxes, project, locale),
            RunningBalanceMailSubject(boxes, project)};
}
