/*
 * Turns one trial balance into RTF, TAB text, CSV, HTML and worksheet outputs, plus the mail
 * subject and the export-file choice. Each output starts from ViewOf, which keeps the non-zero
 * balances as rows carrying their side and unsigned amount text and formats the totals, so every
 * format shows the same rows and totals. The outputs differ only in layout: fixed-width Courier
 * fields, separated columns, banded table rows or worksheet cells at fixed rows.
 */
#include "accounting/statements/outputs/TrialBalanceOutputs.h"

#include "accounting/files/MarkupEscaping.h"
#include "accounting/model/Project.h"
#include "accounting/statements/outputs/RtfPieces.h"
#include "accounting/statements/outputs/StatementHtml.h"

#include <vector>

namespace {

const QString Tab = QStringLiteral("\t");
// A debit row's name field is 32 wide and a credit row's is 44, so a credit amount starts where a
// debit amount ends. Debit amounts end at column 44 (32 + 12) and credit amounts at 56 (44 + 12),
// which is also where the totals line's credit ends (32 + 12 + 12).
constexpr int DebitNameWidth = 32;
constexpr int CreditNameWidth = 44;
constexpr int AmountWidth = 12;

// One shown row: what every output writes of it.
struct TbRow {
    QString key;   // the folio with the locale's decimal separator, no grouping
    QString name;
    QString amount;
    // Set from the balance's sign; zero balances never become rows, so false always means a
    // credit.
    bool debit = true;
};

struct TbTotals {
    bool shown = false;
    QString debit;
    QString credit;
};

struct TbView {
    std::vector<TbRow> rows;
    TbTotals totals;
};

QString AmountText(Currency value, const Project& project, const OutputLocale& locale)
{
    // The column shows the side, so the sign is dropped: -150 and 150 both print as 150, with the
    // trial balance's decimals.
    const Currency magnitude = value < Currency() ? -value : value;
    return AmountTextLeadingZero(magnitude, project.DecimalsTrialBalance, locale.numbers);
}

TbView ViewOf(const TrialBalance& tb, const Project& project, const OutputLocale& locale)
{
    TbView view;
    // Walks the parallel folio and balance lists up to TbCount in list order, skipping zero
    // balances.
    for (int32_t i = 0; i < tb.TbCount; ++i) {
        const Currency balance = tb.TbBalances[static_cast<size_t>(i)];
        if (balance.IsZero())
            continue;
        const Currency key = tb.TbFolios[static_cast<size_t>(i)];
        view.rows.push_back({PlainNumberText(key, locale.numbers.DecimalSeparator),
                             project.Chart.AccountNameOfFolio(key),
                             AmountText(balance, project, locale), balance > Currency()});
    }
    const Currency debitTotal = tb.DebitTotal();
    // When both totals are zero, as when no balance is non-zero, no output writes a totals row.
    view.totals.shown = !debitTotal.IsZero() || !tb.CreditTotal.IsZero();
    view.totals.debit = AmountText(debitTotal, project, locale);
    view.totals.credit = AmountText(tb.CreditTotal, project, locale);
    return view;
}

// The worksheet passes its own long-date formatter; the other outputs use LongDateText.
QString TitleDate(const TrialBalance& tb, const OutputLocale& locale, LongDateFormat longDate = LongDateText)
{
    return QStringLiteral("Trial Balance as ") + longDate(tb.AsAtDate, locale.language);
}

QString TbTableRow(const QString& a, const QString& b, const QString& c, const QString& d,
                   int bgcolor)
{
    // Any value other than 1 gives white. The key and the two amount cells have fixed widths, and
    // the name cell takes the rest.
    const QString colour = bgcolor == 1 ? QStringLiteral("#E0E0E0") : QStringLiteral("#FFFFFF");
    const QString bg = QStringLiteral(" bgcolor = \"") + colour + QStringLiteral("\"");
    return QStringLiteral("<tr><td width=\"10%\"") + bg +
           QStringLiteral(" style=\"border:none\" align=\"left\">") + a +
           QStringLiteral("</td><td style=\"border:none\"") + bg + QStringLiteral(" align=\"left\">") +
           b + QStringLiteral("</td><td width=\"18%\"") + bg +
           QStringLiteral(" style=\"border:none\" align=\"right\">") + c +
           QStringLiteral("</td><td width=\"18%\"") + bg +
           QStringLiteral(" style=\"border:none\" align=\"right\">") + d +
           QStringLiteral("</td></tr>");
}

}  // namespace

