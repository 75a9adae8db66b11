/*
 * Renders a balance sheet as an RTF document, TAB text, an HTML page and a worksheet, and also
 * builds its mail subject, export file and mail. Every output walks the same line sequence from
 * BalanceSheetLines and switches on each line's kind (heading, item, section total or computed
 * line). The outputs differ only in spacing, emphasis and the column an amount lands in. The
 * worksheet always asks for the working-capital layout, whatever layout the others receive.
 */
#include "accounting/statements/outputs/BalanceSheetOutputs.h"

#include "accounting/files/MarkupEscaping.h"
#include "accounting/model/Project.h"
#include "accounting/statements/outputs/RtfPieces.h"
#include "accounting/statements/outputs/StatementHtml.h"
#include "accounting/statements/outputs/StatementWorksheet.h"

namespace {

// Widths handed to RtfTextField and AmountField: NameWidth for item names, LabelWidth for the bold
// labels of totals and computed lines, AmountWidth for every amount.
const QString Tab = QStringLiteral("\t");
const QString Par = QStringLiteral("\\par") + CrLf;
constexpr int NameWidth = 30;
constexpr int LabelWidth = 44;
constexpr int AmountWidth = 12;

// Formats with the project's balance-sheet decimal places and the locale's number format.
QString Amount(Currency value, const Project& project, const OutputLocale& locale)
{
    return AmountText(value, project.DecimalsBalanceSheet, locale.numbers);
}

// The date formatter can be swapped, so that the worksheet title uses LongDateTextInCodePage while
// every other output keeps LongDateText.
QString Title(const BalanceSheet& sheet, const OutputLocale& locale, LongDateFormat longDate = LongDateText)
{
    return QStringLiteral("Financial Position Ending ") + longDate(sheet.SheetDate, locale.language);
}

bool IsCapitalHeading(const SheetLine& line)
{
    return line.Kind == SheetLineKind::Heading && line.Section == SheetSection::Capital;
}

}  // namespace

// Each heading except the current-assets heading is preceded by an empty paragraph, which
// separates the sections. Items use the narrower name field. Totals and computed lines are bold in
// the wider label field.
QString BalanceSheetRtf(const BalanceSheet& sheet, BalanceSheetLayout layout, const Project& project,
                        const OutputLocale& locale)
{
    QString r = RtfHead(u"Hestrel 5.0", TextOf(project.BusinessName), Title(sheet, locale));
    r += QStringLiteral("\\b\\f1 \\b0") + CrLf;
    for (const SheetLine& line : BalanceSheetLines(sheet, layout)) {
        const QString amount = Amount(line.Amount, project, locale);
        switch (line.Kind) {
        case SheetLineKind::Heading:
            if (line.Section != SheetSection::CurrentAssets)
                r += Par;
            r += QStringLiteral("\\b ") + line.Text + QStringLiteral("\\b0") + Par;
            break;
        case SheetLineKind::Item:
            r += RtfTextField(line.Text, NameWidth) + AmountField(amount, AmountWidth) + Par;
            break;
        case SheetLineKind::Computed:
            r += Par;
            // A computed line gets one extra empty paragraph and then the same bold
            // label-and-amount layout as a section total.
            [[fallthrough]];
        case SheetLineKind::SectionTotal:
            r += QStringLiteral("\\b ") + RtfTextField(line.Text, LabelWidth) +
                 AmountField(amount, AmountWidth) + QStringLiteral("\\b0") + Par;
            break;
        }
    }
    // An RTF document is a single brace group, and this brace ends it.
    return r + QStringLiteral("}");
}

QString BalanceSheetTabText(const BalanceSheet& sheet, BalanceSheetLayout layout,
                            const Project& project, const OutputLocale& locale)
{
    // The title is followed by one empty line. Items carry one TAB before the amount. Totals and
    // computed lines carry two TABs, so their amount sits one column further right, and an empty
    // line follows them.
    QString t = Title(sheet, locale) + CrLf + CrLf;
    for (const SheetLine& line : BalanceSheetLines(sheet, layout)) {
        const QString amount = Amount(line.Amount, project, locale);
        switch (line.Kind) {
        case SheetLineKind::Heading:
            // The capital heading runs straight into its first line.
            t += line.Text + CrLf + (IsCapitalHeading(line) ? QString() : CrLf);
            break;
        case SheetLineKind::Item:
            t += line.Text + Tab + amount + CrLf;
            break;
        case SheetLineKind::SectionTotal:
        case SheetLineKind::Computed:
            t += line.Text + Tab + Tab + amount + CrLf + CrLf;
            break;
        }
    }
    return t;
}

