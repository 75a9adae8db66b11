#pragma once
// Slot arithmetic of the grid's view, kept apart from drawing. Every division is guarded: a
// window narrower than one cell or a font not yet measured gives one slot, never a fault.
#include "csveditor/data/SheetModel.h"

namespace SheetGeometry {
// Width of a column slot: the width shared among as many columns as whole cell sizes fit.
int CellWidthFor(int width, int cellSize);
// Whole row slots of the cell area.
int PageRows(int gridHeight, int rowHeight);
// Column slots across, rounded (halves to even).
int SlotsAcross(int gridWidth, int cellWidth);

// Where the view goes for a find hit: the hit in the fourth row and column slot, or nearer
// the top left when the table cannot scroll that far.
struct FindPlacement {
    int verticalValue = 0;
    int horizontalValue = 0;
    int slotRow = 0;
    int slotCol = 0;
};
FindPlacement PlaceFindHit(CellPos hit, int verticalMax, int horizontalMax);
}  // namespace SheetGeometry
