/*
 * Draws the income statement onto any DrawingSurface, window or printer, from the current y
 * downward. The header lines come first. Then a three-entry Section table drives the revenue,
 * cost-of-goods and expense blocks, followed by the net line. The amount columns are planned once,
 * before any row is drawn, from the widths of exactly the amounts that will be printed.
 * FitAmountColumns may lower the body font to make them fit. Rows go through DrawRowRun, and the
 * row under the pointer is reported back in result.hoverFolio.
 */
#include "accounting/statements/windows/IncomeStatementDrawing.h"

#include "accounting/model/StringTable.h"

namespace {
// Resource string numbers handed to LoadResString; Balance labels both the revenue and the expense
// totals.
constexpr int Balance = 155;
constexpr int Title = 134;
constexpr int Expenses = 200;
constexpr int Revenue = 201;
constexpr int LessCogs = 202;
constexpr int NetProfit = 203;
constexpr int ProfitLoss = 204;
constexpr int GrossProfit = 206;

// One block of the statement. The list is held by reference, so a Section must not outlive the
// IncomeStatement it was built from.
struct Section {
    int heading;
    const StatementList& list;
    int totalLabel;
    Currency total;
};
}  // namespace

StatementDrawResult Print_Income_Sheet(DrawingSurface& target, const IncomeStatementDrawing& is,
                                       const StatementDrawContext& ctx)
{
    StatementDrawResult result;
    const IncomeStatement& st = is.statement;
    const int decimals = is.project.DecimalsIncomeStatement;
    auto amount = [&](Currency value) { return AmountText(value, decimals, is.numbers); };
    const double ps = ctx.printScale;

    target.SetForeColor(Qt::black);
    target.SetCurrentX(0);
    target.Print();
    target.Print();
    target.SetFontBold(true);
    target.Print();
    target.SetFontName(ctx.fontName);
    target.SetFontCharset(ctx.fontCharset);
    target.SetFontSize(12 * ps);
    PrintCentred(target, TextOf(is.project.BusinessName));
    target.SetFontSize(5);
    target.Print();
    target.SetFontSize(12 * ps);
    PrintCentred(target, LoadResString(Title).remove(u'.'));
    target.SetFontSize(5);
    target.Print();

    // The array order is the drawing order. The cost-of-goods block closes with the GrossProfit
    // label and st.GrossProfit, not with a sum of its own rows.
    const Section sections[] = {
        {Revenue, st.RevenueAccts, Balance, st.RevenueTotal},
        {LessCogs, st.CogsAccts, GrossProfit, st.GrossProfit},
        {Expenses, st.ExpenseAccts, Balance, st.ExpenseTotal},
    };
    const AmountColumns columns = FitAmountColumns(
        target, 10 * ps, ctx.rightInset,
        [&] {
            // The amounts measured here must match the amounts printed below: empty sections are
            // skipped, and the net profit counts only when it is non-zero. If one list changes
            // without the other, an amount can overrun its column.
            return is.widths.WidestAmount(target, [&](const auto& take) {
                for (const Section& section : sections) {
                    if (section.list.count <= 0)
                        continue;
                    for (int64_t i = 0; i < section.list.count; ++i)
                        take(amount(section.list.amounts[static_cast<size_t>(i)]));
                    take(amount(section.total));
                }
                if (st.NetProfit.Raw() != 0)
                    take(amount(st.NetProfit));
            });
        },
        [&] { return is.widths.WidestName(is.project.Chart, target); });
    const double beforePeriod = target.CurrentY();
    PrintCentredUnderlined(target, is.periodText);
    // The row height for hover tests is taken from how far the period line advanced. On the
    // printer it is 0, which makes RowUnderPointer false for every row.
    const double lineHeight = ctx.onWindow ? target.CurrentY() - beforePeriod : 0;
    for (const Section& section : sections) {
        if (section.list.count <= 0)
            continue;
        target.SetFontBold(true);
        target.Print();
        target.SetCurrentX(columns.leftMargin);
        target.Print(LoadResString(section.heading));
        target.Print();
        target.SetFontBold(false);
        DrawRowRun(target, ctx, section.list.count, [&](int64_t i, double y) {
            const QString& name = section.list.names[static_cast<size_t>(i)];
            // The hover colour and bold are reset after every row, so only the row under the
            // pointer shows them.
            if (RowUnderPointer(ctx, y, lineHeight)) {
                target.SetForeColor(StatementColours::Hover);
                target.SetFontBold(true);
                result.hoverFolio = is.project.Chart.FolioOfAccountName(name);
            }
            PrintRow(target, columns, name, amount(section.list.amounts[static_cast<size_t>(i)]));
            target.SetForeColor(Qt::black);
            target.SetFontBold(false);
        });
        target.SetFontBold(true);
        target.Print();
        target.SetCurrentX(columns.leftMargin);
        // Passing false keeps the line open, so the total is printed on the same line, ending at
        // the total column.
        target.Print(LoadResString(section.totalLabel), false);
        PrintEndingAt(target, amount(section.total), columns.TotalEdge(), true);
    }

    if (st.NetProfit.Raw() != 0) {
        target.SetFontBold(true);
        target.Print();
        target.SetCurrentX(columns.leftMargin);
        // The label is NetProfit when there are cost-of-goods accounts and ProfitLoss when there
        // are none.
        target.Print(LoadResString(st.CogsAccts.count > 0 ? NetProfit : ProfitLoss), false);
        PrintEndingAt(target, amount(st.NetProfit), columns.SummaryEdge(), true);
    }
    // endY is taken before the margins are painted and restored afterwards, so the caller gets the
    // position after the last statement line.
    result.endY = target.CurrentY();
    if (ctx.onWindow)
        PaintGreyMargins(target, columns.leftMargin);
    target.SetCurrentY(result.endY);
    return result;
}
