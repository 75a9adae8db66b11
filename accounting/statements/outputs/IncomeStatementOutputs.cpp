/*
 * Renders an income statement as an RTF document, TAB text, an HTML page and a worksheet, and also
 * builds its mail subject, export file and mail. SectionsWithRows picks the sections that have
 * rows, in the order revenue, cost of goods sold, expenses. Each output prints each picked
 * section's heading, its account rows and its total line, then the net line only when the net
 * profit is not zero. The cost of goods sold section closes with the gross profit under the label
 * "Gross Profit", and NetLabel's wording depends on whether that section has rows.
 */
#include "accounting/statements/outputs/IncomeStatementOutputs.h"

#include "accounting/files/MarkupEscaping.h"
#include "accounting/model/Project.h"
#include "accounting/statements/outputs/RtfPieces.h"
#include "accounting/statements/outputs/StatementHtml.h"
#include "accounting/statements/outputs/StatementWorksheet.h"

#include <vector>

namespace {

// NameWidth is for account names and LabelWidth for bold total labels; both are handed to
// RtfTextField, and AmountWidth to AmountField.
const QString Tab = QStringLiteral("\t");
const QString Title = QStringLiteral("Income Statement");
constexpr int NameWidth = 32;
constexpr int LabelWidth = 44;
constexpr int AmountWidth = 12;

// One section as the outputs print it: heading, label and amount of its closing line, and the
// account rows. `list` points into the statement, so the section must not outlive it.
struct IsSection {
    QString heading;
    QString totalLabel;
    const StatementList* list = nullptr;
    Currency total;
};

// Example: revenue with 2 rows, cost of goods sold with none and expenses with 3 yield the revenue
// and expense sections only, so no gross profit line appears.
std::vector<IsSection> SectionsWithRows(const IncomeStatement& is)
{
    const IsSection all[] = {
        {QStringLiteral("REVENUE"), QStringLiteral("Balance"), &is.RevenueAccts, is.RevenueTotal},
        {QStringLiteral("Less Cost of Goods Sold"), QStringLiteral("Gross Profit"), &is.CogsAccts,
         is.GrossProfit},
        {QStringLiteral("EXPENSES"), QStringLiteral("Balance"), &is.ExpenseAccts, is.ExpenseTotal},
    };
    std::vector<IsSection> shown;
    for (const IsSection& section : all)
        if (section.list->count > 0)
            shown.push_back(section);
    return shown;
}

QString NetLabel(const IncomeStatement& is)
{
    // "Net Profit" when a cost of goods sold section is shown, otherwise "PROFIT / LOSS".
    return is.CogsAccts.count > 0 ? QStringLiteral("Net Profit") : QStringLiteral("PROFIT / LOSS");
}

QString Amount(Currency value, const Project& project, const OutputLocale& locale)
{
    // Formats with the project's income-statement decimal places and the locale's number format.
    return AmountText(value, project.DecimalsIncomeStatement, locale.numbers);
}

QString TitleWithoutPoints()
{
    QString title = Title;
    return title.remove(QChar(u'.'));
}

// The worksheet passes code-page variants of the date formatters; the other outputs use the
// defaults, a short weekday for the start and a full date for the end.
QString StartText(const IncomeStatement& is, const OutputLocale& locale, LongDateFormat longDate = LongDateTextShortDay)
{
    return longDate(is.Period.StartDate, locale.language);
}

QString EndText(const IncomeStatement& is, const OutputLocale& locale, LongDateFormat longDate = LongDateText)
{
    return longDate(is.Period.EndDate, locale.language);
}

}  // namespace

