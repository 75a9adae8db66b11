/*
 * Drawing helpers shared by the statements. FitAmountColumns sets the body font through
 * FitFontSize, which calls PlanAmountColumns with widths that ColumnWidthCache measures once per
 * font. PrintRow and the total lines then place amounts by the resulting column edges. DrawRowRun
 * draws account rows: on a window it skips off-screen rows arithmetically, and on a printer it
 * prints every row and breaks pages. PrintUnderlined draws its own rule, and PaintGreyMargins
 * shades the sides of a window.
 */
#include "accounting/statements/windows/StatementDrawing.h"

#include "accounting/model/WidestAccountName.h"
#include "common/Rounding.h"
#include "controls/FontFit.h"
#include <algorithm>
#include <cmath>

void DrawRowRun(DrawingSurface& target, const StatementDrawContext& ctx, int64_t count,
                const std::function<void(int64_t i, double y)>& drawRow)
{
    if (count <= 0)
        return;
    const double rowHeight = target.TextHeight();
    if (!ctx.onWindow) {
        for (int64_t i = 0; i < count; ++i) {
            // The CurrentY > 0 test stops a row taller than the page from starting a new page
            // forever.
            if (target.CurrentY() > 0 && target.CurrentY() + rowHeight > target.ScaleHeight())
                target.NewPage();
            target.SetCurrentX(0);
            drawRow(i, target.CurrentY());
            target.SetCurrentX(0);
            target.Print();
        }
        return;
    }
    const double top = target.CurrentY();
    const double bottom = target.ScaleHeight();
    // Rows above the window pass in one step; drawing stops at the window's foot.
    int64_t first = 0;
    // Example: top -250 with rowHeight 100 gives first = floor(2.5) = 2. Row 2 then sits at y -50
    // and is partly visible.
    if (top < 0 && rowHeight > 0)
        first = std::min<int64_t>(count, static_cast<int64_t>(std::floor(-top / rowHeight)));
    for (int64_t i = first; i < count; ++i) {
        const double y = top + static_cast<double>(i) * rowHeight;
        // A row starting exactly at the bottom edge is still drawn; only rows starting below it
        // stop the loop.
        if (y > bottom)
            break;
        target.SetCurrentX(0);
        target.SetCurrentY(y);
        drawRow(i, y);
    }
    target.SetCurrentX(0);
    // Leaves y where it would be had every row been drawn, so the lines after the run land in the
    // same place as on the printer.
    target.SetCurrentY(top + static_cast<double>(count) * rowHeight);
}

void PrintUnderlined(DrawingSurface& target, const QString& text, double x, bool lineEnd)
{
    const double y = target.CurrentY();
    const double width = target.TextWidth(text);
    const double rule = y + target.TextHeight() * 0.92;
    target.SetCurrentX(x);
    target.Print(text, false);
    const double afterX = target.CurrentX();
    const double afterY = target.CurrentY();  // a printer may have turned the page
    // Print without a line end moves y only when a printer turns the page, and then the rule is
    // measured from the new line.
    const double ruleY = afterY == y ? rule : afterY + target.TextHeight() * 0.92;
    target.Line(x, ruleY, x + width, ruleY);
    target.SetCurrentX(afterX);
    target.SetCurrentY(afterY);
    if (lineEnd) {
        target.SetCurrentX(0);
        target.Print();
    }
}

void PrintCentredUnderlined(DrawingSurface& target, const QString& text)
{
    PrintUnderlined(target, text, (target.ScaleWidth() - target.TextWidth(text)) / 2);
}

namespace {
class SurfaceMeasurer : public TextMeasurer {
public:
    explicit SurfaceMeasurer(const DrawingSurface& target) : target_(target) {}
    double TextWidth(const QString& text) const override { return target_.TextWidth(text); }

private:
    const DrawingSurface& target_;
};
}  // namespace

double ColumnWidthCache::Measured(std::vector<Known>& known, const DrawingSurface& target,
                                  const std::function<double()>& measure)
{
    // Entries are keyed by font size, boldness and units per pixel. At most 16 are kept, and the
    // oldest is dropped first.
    constexpr size_t SizesKept = 16;
    const double size = target.FontSize();
    const bool bold = target.FontBold();
    const double units = target.UnitsPerPixel();
    for (const Known& k : known)
        if (k.size == size && k.bold == bold && k.unitsPerPixel == units)
            return k.width;
    const double width = measure();
    if (known.size() >= SizesKept)
        known.erase(known.begin());
    known.push_back(Known{size, bold, units, width});
    return width;
}

