#include "csveditor/ui/GridView.h"

#include "csveditor/data/SheetGeometry.h"

#include <algorithm>
#include <cstdint>

void GridView::Layout(int surfaceWidth, int surfaceHeight) {
    SurfaceWidth = surfaceWidth;
    SurfaceHeight = surfaceHeight;
    GridHeight = std::max(surfaceHeight - ScrollHeight - (TotalsShown ? RowHeight : 0), 0);
    const int w = surfaceWidth - ScrollWidth;
    CellWidth = SheetGeometry::CellWidthFor(w, CellSize);
    GridWidth = std::max(w - CellWidth, 0);
    if (!TotalsShown) GridWidth += CellWidth;
}

int GridView::PageRows() const { return SheetGeometry::PageRows(GridHeight, RowHeight); }

int GridView::SlotsAcross() const { return SheetGeometry::SlotsAcross(GridWidth, CellWidth); }

int GridView::LastVisibleCol(int lastCol) const { return std::min(FirstCol + SlotsAcross(), lastCol); }

int GridView::LastVisibleRow(int lastRow) const { return std::min(FirstRow + PageRows(), lastRow); }

namespace {
// Whole slots of a strip, never fewer than one besides a title slot, so a view too small for a
// cell still steps through the table one cell at a time.
int WholeSlots(int whole, bool titlesShown) { return std::max(whole, titlesShown ? 2 : 1); }

// Whether the cell at `index` of a strip (columns or rows) from `first` stands in one of its
// whole slots, clear of the title slot.
bool InStrip(int index, int first, int whole, bool titlesShown) {
    const int covered = titlesShown && index > 0 ? 1 : 0;
    return index >= first + covered && index < first + whole;
}

// The strip's first index that shows the cell at `index`, moved only as far as that needs.
int FirstInStrip(int index, int first, int whole, bool titlesShown) {
    const int covered = titlesShown && index > 0 ? 1 : 0;
    if (index < first + covered) return std::max(index - covered, 0);
    if (index >= first + whole) return index - (whole - 1);
    return first;
}
}  // namespace

int GridView::HorizontalMax(int lastCol) const {
    return std::max(lastCol - (WholeSlots(SlotsAcross(), TitlesShown) - 1), 0);
}

int GridView::VerticalMax(int lastRow) const { return std::max(LastScrollPosition(lastRow), 0); }

bool GridView::Shows(int col, int row) const {
    return InStrip(col, FirstCol, WholeSlots(SlotsAcross(), TitlesShown), TitlesShown) && ShowsRow(row);
}

bool GridView::ShowsRow(int row) const {
    return InStrip(row, FirstRow, WholeSlots(PageRows(), TitlesShown), TitlesShown);
}

int GridView::RowsShown() const { return WholeSlots(PageRows(), TitlesShown) - (TitlesShown ? 1 : 0); }

QPoint GridView::FirstShowing(int col, int row) const {
    return QPoint(FirstInStrip(col, FirstCol, WholeSlots(SlotsAcross(), TitlesShown), TitlesShown),
                  FirstInStrip(row, FirstRow, WholeSlots(PageRows(), TitlesShown), TitlesShown));
}

namespace {
// The slot of a strip whose slots start at 0, step, 2 x step, ... up to `limit`: strictly
// inside, never on a line.
std::optional<int> SlotStart(double at, int step, int limit) {
    if (step <= 0 || at <= 0) return std::nullopt;
    const int index = static_cast<int>(at / step);
    const int start = index * step;
    if (start > limit || at <= start || at >= start + step) return std::nullopt;
    return start;
}
}  // namespace

std::optional<QPoint> GridView::SlotAt(double x, double y) const {
    const auto x0 = SlotStart(x, CellWidth, GridWidth);
    const auto y0 = SlotStart(y, RowHeight, GridHeight);
    if (!x0 || !y0) return std::nullopt;
    return QPoint(*x0, *y0);
}

std::optional<QPoint> GridView::SlotOf(int col, int row) const {
    if (col < FirstCol || row < FirstRow) return std::nullopt;
    const int64_t x0 = int64_t{col - FirstCol} * CellWidth, y0 = int64_t{row - FirstRow} * RowHeight;
    // The slots SlotAt finds: those that start within the cell area.
    if (x0 > GridWidth || y0 > GridHeight) return std::nullopt;
    return QPoint(static_cast<int>(x0), static_cast<int>(y0));
}

std::optional<int> GridView::ColumnStripSlot(double x) const { return SlotStart(x, CellWidth, GridWidth); }

std::optional<int> GridView::RowStripSlot(double y) const { return SlotStart(y, RowHeight, GridHeight); }

QRect GridView::CTotal() const {
    const int width = std::max(CellWidth - 2, 0);
    return QRect(SurfaceWidth - width - ScrollWidth, 0, width, GridHeight);
}

QRect GridView::Gtotal() const {
    const QRect c = CTotal();
    return QRect(c.left(), GridHeight, c.width(), RowHeight);
}

QRect GridView::HScrollTable() const {
    return QRect(0, SurfaceHeight - ScrollHeight, std::max(SurfaceWidth - ScrollWidth, 0), ScrollHeight);
}

QRect GridView::VScrollTable() const {
    return QRect(SurfaceWidth - ScrollWidth, 0, ScrollWidth, std::max(SurfaceHeight - ScrollHeight, 0));
}

QRect GridView::FontZ() const {
    // The corner between the two bars; a button larger than it stood out of the grid's edges.
    return QRect(HScrollTable().width(), SurfaceHeight - ScrollHeight, ScrollWidth, ScrollHeight);
}

int GridView::NextCellSize(int cellSize) {
    // Compared before the step, so that no size, however it came, can overflow it.
    return cellSize > LargestCellSize - CellSizeStep ? SmallestCellSize : cellSize + CellSizeStep;
}
