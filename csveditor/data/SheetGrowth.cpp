#include "csveditor/data/SheetModel.h"

// Rows are allocated for a whole file at once; an edit that runs past them adds rows at the
// end without touching the rows already there.
void SheetModel::GrowRowCapacity(int rowCapacity) {
    if (rowCapacity <= rowCapacity_) return;
    ResizeRowEntries(static_cast<size_t>(rowCapacity) + 1);
    rowCapacity_ = rowCapacity;
}

void SheetModel::ResizeRowEntries(size_t rows) {
    rows_.resize(rows, RowSlot{0, 0, spareFill_});
    fieldCounts_.resize(rows, WholeRow);
    lineEnds_.resize(rows, LineEnd::Default);
    rowSpans_.resize(rows, ChangedRow);
    rowSums_.resize(rows, 0);
    rowOutOfRange_.resize(rows, 0);
}