QString IncomeStatementRtf(const IncomeStatement& is, const Project& project,
                           const OutputLocale& locale)
{
    // The RTF title shows only the end date, while the HTML page, worksheet and mail subject show
    // the whole period.
    QString r = RtfHead(u"Hestrel 5.0", TextOf(project.BusinessName),
                        QStringLiteral("Income Statement Ending ") + EndText(is, locale));
    r += QStringLiteral("\\b\\f1 \\b0\\par") + CrLf;
    for (const IsSection& section : SectionsWithRows(is)) {
        // Sections are told apart by comparing list pointers. Every section after revenue,
        // including expenses when revenue has no rows, gets an empty paragraph first.
        if (section.list != &is.RevenueAccts)
            r += QStringLiteral("\\par") + CrLf;
        r += QStringLiteral("\\b ") + section.heading + QStringLiteral("\\b0\\par") + CrLf +
             QStringLiteral("\\par") + CrLf;
        for (int32_t i = 0; i < section.list->count; ++i)
            r += RtfTextField(section.list->names[i], NameWidth) +
                 AmountField(Amount(section.list->amounts[i], project, locale), AmountWidth) +
                 QStringLiteral("\\par") + CrLf;
        r += QStringLiteral("\\par") + CrLf + QStringLiteral("\\b ") +
             RtfTextField(section.totalLabel, LabelWidth) +
             AmountField(Amount(section.total, project, locale), AmountWidth) +
             QStringLiteral("\\b0\\par") + CrLf;
    }
    // A net profit of exactly zero leaves out the net line in this and every other output.
    if (!is.NetProfit.IsZero())
        r += QStringLiteral("\\par") + CrLf + QStringLiteral("\\b ") +
             RtfTextField(NetLabel(is), LabelWidth) +
             AmountField(Amount(is.NetProfit, project, locale), AmountWidth) +
             QStringLiteral("\\b0\\par") + CrLf;
    return r + QStringLiteral("}");
}

QString IncomeStatementTabText(const IncomeStatement& is, const Project& project,
                               const OutputLocale& locale)
{
    // The TAB text carries no title. Section totals get two TABs and the net line three, so each
    // sits one column further right.
    QString t;
    for (const IsSection& section : SectionsWithRows(is)) {
        t += section.heading + CrLf + CrLf;
        for (int32_t i = 0; i < section.list->count; ++i)
            t += section.list->names[i] + Tab + Amount(section.list->amounts[i], project, locale) +
                 CrLf;
        t += CrLf + section.totalLabel + Tab + Tab + Amount(section.total, project, locale) + CrLf +
             CrLf;
    }
    if (!is.NetProfit.IsZero())
        t += CrLf + NetLabel(is) + Tab + Tab + Tab + Amount(is.NetProfit, project, locale) + CrLf +
             CrLf;
    return t;
}

QString IncomeStatementHtml(const IncomeStatement& is, const Project& project,
                            const OutputLocale& locale)
{
    // The heading shows the title, two line breaks and then the period from start to end, with the
    // dates escaped.
    const QString heading = TitleWithoutPoints() + QStringLiteral("<br><br>") +
                            HtmlEscaped(StartText(is, locale)) + QStringLiteral(" To ") +
                            HtmlEscaped(EndText(is, locale));
    QString page = StatementPageStart(QStringLiteral("center"), TextOf(project.BusinessName), heading);
    const QString none;
    for (const IsSection& section : SectionsWithRows(is)) {
        // An empty row separates each section after the first shown. Account amounts go in the
        // second cell, totals in the third and the net profit in the fourth.
        if (section.list != &is.RevenueAccts)
            page += StatementTableRow(none, none, none, none);
        page += StatementTableRow(Bold(section.heading), none, none, none);
        for (int32_t i = 0; i < section.list->count; ++i)
            page += StatementTableRow(HtmlEscaped(section.list->names[i]),
                                      HtmlEscaped(Amount(section.list->amounts[i], project, locale)),
                                      none, none);
        page += StatementTableRow(Bold(section.totalLabel), none,
                                  Bold(HtmlEscaped(Amount(section.total, project, locale))), none);
    }
    if (!is.NetProfit.IsZero()) {
        page += StatementTableRow(none, none, none, none);
        page += StatementTableRow(Bold(NetLabel(is)), none, none,
                                  Bold(HtmlEscaped(Amount(is.NetProfit, project, locale))));
    }
    return page + StatementPageEnd;
}