double ColumnWidthCache::WidestName(const ChartOfAccounts& chart, const DrawingSurface& target)
{
    // SurfaceMeasurer lets WidestAccountName compare candidate names in the surface's current
    // font.
    return Measured(name_, target,
                    [&] { return target.TextWidth(WidestAccountName(chart, SurfaceMeasurer(target))); });
}

double ColumnWidthCache::WidestAmount(const DrawingSurface& target, const AmountTexts& amounts)
{
    return Measured(amount_, target, [&] {
        double widest = 0;
        amounts([&](const QString& text) { widest = std::max(widest, target.TextWidth(text)); });
        return widest;
    });
}

AmountColumns PlanAmountColumns(const DrawingSurface& target, double widestAmountWidth, double widestNameWidth,
                                double rightInset)
{
    constexpr double Margin = 100;
    AmountColumns c;
    // Example: a widest amount of 1200 gives amountWidth 1600; a widest name of 3000 gives
    // nameSpan max(5000, 4600) = 5000. On a width of 12000, leftMargin is (12000 - 9800) / 2 =
    // 1100, and SummaryEdge is 9300, within 11900.
    c.amountWidth = static_cast<double>(RoundHalfEven(400 + widestAmountWidth));
    c.nameSpan = std::max(5000.0, static_cast<double>(RoundHalfEven(c.amountWidth + widestNameWidth)));
    c.leftMargin = std::max(Margin, static_cast<double>(RoundHalfEven((target.ScaleWidth() - (c.nameSpan + 3 * c.amountWidth)) / 2)));
    const double right = target.ScaleWidth() - std::max(Margin, rightInset);
    if (c.SummaryEdge() <= right)
        return c;
    // The names give way to the amounts, down to a few characters beside the row amount.
    c.leftMargin = Margin;
    // The row amount lies inside nameSpan, so only the total and summary columns are subtracted
    // here.
    c.nameSpan = right - Margin - 2 * c.amountWidth;
    const double leastSpan = c.amountWidth + target.TextWidth(QStringLiteral("MMMMMM"));
    if (c.nameSpan < leastSpan) {
        // Example: right - Margin = 5000, leastSpan 2500 and amountWidth 1600 give fit = 5000 /
        // 5700, about 0.88.
        c.fit = (right - Margin) / (leastSpan + 2 * c.amountWidth);
        c.nameSpan = leastSpan;
    }
    return c;
}

AmountColumns FitAmountColumns(DrawingSurface& target, double points, double rightInset,
                               const std::function<double()>& widestAmountWidth,
                               const std::function<double()>& widestNameWidth)
{
    AmountColumns c;
    // c keeps the plan made at the last font size FitFontSize tried.
    FitFontSize(target, points, [&] {
        c = PlanAmountColumns(target, widestAmountWidth(), widestNameWidth(), rightInset);
        return c.fit;
    });
    return c;
}

void PrintRow(DrawingSurface& target, const AmountColumns& columns, const QString& name, const QString& amountText)
{
    const double amountLeft = columns.RowEdge() - target.TextWidth(amountText);
    // The name is cut four pixels short of where the right-aligned amount starts.
    PrintCutBefore(target, name, columns.leftMargin, amountLeft - 4 * target.UnitsPerPixel());
    PrintEndingAt(target, amountText, columns.RowEdge(), false);
}

void PaintGreyMargins(DrawingSurface& target, double leftMargin)
{
    // Each grey band stops 800 units short of the margin. For example, leftMargin 1100 shades 0 to
    // 300 and width-300 to width.
    if (leftMargin <= 900)
        return;
    const double width = target.ScaleWidth();
    const double height = target.ScaleHeight();
    target.FilledBox(0, 0, leftMargin - 800, height, StatementColours::Margin);
    target.FilledBox(width + 800 - leftMargin, 0, width, height, StatementColours::Margin);
}
