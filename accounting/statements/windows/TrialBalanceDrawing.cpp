#include "accounting/statements/windows/TrialBalanceDrawing.h"

#include "accounting/model/StringTable.h"

namespace {
constexpr int Accounts = 156;
constexpr int Debit = 162;
constexpr int Credit = 163;
constexpr int Totals = 164;

void BoxWithBorder(DrawingSurface& target, double x1, double y1, double x2, double y2)
{
    target.FilledBox(x1, y1, x2, y2, StatementColours::HeaderBand);
    target.Line(x1, y1, x2, y1);
    target.Line(x2, y1, x2, y2);
    target.Line(x2, y2, x1, y2);
    target.Line(x1, y2, x1, y1);
}

void PrintCentredIn(DrawingSurface& target, const QString& text, double left, double width)
{
    target.SetCurrentX(left + (width - target.TextWidth(text)) / 2);
    target.Print(text, false);
}
}  // namespace

StatementDrawResult PrintTrialBalance(DrawingSurface& target, const TrialBalanceDrawing& tb,
                                      const StatementDrawContext& ctx)
{
    StatementDrawResult result;
    const double ps = ctx.printScale;
    const double w = target.ScaleWidth();
    const double pixel = target.UnitsPerPixel();
    target.SetFontName(ctx.fontName);
    target.SetFontCharset(ctx.fontCharset);
    target.SetFontBold(true);
    target.SetForeColor(Qt::black);
    target.SetCurrentX(0);
    target.Print();
    target.SetFontSize(12 * ps);
    target.Print();
    target.Print();
    PrintCentred(target, tb.businessName);
    target.SetFontSize(10 * ps);
    target.Print();
    PrintCentredUnderlined(target, tb.title);
    const double beforeBlank = target.CurrentY();
    target.Print();
    const double lineHeight = ctx.onWindow ? target.CurrentY() - beforeBlank : 0;

    const double y0 = target.CurrentY();
    for (const auto& [from, to] : {std::pair{0.02, 0.58}, {0.60, 0.76}, {0.78, 0.94}})
        BoxWithBorder(target, from * w, y0 - 4 * pixel, to * w, y0 + 300 * ps);
    target.SetCurrentY(y0);
    PrintCentredIn(target, LoadResString(Accounts), 0.02 * w, 0.58 * w);
    PrintCentredIn(target, LoadResString(Debit), 0.59 * w, 0.18 * w);
    PrintCentredIn(target, LoadResString(Credit), 0.77 * w, 0.18 * w);
    target.SetCurrentX(0);
    target.Print();
    target.Print();
    target.SetFontBold(false);

    const double bandHeight = target.TextHeight();
    DrawRowRun(target, ctx, static_cast<int64_t>(tb.page.rows.size()), [&](int64_t i, double y) {
        const TrialBalancePageRow& row = tb.page.rows[static_cast<size_t>(i)];
        if (i % 2 == 0)
            target.FilledBox(0.02 * w, y, 0.94 * w, y + bandHeight, StatementColours::RowBand);
        QColor colour = row.folio == Currency::FromWhole(1) ? StatementColours::KeyOne : QColor(Qt::black);
        if (RowUnderPointer(ctx, y, lineHeight)) {
            colour = StatementColours::Hover;
            target.SetFontBold(true);
            result.hoverFolio = row.folio;
        }
        target.SetForeColor(colour);
        target.SetCurrentY(y);
        target.SetCurrentX(0.02 * w);
        target.Print(row.keyText, false);
        target.SetCurrentX(0.116 * w);
        target.Print(row.name, false);
        PrintEndingAt(target, row.amountText, (row.debit ? 0.76 : 0.94) * w, false);
        target.SetForeColor(Qt::black);
        target.SetFontBold(false);
    });

    target.Print();
    target.SetFontBold(true);
    target.SetCurrentX(20 * pixel);
    target.Print(LoadResString(Totals), false);
    PrintEndingAt(target, tb.page.debitTotalText, 0.76 * w, false);
    PrintEndingAt(target, tb.page.creditTotalText, 0.94 * w, true);
    result.endY = target.CurrentY();
    return result;
}