WorksheetPlan IncomeStatementWorksheet(const IncomeStatement& is, const Project& project,
                                       const OutputLocale& locale)
{
    using namespace CellAlign;
    StatementSheet sheet(project, Title + QChar(u' ') + StartText(is, locale, LongDateTextShortDayInCodePage) +
                                      QStringLiteral(" To ") + EndText(is, locale, LongDateTextInCodePage),
                         locale);
    // Empty rows are bold until the first section has been written, and plain after that.
    int emptyFont = CellFont::Bold;
    const auto emptyRow = [&] { sheet.AddRow(emptyFont, {Left, Left, Left, Left}, {}); };
    bool emptyRowAfterRevenue = false;
    for (const IsSection& section : SectionsWithRows(is)) {
        // The empty row that marks the revenue place comes once, before the first section other
        // than revenue. If there is no such section it is added after the loop, so the worksheet
        // keeps the same shape whether or not costs or expenses exist.
        if (section.list != &is.RevenueAccts && !emptyRowAfterRevenue) {
            emptyRow();  // the row that always follows the revenue place
            emptyRowAfterRevenue = true;
        }
        // The expense section gets one more empty row before its heading.
        if (section.list == &is.ExpenseAccts)
            emptyRow();
        sheet.AddRow(CellFont::Bold, {Left, Left, Left, Left}, {section.heading, {}, {}, {}});
        for (int32_t i = 0; i < section.list->count; ++i)
            sheet.AddRow(CellFont::Plain, {Left, Right, Right, Right},
                         {section.list->names[i], Amount(section.list->amounts[i], project, locale),
                          {}, {}});
        sheet.AddRow(CellFont::Bold, {Left, Left, Right, Right},
                     {section.totalLabel, {}, Amount(section.total, project, locale), {}});
        emptyFont = CellFont::Plain;
    }
    if (!emptyRowAfterRevenue)
        emptyRow();
    // A nonzero net profit follows an empty row and goes in the fourth column.
    if (!is.NetProfit.IsZero()) {
        emptyRow();
        sheet.AddRow(CellFont::Bold, {Left, Left, Left, Right},
                     {NetLabel(is), {}, {}, Amount(is.NetProfit, project, locale)});
    }
    // Runs after every row is in place, so the column widths account for all amounts.
    sheet.FitAmountColumns();
    return sheet.plan;
}

QString IncomeStatementMailSubject(const IncomeStatement& is, const Project& project,
                                   const OutputLocale& locale)
{
    // Business name, ", ", the title and then the period written as start " to " end.
    return TextOf(project.BusinessName) + QStringLiteral(", ") + TitleWithoutPoints() +
           QChar(u' ') + StartText(is, locale) + QStringLiteral(" to ") + EndText(is, locale);
}

ExportFile IncomeStatementExportFile(const QString& fileTypeExt, const IncomeStatement& is,
                                     const Project& project, const OutputLocale& locale)
{
    // The comparison is exact: "rtf" and "htm" pick the document or the page, and any other text
    // gives the worksheet.
    if (fileTypeExt == u"rtf")
        return ExportFile::Rtf(IncomeStatementRtf(is, project, locale));
    if (fileTypeExt == u"htm")
        return ExportFile::Html(IncomeStatementHtml(is, project, locale) + CrLf);
    return ExportFile::Worksheet(IncomeStatementWorksheet(is, project, locale));
}

ReportMail IncomeStatementMail(const IncomeStatement& is, const Project& project,
                               const OutputLocale& locale)
{
    // Pairs the mail base name with the HTML page as the body and with the subject.
    return {IncomeStatementMailBase, IncomeStatementHtml(is, project, locale),
            IncomeStatementMailSubject(is, project, locale)};
}