QString TrialBalanceRtf(const TrialBalance& tb, const Project& project, const OutputLocale& locale)
{
    const TbView view = ViewOf(tb, project, locale);
    QString r = RtfHead(u"Hestrel 8", TextOf(project.BusinessName), QStringLiteral("Trial Balance -"));
    // The heading is bold Courier (f1), and the body stays in Courier until the totals line
    // switches back to f0.
    r += QStringLiteral("\\b\\f1 Account\\tab\\tab\\tab\\tab\\tab\\tab\\tab Debit\\tab Credit\\b0\\par") +
         CrLf + QStringLiteral("\\par") + CrLf;
    for (const TbRow& row : view.rows)
        r += RtfTextField(row.name, row.debit ? DebitNameWidth : CreditNameWidth) +
             AmountField(row.amount, AmountWidth) + QStringLiteral("\\par") + CrLf;
    if (view.totals.shown)
        r += QStringLiteral("\\par") + CrLf + QStringLiteral("\\b ") +
             RtfTextField(QStringLiteral("TOTALS"), DebitNameWidth) +
             AmountField(view.totals.debit, AmountWidth) +
             AmountField(view.totals.credit, AmountWidth) + QStringLiteral("\\b0\\f0\\fs20\\par") +
             CrLf;
    return r + QStringLiteral("}");
}

QString TrialBalanceTabText(const TrialBalance& tb, const Project& project,
                            const OutputLocale& locale)
{
    const TbView view = ViewOf(tb, project, locale);
    QString t;
    for (const TbRow& row : view.rows)
        t += row.key + Tab + row.name + Tab + (row.debit ? QString() : Tab) + row.amount + CrLf;
    if (view.totals.shown)
        t += Tab + Tab + CrLf + Tab + QStringLiteral("Total") + Tab + view.totals.debit + Tab +
             view.totals.credit + CrLf;
    return t;
}

QString TrialBalanceCsv(const TrialBalance& tb, const Project& project, const OutputLocale& locale)
{
    const TbView view = ViewOf(tb, project, locale);
    QString csv;
    for (const TbRow& row : view.rows)
        csv += CsvField(row.key) + QChar(u',') + CsvField(row.name) +
               (row.debit ? QStringLiteral(",") : QStringLiteral(",,")) + CsvField(row.amount) + CrLf;
    if (view.totals.shown)
        csv += QStringLiteral(",,") + CrLf + QStringLiteral(",Total,") + CsvField(view.totals.debit) +
               QChar(u',') + CsvField(view.totals.credit) + CrLf;
    return csv;
}

QString TrialBalanceHtml(const TrialBalance& tb, const Project& project, const OutputLocale& locale)
{
    const TbView view = ViewOf(tb, project, locale);
    QString page = StatementPageStart(QStringLiteral("Center"), TextOf(project.BusinessName),
                                      HtmlEscaped(TitleDate(tb, locale)));
    page += TbTableRow(Bold(QStringLiteral("Accounts")), {}, Bold(QStringLiteral("Debit")),
                       Bold(QStringLiteral("Credit")), 0);
    page += TbTableRow({}, {}, {}, {}, 0);
    // Data rows alternate grey and white, starting with grey; the heading, spacer and totals rows
    // are always white.
    int band = 1;
    for (const TbRow& row : view.rows) {
        const QString amount = HtmlEscaped(row.amount);
        page += TbTableRow(HtmlEscaped(row.key), HtmlEscaped(row.name),
                           row.debit ? amount : QString(), row.debit ? QString() : amount, band);
        band = 1 - band;
    }
    if (view.totals.shown) {
        page += TbTableRow({}, {}, {}, {}, 0);
        page += TbTableRow({}, Bold(QStringLiteral("Total")), Bold(HtmlEscaped(view.totals.debit)),
                           Bold(HtmlEscaped(view.totals.credit)), 0);
    }
    return page + StatementPageEnd;
}

