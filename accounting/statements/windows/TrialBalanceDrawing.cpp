/*
 * Draws a trial balance onto any drawing surface: title lines, a header band of three bordered
 * boxes, shaded alternate rows with the hovered row in bold and colour, and a totals line. Column
 * edges are planned from the surface width and the widest amount inside a FitFontSize callback
 * that returns how well the amounts fit. The rows go through DrawRowRun, and the result carries
 * the folio under the pointer and the final y.
 */
#include "accounting/statements/windows/TrialBalanceDrawing.h"

#include "accounting/model/StringTable.h"
#include "controls/FontFit.h"

#include <algorithm>

namespace {
constexpr int Accounts = 156;
constexpr int Debit = 162;
constexpr int Credit = 163;
constexpr int Totals = 164;

// The box is filled first so that its border lines stay on top of the fill.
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
    // Centred by measuring in the current font; a text wider than width starts left of left.
    target.SetCurrentX(left + (width - target.TextWidth(text)) / 2);
    target.Print(text, false);
}

// The three boxes of the header band, from the left: accounts, debit, credit. Amounts end at
// the right edge of their box.
struct Columns {
    double accountsRight;
    double debitLeft;
    double debitRight;
    double creditLeft;
    double creditRight;
    double fit;  // 1 when the amounts stand whole inside the target, else how much too wide
};

constexpr double BandLeft = 0.02;
constexpr double NameX = 0.116;
constexpr double Gap = 0.02;

// On a narrow target the amount columns move right up to `rightEdge`, and the names give way
// down to `leastNameRoom`; amounts that still do not fit ask for a smaller font.
Columns PlanColumns(double w, double widestAmount, double pixel, double rightEdge, double leastNameRoom)
{
    // Each amount box is 16% of the width or the widest amount plus 8 pixels, whichever is larger.
    const double amountBox = std::max(0.16 * w, widestAmount + 8 * pixel);
    Columns c{};
    c.creditRight = std::min(0.94 * w, rightEdge);
    c.creditLeft = c.creditRight - amountBox;
    c.debitRight = c.creditLeft - Gap * w;
    c.debitLeft = c.debitRight - amountBox;
    c.accountsRight = c.debitLeft - Gap * w;
    c.fit = 1;
    const double namesEnd = NameX * w + leastNameRoom;
    // With w 10000 the credit box ends at 9400 and accountsRight falls at 5800; a rightEdge of
    // 9550 and names ending at 6160 give a shift of min(360, 150) = 150.
    const double shift = std::clamp(namesEnd - c.accountsRight, 0.0, std::max(0.0, rightEdge - c.creditRight));
    for (double* edge : {&c.accountsRight, &c.debitLeft, &c.debitRight, &c.creditLeft, &c.creditRight})
        *edge += shift;
    if (c.accountsRight < namesEnd)
        c.fit = (rightEdge - namesEnd) / (c.creditRight - c.accountsRight);
    return c;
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
    Columns columns{};
    // The callback measures the amounts in the current font and returns columns.fit for
    // FitFontSize to judge, so the columns kept are those planned at the last size tried.
    FitFontSize(target, 10 * ps, [&] {
        const double widestAmount = tb.widths.WidestAmount(target, [&](const auto& take) {
            for (const TrialBalancePageRow& row : tb.page.rows)
                take(row.amountText);
            take(tb.page.debitTotalText);
            take(tb.page.creditTotalText);
        });
        // The right edge keeps clear of ctx.rightInset, or of at least 4 pixels, and the names
        // keep room for four M's.
        columns = PlanColumns(w, widestAmount, pixel, w - std::max(ctx.rightInset, 4 * pixel),
                              target.TextWidth(QStringLiteral("MMMM")));
        return columns.fit;
    });
    const double beforeBlank = target.CurrentY();
    target.Print();
    // One blank line measures the row height for hover tests; on paper it is 0.
    const double lineHeight = ctx.onWindow ? target.CurrentY() - beforeBlank : 0;

    const double y0 = target.CurrentY();
    for (const auto& [from, to] : {std::pair{BandLeft * w, columns.accountsRight}, {columns.debitLeft, columns.debitRight},
                                   {columns.creditLeft, columns.creditRight}})
        BoxWithBorder(target, from, y0 - 4 * pixel, to, y0 + 300 * ps);
    target.SetCurrentY(y0);
    // The amount captions are centred over their box and half the gap on either side.
    const double half = Gap / 2 * w;
    // The accounts caption is centred between the band's left edge and the debit box's left edge.
    PrintCentredIn(target, LoadResString(Accounts), BandLeft * w, columns.accountsRight + (Gap - BandLeft) * w);
    PrintCentredIn(target, LoadResString(Debit), columns.debitLeft - half, columns.debitRight - columns.debitLeft + 2 * half);
    PrintCentredIn(target, LoadResString(Credit), columns.creditLeft - half,
                   columns.creditRight - columns.creditLeft + 2 * half);
    target.SetCurrentX(0);
    target.Print();
    target.Print();
    target.SetFontBold(false);

    // Measured once in the regular weight, so the shading band has the same height for every row.
    const double bandHeight = target.TextHeight();
    DrawRowRun(target, ctx, static_cast<int64_t>(tb.page.rows.size()), [&](int64_t i, double y) {
        const TrialBalancePageRow& row = tb.page.rows[static_cast<size_t>(i)];
        // Even rows, starting with the first, get the shaded band, which reaches to the credit
        // column's right edge.
        if (i % 2 == 0)
            target.FilledBox(BandLeft * w, y, columns.creditRight, y + bandHeight, StatementColours::RowBand);
        // Rows of folio 1 take their own colour unless they are hovered.
        QColor colour = row.folio == Currency::FromWhole(1) ? StatementColours::KeyOne : QColor(Qt::black);
        if (RowUnderPointer(ctx, y, lineHeight)) {
            colour = StatementColours::Hover;
            target.SetFontBold(true);
            // If several rows tested as hovered, the folio of the last one drawn is kept.
            result.hoverFolio = row.folio;
        }
        target.SetForeColor(colour);
        target.SetCurrentY(y);
        target.SetCurrentX(BandLeft * w);
        target.Print(row.keyText, false);
        PrintCutBefore(target, row.name, NameX * w, columns.accountsRight);
        PrintEndingAt(target, row.amountText, row.debit ? columns.debitRight : columns.creditRight, false);
        target.SetForeColor(Qt::black);
        // Colour and weight are restored so that a hovered row does not pass its look to the next
        // row.
        target.SetFontBold(false);
    });

    target.Print();
    target.SetFontBold(true);
    // The totals label starts 20 pixels from the left, and both totals end at their column's right
    // edge.
    target.SetCurrentX(20 * pixel);
    target.Print(LoadResString(Totals), false);
    PrintEndingAt(target, tb.page.debitTotalText, columns.debitRight, false);
    PrintEndingAt(target, tb.page.creditTotalText, columns.creditRight, true);
    result.endY = target.CurrentY();
    return result;
}
