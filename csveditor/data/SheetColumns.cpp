#include "csveditor/data/SheetModel.h"

#include <algorithm>

// Inserting and deleting a column moves the cells rows hold and shifts the fills the same way,
// so a short row stays short.

void SheetModel::InsertCol() {
    revision_.Count();
    std::fill(rowSpans_.begin(), rowSpans_.end(), ChangedRow);
    ++lastCol_;
    ++curCol_;
    EnsureColumns(std::max(lastCol_, curCol_) + 1);
    for (int r = 0; r <= lastRow_; ++r) {
        InsertColInRow(r);
        uint32_t& fields = fieldCounts_[static_cast<size_t>(r)];
        if (fields != WholeRow && static_cast<uint32_t>(curCol_) < fields) ++fields;
    }
    if (curCol_ < fileWidth_) ++fileWidth_;
    const auto at = static_cast<size_t>(curCol_), last = static_cast<size_t>(lastCol_);
    ShiftTableFills([at, last](FillPattern& pattern) {
        pattern.resize(std::max(pattern.size(), std::max(at, last) + 1), false);
        for (size_t k = last; k > at; --k) pattern[k] = pattern[k - 1];
        pattern[at] = true;
    });
    // The column totals move with their columns; the new one is empty.
    if (curCol_ < lastCol_) {
        std::move_backward(colSums_.begin() + curCol_, colSums_.begin() + lastCol_,
                           colSums_.begin() + lastCol_ + 1);
    }
    colSums_[static_cast<size_t>(curCol_)] = 0;
}

void SheetModel::InsertColInRow(int row) {
    const int at = curCol_, last = lastCol_;
    const int width = RowWidth(row);
    if (at >= width) return;  // the new column lies in the fill
    if (at < last) {
        // The cell pushed past LastCol is dropped; a row that ends before it grows by one.
        if (width <= last) WidenRow(row, width + 1);
        const int top = std::min(RowWidth(row) - 1, last);
        Cell* cells = RowCells(row);
        Release(cells[top]);
        std::move_backward(cells + at, cells + top, cells + top + 1);
    } else {
        Release(RowCells(row)[at]);
    }
    RowCells(row)[at] = EmptyText();
}

bool SheetModel::DelCol() {
    revision_.Count();
    if (curCol_ == 0 || lastCol_ == 0) return false;
    const int oldLast = lastCol_;
    --lastCol_;
    std::fill(rowSpans_.begin(), rowSpans_.end(), ChangedRow);
    for (int r = 0; r <= lastRow_; ++r) {
        DelColInRow(r, oldLast);
        uint32_t& fields = fieldCounts_[static_cast<size_t>(r)];
        if (fields != WholeRow && static_cast<uint32_t>(curCol_) < fields) --fields;
    }
    if (curCol_ < fileWidth_) --fileWidth_;
    const auto at = static_cast<size_t>(curCol_), vacated = static_cast<size_t>(oldLast);
    ShiftTableFills([at, vacated](FillPattern& pattern) {
        pattern.resize(std::max(pattern.size(), vacated + 1), false);
        for (size_t k = at; k < vacated; ++k) pattern[k] = pattern[k + 1];
        pattern[vacated] = true;
    });
    MarkTotalsStale();
    AddTotals();
    return true;
}

void SheetModel::DelColInRow(int row, int oldLast) {
    const int at = curCol_;
    RowSlot& slot = rows_[static_cast<size_t>(row)];
    const int width = static_cast<int>(slot.width);
    Cell* cells = RowCells(row);
    if (at > oldLast) {
        if (oldLast < width) {
            Release(cells[oldLast]);
            cells[oldLast] = EmptyText();
        }
        return;
    }
    if (at >= width) return;  // the deleted column lies in the fill
    Release(cells[at]);
    if (width > oldLast + 1) {
        std::move(cells + at + 1, cells + oldLast + 1, cells + at);
        cells[oldLast] = EmptyText();
        return;
    }
    // The row ends within the table: it loses its last cell and the fill moves left under it.
    std::move(cells + at + 1, cells + width, cells + at);
    --slot.width;
    ++looseCells_;
}
