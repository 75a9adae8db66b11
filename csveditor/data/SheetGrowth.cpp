#include "csveditor/data/SheetModel.h"

// Rows are allocated for a whole file at once; an edit that runs past them adds rows at the
// end without touching the cells already there.
void SheetModel::GrowRowCapacity(int rowCapacity) {
    if (rowCapacity <= rowCapacity_) return;
    const size_t rows = static_cast<size_t>(rowCapacity) + 1;
    const size_t allRows = static_cast<size_t>(rowCapacity_) + 1;
    // A table whose rows all exist keeps them all; one that makes rows on first use makes
    // the new ones the same way.
    if (cells_.size() >= allRows * static_cast<size_t>(stride_)) cells_.resize(rows * static_cast<size_t>(stride_));
    fieldCounts_.resize(rows, WholeRow);
    lineEnds_.resize(rows, LineEnd::Default);
    rowSpans_.resize(rows, ChangedRow);
    rowSums_.resize(rows, 0);
    rowOutOfRange_.resize(rows, 0);
    rowCapacity_ = rowCapacity;
}