QString BalanceSheetHtml(const BalanceSheet& sheet, BalanceSheetLayout layout,
                         const Project& project, const OutputLocale& locale)
{
    // Each line becomes a four-cell table row. Items put their amount in the second cell, section
    // totals in the third and computed lines in the fourth. Every heading except current assets
    // starts with a line break.
    QString page = StatementPageStart(QStringLiteral("center"), TextOf(project.BusinessName),
                                      HtmlEscaped(Title(sheet, locale)));
    const QString none;
    const QString breakBefore = QStringLiteral("<br>");
    for (const SheetLine& line : BalanceSheetLines(sheet, layout)) {
        const QString amount = HtmlEscaped(Amount(line.Amount, project, locale));
        switch (line.Kind) {
        case SheetLineKind::Heading:
            page += StatementTableRow(
                Bold((line.Section == SheetSection::CurrentAssets ? none : breakBefore) + line.Text),
                none, none, none);
            break;
        case SheetLineKind::Item:
            page += StatementTableRow(HtmlEscaped(line.Text), amount, none, none);
            break;
        case SheetLineKind::SectionTotal:
            page += StatementTableRow(Bold(line.Text), none, Bold(amount), none);
            break;
        case SheetLineKind::Computed:
            // A computed line starts with a break only in the assets-first layout.
            page += StatementTableRow(
                Bold((layout == BalanceSheetLayout::AssetsFirst ? breakBefore : none) + line.Text),
                none, none, Bold(amount));
            break;
        }
    }
    return page + StatementPageEnd;
}

WorksheetPlan BalanceSheetWorksheet(const BalanceSheet& sheet, const Project& project,
                                    const OutputLocale& locale)
{
    using namespace CellAlign;
    // blankFont stays bold until the first section total or computed line has been written, and
    // plain after that.
    StatementSheet out(project, Title(sheet, locale, LongDateTextInCodePage), locale);
    int blankFont = CellFont::Bold;
    const auto blankRow = [&] { out.AddRow(blankFont, {Left, Left, Left, Left}, {}); };
    // The blank row after the current assets' place is there whether they are or not.
    bool pastCurrentAssets = false;
    for (const SheetLine& line : BalanceSheetLines(sheet, BalanceSheetLayout::WorkingCapital)) {
        const bool computed = line.Kind == SheetLineKind::Computed;
        if (!pastCurrentAssets && (computed || line.Section != SheetSection::CurrentAssets)) {
            blankRow();
            pastCurrentAssets = true;
        }
        const QString amount = Amount(line.Amount, project, locale);
        switch (line.Kind) {
        case SheetLineKind::Heading:
            // The capital heading follows a blank row. It advances the row counter itself and
            // places only the heading cell in column 1, rather than adding a full four-cell row.
            if (line.Section == SheetSection::Capital) {
                blankRow();
                out.row += 1;
                out.plan.AddCell(out.row, 1, CellFont::Bold, Left, 0, line.Text);
            } else {
                // Non-current assets and non-current liabilities get an extra blank row before
                // their heading.
                if (line.Section == SheetSection::NonCurrentAssets ||
                    line.Section == SheetSection::NonCurrentLiabilities)
                    blankRow();
                out.AddRow(CellFont::Bold, {Left, Left, Left, Left}, {line.Text, {}, {}, {}});
            }
            break;
        case SheetLineKind::Item:
            out.AddRow(CellFont::Plain, {Left, Right, Right, Right}, {line.Text, amount, {}, {}});
            break;
        case SheetLineKind::SectionTotal: {
            // Only the non-current liabilities and capital totals right-align their second cell.
            // Every section total puts its amount in the third cell.
            const bool rightFromTwo = line.Section == SheetSection::NonCurrentLiabilities ||
                                      line.Section == SheetSection::Capital;
            out.AddRow(CellFont::Bold, {Left, rightFromTwo ? Right : Left, Right, Right},
                       {line.Text, {}, amount, {}});
            blankFont = CellFont::Plain;
            break;
        }
        case SheetLineKind::Computed:
            // A computed line follows a blank row and puts its amount in the fourth cell.
            blankRow();
            out.AddRow(CellFont::Bold, {Left, Left, Left, Right}, {line.Text, {}, {}, amount});
            blankFont = CellFont::Plain;
            break;
        }
    }
    if (!pastCurrentAssets)
        blankRow();
    // Runs after every row is in place, so the column widths account for all amounts.
    out.FitAmountColumns();
    return out.plan;
}

QString BalanceSheetMailSubject(const BalanceSheet& sheet, const Project& project,
                                const OutputLocale& locale)
{
    // Business name and title joined by a comma, with no space after it.
    return TextOf(project.BusinessName) + QChar(u',') + Title(sheet, locale);
}

ExportFile BalanceSheetExportFile(const QString& fileTypeExt, const BalanceSheet& sheet,
                                  BalanceSheetLayout layout, const Project& project,
                                  const OutputLocale& locale)
{
    // The comparison is exact, so "RTF" or "HTM" falls through to the worksheet.
    if (fileTypeExt == u"rtf")
        return ExportFile::Rtf(BalanceSheetRtf(sheet, layout, project, locale));
    if (fileTypeExt == u"htm")
        return ExportFile::Html(BalanceSheetHtml(sheet, layout, project, locale) + CrLf);
    return ExportFile::Worksheet(BalanceSheetWorksheet(sheet, project, locale));
}

ReportMail BalanceSheetMail(const BalanceSheet& sheet, BalanceSheetLayout layout,
                            const Project& project, const OutputLocale& locale)
{
    // Pairs the mail base name with the HTML page, in the caller's layout, as the body, and with
    // the subject.
    return {BalanceSheetMailBase, BalanceSheetHtml(sheet, layout, project, locale),
            BalanceSheetMailSubject(sheet, project, locale)};
}
