/*
 * Turns pixel sizes into slot counts and widths, and places the view for a find hit, guarding each
 * divisor.
 */
#include "csveditor/data/SheetGeometry.h"

#include "common/Rounding.h"

#include <algorithm>

namespace SheetGeometry {

// Example: width 250, cellSize 80 gives 3 columns and 250/3 = 83.3, rounded to 83.
int CellWidthFor(int width, int cellSize) {
    if (width <= 0) return 1;
    const int columns = cellSize > 0 ? std::max(width / cellSize, 1) : 1;
    return std::max(static_cast<int>(RoundHalfEven(static_cast<double>(width) / columns)), 1);
}

int PageRows(int gridHeight, int rowHeight) {
    return rowHeight > 0 && gridHeight > 0 ? gridHeight / rowHeight : 0;
}

int SlotsAcross(int gridWidth, int cellWidth) {
    if (cellWidth <= 0) return 0;
    // Example: 250 over 100 is 2.5, which rounds to 2.
    return static_cast<int>(RoundHalfEven(static_cast<double>(gridWidth) / cellWidth));
}

FindPlacement PlaceFindHit(CellPos hit, int verticalMax, int horizontalMax) {
    FindPlacement placement;
    placement.slotRow = std::min(hit.row, 3);
    placement.slotCol = std::min(hit.col, 3);
    // Past the scroll limit the view stops at it and the slot takes the rest: row 10 with maximum
    // 8 gives value 8, slot 2.
    if (verticalMax < hit.row) {
        placement.verticalValue = verticalMax;
        placement.slotRow = hit.row - verticalMax;
    } else {
        placement.verticalValue = hit.row - placement.slotRow;
    }
    if (horizontalMax < hit.col) {
        placement.horizontalValue = horizontalMax;
        placement.slotCol = hit.col - horizontalMax;
    } else {
        placement.horizontalValue = hit.col - placement.slotCol;
    }
    return placement;
}

}  // namespace SheetGeometry