WorksheetPlan TrialBalanceWorksheet(const TrialBalance& tb, const Project& project,
                                    const OutputLocale& locale)
{
    using namespace CellAlign;
    const TbView view = ViewOf(tb, project, locale);
    WorksheetPlan plan;
    plan.fontName = TextOf(project.UserFontName);
    plan.headerFooter = TextOf(project.BusinessName);
    // There are three columns: the worksheet drops the folio key and keeps the name, debit and
    // credit.
    plan.AddColumnsInPixels({500, 100, 100}, locale.twipsPerPixel);

    const int bold = CellFont::Bold;
    // Only row 2 is locked. Rows 1, 3, 5 and 7 stay empty, and data starts at row 8.
    plan.AddCell(2, 1, bold, Left, CellLocked, TextOf(project.BusinessName));
    plan.AddCell(2, 2, bold, Right, CellLocked, {});
    plan.AddCell(2, 3, bold, Right, CellLocked, {});
    plan.AddCell(4, 1, bold, Left, 0, TitleDate(tb, locale, LongDateTextInCodePage));
    plan.AddCell(4, 2, bold, Right, 0, {});
    plan.AddCell(4, 3, bold, Right, 0, {});
    plan.AddCell(6, 1, bold, Centre, 0, QStringLiteral("Accounts"));
    plan.AddCell(6, 2, bold, Centre, 0, QStringLiteral("Debit"));
    plan.AddCell(6, 3, bold, Centre, 0, QStringLiteral("Credit"));
    int row = 8;
    for (const TbRow& shown : view.rows) {
        plan.AddCell(row, 1, CellFont::Plain, Left, 0, shown.name);
        plan.AddCell(row, 2, CellFont::Plain, Right, 0, shown.debit ? shown.amount : QString());
        plan.AddCell(row, 3, CellFont::Plain, Right, 0, shown.debit ? QString() : shown.amount);
        ++row;
    }
    if (view.totals.shown) {
        // One blank row separates the data from the totals: with three data rows (8 to 10), row
        // ends at 11 and the totals go in row 12.
        row += 1;
        plan.AddCell(row, 1, bold, Left, 0, QStringLiteral("Total"));
        plan.AddCell(row, 2, bold, Right, 0, view.totals.debit);
        plan.AddCell(row, 3, bold, Right, 0, view.totals.credit);
    }
    // Only the amount columns are widened to their widest text; column 1 keeps its 500 pixels.
    plan.FitColumnsToTexts({2, 3});
    return plan;
}

QString TrialBalanceMailSubject(const TrialBalance& tb, const Project& project,
                                const OutputLocale& locale)
{
    return TextOf(project.BusinessName) + QStringLiteral(", ") + TitleDate(tb, locale);
}

ExportFile TrialBalanceExportFile(const QString& fileTypeExt, const TrialBalance& tb,
                                  const Project& project, const OutputLocale& locale)
{
    // Extensions are compared case-sensitively, so "RTF" falls through to the worksheet.
    if (fileTypeExt == u"rtf")
        return ExportFile::Rtf(TrialBalanceRtf(tb, project, locale));
    if (fileTypeExt == u"csv")
        return ExportFile::Text(TrialBalanceCsv(tb, project, locale));
    if (fileTypeExt == u"htm")
        return ExportFile::Html(TrialBalanceHtml(tb, project, locale) + CrLf);
    return ExportFile::Worksheet(TrialBalanceWorksheet(tb, project, locale));
}

ReportMail TrialBalanceMail(const TrialBalance& tb, const Project& project, const OutputLocale& locale)
{
    return {TrialBalanceMailBase, TrialBalanceHtml(tb, project, locale),
            TrialBalanceMailSubject(tb, project, locale)};
}
