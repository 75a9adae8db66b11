/*
 * Draws a balance sheet's line plan onto a window or printer surface: the centred business name
 * and underlined title, then each heading, run of account rows, section total and computed line in
 * plan order. The amount columns are fitted to the widest amount and account name before the title
 * is drawn. On the window it also reports the account row under the pointer and paints the grey
 * margins.
 */
#include "accounting/statements/windows/BalanceSheetDrawing.h"

StatementDrawResult Print_Balance_Sheet(DrawingSurface& target, const BalanceSheetDrawing& bs,
                                        const StatementDrawContext& ctx)
{
    StatementDrawResult result;
    const int decimals = bs.project.DecimalsBalanceSheet;
    auto amount = [&](Currency value) { return AmountText(value, decimals, bs.numbers); };
    const double ps = ctx.printScale;

    target.SetForeColor(Qt::black);
    target.SetFontName(ctx.fontName);
    target.SetFontCharset(ctx.fontCharset);
    target.SetFontBold(true);
    target.SetFontSize(12 * ps);
    target.SetCurrentX(0);
    for (int i = ctx.onWindow ? 3 : 1; i > 0; --i)
        target.Print();
    PrintCentred(target, TextOf(bs.project.BusinessName));
    target.Print();
    const std::vector<SheetLine>& lines = bs.lines;
    const AmountColumns columns = FitAmountColumns(
        target, 10 * ps, ctx.rightInset,
        [&] {
            return bs.widths.WidestAmount(target, [&](const auto& take) {
                for (const SheetLine& line : lines)
                    if (line.Kind != SheetLineKind::Heading)
                        take(amount(line.Amount));
            });
        },
        [&] { return bs.widths.WidestName(bs.project.Chart, target); });
    const double beforeTitle = target.CurrentY();
    target.SetFontUnderline(true);
    PrintCentred(target, bs.title);
    target.SetFontUnderline(false);
    // The title's printed height serves as the row height for pointer tests on the window; the
    // printer passes 0.
    const double lineHeight = ctx.onWindow ? target.CurrentY() - beforeTitle : 0;

    size_t k = 0;
    while (k < lines.size()) {
        const SheetLine& line = lines[k];
        switch (line.Kind) {
        case SheetLineKind::Heading:
            target.Print();
            target.SetFontBold(true);
            target.SetCurrentX(columns.leftMargin);
            target.Print(line.Text);
            target.SetFontBold(false);
            ++k;
            break;
        case SheetLineKind::Item: {
            // A run of rows; only the rows a window shows are drawn.
            size_t end = k;
            // end stops at the first line that is not an Item, or at the plan's end, and k jumps
            // there after the run.
            while (end < lines.size() && lines[end].Kind == SheetLineKind::Item)
                ++end;
            const size_t first = k;
            target.SetFontBold(false);
            DrawRowRun(target, ctx, static_cast<int64_t>(end - first), [&](int64_t i, double y) {
                const SheetLine& row = lines[first + static_cast<size_t>(i)];
                // The profit row is never highlighted. Any other row under the pointer is drawn
                // bold in the hover colour, and its folio, found from the row's text, becomes the
                // hover folio.
                if (!row.IsProfit && RowUnderPointer(ctx, y, lineHeight)) {
                    target.SetForeColor(StatementColours::Hover);
                    target.SetFontBold(true);
                    result.hoverFolio = bs.project.Chart.FolioOfAccountName(row.Text);
                }
                PrintRow(target, columns, row.Text, amount(row.Amount));
                // Colour and weight are reset after each row, so a highlight never carries over to
                // the next row.
                target.SetForeColor(Qt::black);
                target.SetFontBold(false);
            });
            k = end;
            break;
        }
        case SheetLineKind::SectionTotal:
            target.SetFontBold(true);
            target.SetCurrentX(columns.leftMargin);
            target.Print(line.Text, false);
            PrintEndingAt(target, amount(line.Amount), columns.TotalEdge(), true);
            ++k;
            break;
        case SheetLineKind::Computed:
            // A computed line gets a blank line above it, and its amount ends at the summary edge
            // rather than the section-total edge.
            target.Print();
            target.SetFontBold(true);
            target.SetCurrentX(columns.leftMargin);
            target.Print(line.Text, false);
            PrintEndingAt(target, amount(line.Amount), columns.SummaryEdge(), true);
            ++k;
            break;
        }
    }
    // The end position is read before the margins are painted and restored afterwards, so the
    // caller sees where the text ended.
    result.endY = target.CurrentY();
    if (ctx.onWindow)
        PaintGreyMargins(target, columns.leftMargin);
    target.SetCurrentY(result.endY);
    target.SetFontBold(true);
    return result;
}
