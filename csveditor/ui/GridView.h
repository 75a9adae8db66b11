#pragma once
// The grid's view as numbers: where the cell area, the strips, the total displays and the
// scroll bars lie for a size of the control, which slots are visible, and which slot a point
// falls in. Kept apart from drawing so that the arithmetic is tested without a screen.
#include <QPoint>
#include <QRect>
#include <optional>

struct GridView {
    static constexpr int ScrollWidth = 31;   // the vertical bar
    static constexpr int ScrollHeight = 31;  // the horizontal bar
    static constexpr int DefaultCellSize = 135;
    // The narrowest and widest wanted cell the Cell Width tool steps through (NextCellSize), and
    // so all a settings file may give: a size outside them is none the user chose.
    static constexpr int CellSizeStep = 50;
    static constexpr int SmallestCellSize = CellSizeStep;
    static constexpr int LargestCellSize = 300;

    int FirstCol = 0;
    int FirstRow = 0;
    int CellWidth = 1;
    int RowHeight = 1;
    int GridWidth = 0;
    int GridHeight = 0;
    int CellSize = DefaultCellSize;
    bool TitlesShown = true;
    bool TotalsShown = true;

    int SurfaceWidth = 0;
    int SurfaceHeight = 0;

    // The size change of the control: cell width, cell area and the places of the displays.
    void Layout(int surfaceWidth, int surfaceHeight);

    // Whole row slots of the cell area.
    int PageRows() const;
    // The vertical scroll value that shows the table's last rows.
    int LastScrollPosition(int lastRow) const { return lastRow - (PageRows() - 1); }
    // Column slots across, rounded; the columns right of it are beyond the view.
    int SlotsAcross() const;
    int LastVisibleCol(int lastCol) const;
    int LastVisibleRow(int lastRow) const;
    // The scroll maxima that bring the table's last column, and its last row, into the last
    // whole slot of the view; 0 when the table fits. The slot past SlotsAcross lies under the
    // row totals or the vertical bar, so the last column needs one more step than the strip
    // of slots suggests.
    int HorizontalMax(int lastCol) const;
    int VerticalMax(int lastRow) const;

    // Whether the view shows the cell in a whole slot, clear of the title strips: with titles
    // shown the first slot across and down holds them, and a cell scrolled under them is not
    // shown (the titles themselves, column 0 and row 0, are).
    bool Shows(int col, int row) const;
    // The row half of Shows: the row stands in a whole slot, clear of the column titles.
    bool ShowsRow(int row) const;
    // The table's rows a view shows whole below the column titles: what a page may step.
    int RowsShown() const;
    // The first column (x) and row (y) of a view that shows the cell, moved as little as
    // possible from the view as it stands.
    QPoint FirstShowing(int col, int row) const;

    // The top-left corner of the slot strictly inside which the point lies; nullopt on a grid
    // line or outside the cell area.
    std::optional<QPoint> SlotAt(double x, double y) const;
    // The top-left corner of the slot that shows the cell; nullopt when the view does not.
    std::optional<QPoint> SlotOf(int col, int row) const;
    // The first slot of the title strips containing x (column strip) or y (row strip).
    std::optional<int> ColumnStripSlot(double x) const;
    std::optional<int> RowStripSlot(double y) const;

    QRect TopLabels() const { return QRect(0, 0, GridWidth, RowHeight); }
    QRect LeftLabels() const { return QRect(0, 0, CellWidth, GridHeight); }
    QRect BTotal() const { return QRect(0, GridHeight, GridWidth + CellWidth, RowHeight); }
    QRect CTotal() const;
    QRect Gtotal() const;
    QRect HScrollTable() const;
    QRect VScrollTable() const;
    QRect FontZ() const;

    // The next wanted cell width: 50 wider, and 50 again past 300.
    static int NextCellSize(int cellSize);
};
