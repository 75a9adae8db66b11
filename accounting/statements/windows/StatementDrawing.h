#pragma once
// What the three statement drawings share: where and how they draw (the window with its
// pointer, or the printer), what a drawing hands back, the run of account rows that draws
// only the rows a window can show, and the column plan of the income statement and the
// balance sheet.
#include "accounting/model/Project.h"
#include "common/Currency.h"
#include "controls/DrawingSurface.h"
#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace StatementColours {
inline const QColor Hover = QColor(0, 0, 255);        // the row under the pointer
inline const QColor KeyOne = QColor(255, 0, 0);       // the trial balance row of account 1
inline const QColor HeaderBand = QColor(0xE0, 0xE0, 0xE0);
inline const QColor RowBand = QColor(0xF0, 0xF0, 0xF0);
inline const QColor Margin = QColor(0xEF, 0xEF, 0xEF);
inline const QColor Window = QColor(0xFF, 0xFF, 0xFF);
inline const QColor OtherInstance = QColor(0xFF, 0xFF, 0xC0);  // &HC0FFFF
}  // namespace StatementColours

struct StatementDrawContext {
    bool onWindow = false;          // hover rows, grey margins; never on the printer
    double hoverY = -1;             // the pointer's y on the window, in the window's units
    double printScale = 1.0;        // font sizes are multiplied by it
    QString fontName;
    int fontCharset = 0;
    double rightInset = 0;          // twips at the right that the window's scroll bar covers
};

struct StatementDrawResult {
    std::optional<Currency> hoverFolio;  // the account of the row under the pointer
    double endY = 0;                     // the drawing position after the last line
};

// A row is under the pointer when the pointer lies strictly inside its line.
inline bool RowUnderPointer(const StatementDrawContext& ctx, double y, double lineHeight)
{
    return ctx.onWindow && lineHeight > 0 && y < ctx.hoverY && ctx.hoverY < y + lineHeight;
}

// Draws rows 0..count-1 one line each. On a window only the rows inside the window are drawn
// and the others pass as empty lines of `rowHeight`, so that a long statement costs the same
// as a short one; on the printer every row is drawn and a row that would not fit starts a new
// page. `drawRow(i)` prints the row's texts without ending the line.
void DrawRowRun(DrawingSurface& target, const StatementDrawContext& ctx, int64_t count,
                const std::function<void(int64_t i, double y)>& drawRow);

// The text underlined by a rule, since the surfaces draw no underlined fonts.
void PrintUnderlined(DrawingSurface& target, const QString& text, double x, bool lineEnd = true);
// Centred on the surface's width, underlined.
void PrintCentredUnderlined(DrawingSurface& target, const QString& text);

// Every amount text a statement shows, handed one by one to `take`.
using AmountTexts = std::function<void(const std::function<void(const QString&)>& take)>;

// The widest account name of the chart and the widest amount of a statement on a target,
// each measured once per font: the window measures again only after Clear (a recomputation
// or another layout) or in another font. A printout measures with a cache of its own.
class ColumnWidthCache {
public:
    double WidestName(const ChartOfAccounts& chart, const DrawingSurface& target);
    double WidestAmount(const DrawingSurface& target, const AmountTexts& amounts);
    void Clear()
    {
        name_.clear();
        amount_.clear();
    }

private:
    struct Known {
        double size;
        bool bold;
        double unitsPerPixel;
        double width;
    };
    // A narrow window tries a few sizes on each drawing; each is measured once.
    static double Measured(std::vector<Known>& known, const DrawingSurface& target,
                           const std::function<double()>& measure);
    std::vector<Known> name_;
    std::vector<Known> amount_;
};

// The amount columns of the income statement and the balance sheet, from the widest amount
// the statement shows and the widest account name, both measured in the bold body font that
// totals and the row under the pointer are drawn in: an amount never reaches into the name
// before it, nor into the amount of the next column, nor past the target's right edge. Where
// the target is too narrow the names give way, down to a few characters.
struct AmountColumns {
    double amountWidth = 0;
    double nameSpan = 0;
    double leftMargin = 0;
    // 1 when every amount stands whole inside the target; else about how much narrower the
    // amounts must become.
    double fit = 1;

    double RowEdge() const { return leftMargin + nameSpan; }
    double TotalEdge() const { return leftMargin + nameSpan + amountWidth; }
    double SummaryEdge() const { return leftMargin + nameSpan + 2 * amountWidth; }
};
AmountColumns PlanAmountColumns(const DrawingSurface& target, double widestAmountWidth, double widestNameWidth,
                                double rightInset = 0);
// Sets the body font of `points` on the target and plans the columns in it; where the amounts
// do not fit even with the names cut, in a smaller font until they do.
AmountColumns FitAmountColumns(DrawingSurface& target, double points, double rightInset,
                               const std::function<double()>& widestAmountWidth,
                               const std::function<double()>& widestNameWidth);

// An account row of the income statement or the balance sheet, without a line end: the name
// at the left margin, cut short of the amount that ends at the row column.
void PrintRow(DrawingSurface& target, const AmountColumns& columns, const QString& name, const QString& amountText);

// The grey margins beside a statement on a window whose left margin exceeds 900 twips.
void PaintGreyMargins(DrawingSurface& target, double leftMargin);
