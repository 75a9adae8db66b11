#include "csveditor/data/SheetModel.h"

#include "csveditor/data/LargeBuffer.h"
#include "csveditor/data/RowProgress.h"

#include <algorithm>
#include <new>

// Inserting and deleting a column moves the cells rows hold and shifts the fills the same way,
// so a short row stays short.

namespace {
// The bar's share of each walk over the rows.
constexpr int HalfWay = 50, ShiftEnd = 95;
}  // namespace

void SheetModel::InsertCol(const std::function<void(int percent)>& progress) {
    const int lastFilled = LastFilledRow();
    const int oldFileWidth = fileWidth_;
    ++lastCol_;
    ++curCol_;
    const int newFileWidth = fileWidth_ + (curCol_ < fileWidth_ ? 1 : 0);
    EnsureColumns(std::max(lastCol_, curCol_) + 1);
    WidenRowsForNewColumn(progress);
    // A save writes the table as before unless a written row reaches the new column or is
    // written wider: an empty column past every line changes no byte.
    bool changed = false;
    RowProgress rows(progress, 0, lastRow_, HalfWay, ShiftEnd);
    for (int r = 0; r <= lastRow_; ++r) {
        rows.At(r);
        const int before = r <= lastFilled && !changed ? FieldsWritten(r, lastCol_ - 1, oldFileWidth) : 0;
        InsertColInRow(r);
        uint32_t& fields = fieldCounts_[static_cast<size_t>(r)];
        if (fields != WholeRow && static_cast<uint32_t>(curCol_) < fields) ++fields;
        if (r <= lastFilled && !changed)
            changed = before > curCol_ || FieldsWritten(r, lastCol_, newFileWidth) != before;
    }
    fileWidth_ = newFileWidth;
    if (changed || LastFilledRow() != lastFilled) {
        revision_.Count();
        std::fill(rowSpans_.begin(), rowSpans_.end(), ChangedRow);
    }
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
    if (progress) progress(100);
}

void SheetModel::WidenRowsForNewColumn(const std::function<void(int percent)>& progress) {
    // A row that holds the new column's place but ends before LastCol takes one cell more.
    const int at = curCol_, last = lastCol_;
    const auto widens = [&](int row) {
        const int width = RowWidth(row);
        return row <= lastRow_ && at < width && width <= last && at < last;
    };
    size_t added = 0;
    for (int r = 0; r <= lastRow_; ++r) added += widens(r) ? 1 : 0;
    if (added == 0) return;
    const size_t size = cells_.size() - looseCells_ + added;
    if (size > UINT32_MAX) throw std::bad_alloc();
    std::vector<Cell> written;
    written.reserve(size);
    LargeBuffer::AdviseLargePages(written.data(), written.capacity() * sizeof(Cell));
    RowProgress rows(progress, 0, rowCapacity_, 0, HalfWay);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        rows.At(r);
        RowSlot& slot = rows_[static_cast<size_t>(r)];
        const auto start = static_cast<uint32_t>(written.size());
        written.insert(written.end(), cells_.begin() + slot.start, cells_.begin() + slot.start + slot.width);
        if (widens(r)) {
            written.push_back(FillCell(slot.fill, static_cast<int>(slot.width)));
            ++slot.width;
        }
        slot.start = slot.width == 0 ? 0 : start;
    }
    cells_.swap(written);
    looseCells_ = 0;
}

void SheetModel::InsertColInRow(int row) {
    const int at = curCol_, last = lastCol_;
    const int width = RowWidth(row);
    if (at >= width) return;  // the new column lies in the fill
    if (at < last) {
        // The cell pushed past LastCol is dropped; a row that ended before it has been given
        // one more cell for the shift (WidenRowsForNewColumn).
        const int top = std::min(width - 1, last);
        Cell* cells = RowCells(row);
        Release(cells[top]);
        std::move_backward(cells + at, cells + top, cells + top + 1);
    } else {
        Release(RowCells(row)[at]);
    }
    RowCells(row)[at] = EmptyText();
}

bool SheetModel::DelCol(const std::function<void(int percent)>& progress) {
    if (curCol_ == 0 || lastCol_ == 0) return false;
    if (curCol_ > lastCol_) {
        DelColPastTable(progress);
        return true;
    }
    const int oldLast = lastCol_;
    const int lastFilled = LastFilledRow();
    const int oldFileWidth = fileWidth_;
    const int newFileWidth = fileWidth_ - (curCol_ < fileWidth_ ? 1 : 0);
    const bool counted = totalsShown_ && !totalsStale_;
    if (counted) UncountColumn(curCol_, oldLast, progress);
    --lastCol_;
    // The spare column goes, but the table narrows over the column left of it only when that
    // one holds nothing: a column the grid shows a cell in stays in the table and in the file.
    const bool spare = curCol_ == oldLast;
    bool keepsWidth = false;
    // A save writes the table as before unless a written row reaches the column or is then
    // written narrower; which width the table keeps is known once every row has been seen.
    bool writesColumn = false, narrowerIfNarrowed = false, otherIfKept = false;
    // Either the numbers of the column leave the totals or, shown but not up to date, the
    // totals are counted anew at the end: one walk besides the shift.
    RowProgress rows(progress, 0, lastRow_, HalfWay * (counted ? 1 : 0), HalfWay * (counted ? 2 : 1));
    for (int r = 0; r <= lastRow_; ++r) {
        rows.At(r);
        const bool compare = r <= lastFilled && !writesColumn && !(narrowerIfNarrowed && otherIfKept);
        const int before = compare ? FieldsWritten(r, oldLast, oldFileWidth) : 0;
        DelColInRow(r, oldLast);
        uint32_t& fields = fieldCounts_[static_cast<size_t>(r)];
        if (fields != WholeRow && static_cast<uint32_t>(curCol_) < fields) --fields;
        if (spare && !keepsWidth) keepsWidth = !IsBlank(At(oldLast - 1, r));
        if (!compare) continue;
        writesColumn = before > curCol_;
        narrowerIfNarrowed = narrowerIfNarrowed || FieldsWritten(r, oldLast - 1, newFileWidth) != before;
        otherIfKept = otherIfKept || (spare && FieldsWritten(r, oldLast, newFileWidth) != before);
    }
    fileWidth_ = newFileWidth;
    const auto at = static_cast<size_t>(curCol_), vacated = static_cast<size_t>(oldLast);
    ShiftTableFills([at, vacated](FillPattern& pattern) {
        pattern.resize(std::max(pattern.size(), vacated + 1), false);
        for (size_t k = at; k < vacated; ++k) pattern[k] = pattern[k + 1];
        pattern[vacated] = true;
    });
    if (keepsWidth) lastCol_ = oldLast;
    if (writesColumn || (keepsWidth ? otherIfKept : narrowerIfNarrowed) || LastFilledRow() != lastFilled) {
        revision_.Count();
        std::fill(rowSpans_.begin(), rowSpans_.end(), ChangedRow);
    }
    // Counted totals have lost the column; others are counted anew while they are shown.
    if (!counted) {
        MarkTotalsStale();
        AddTotals(ProgressPart(progress, HalfWay, 100));
    }
    if (progress) progress(100);
    return true;
}

void SheetModel::DelColPastTable(const std::function<void(int percent)>& progress) {
    // Every column past the spare one is empty, so no cell moves and no total changes. The
    // table narrows by one, as a deletion narrows it, unless that would leave a cell outside.
    const int last = lastCol_;
    const int lastFilled = LastFilledRow();
    // Narrowed, the table writes a row narrower only when the row was written to its edge.
    bool narrower = false;
    RowProgress rows(progress, 0, lastRow_);
    for (int r = 0; r <= lastRow_; ++r) {
        rows.At(r);
        if (!IsBlank(At(last - 1, r)) || !IsBlank(At(last, r))) {
            if (progress) progress(100);
            return;
        }
        if (r <= lastFilled && !narrower)
            narrower = FieldsWritten(r, last - 1, fileWidth_) != FieldsWritten(r, last, fileWidth_);
    }
    if (narrower) revision_.Count();
    --lastCol_;
    if (progress) progress(100);
}

void SheetModel::UncountColumn(int col, int oldLast, const std::function<void(int percent)>& progress) {
    RowProgress rows(progress, 1, lastRow_, 0, HalfWay);
    Wide columnSum = 0;
    for (int r = 1; r <= lastRow_; ++r) {
        rows.At(r);
        // Only cells a row holds can be numbers; its fill is empty texts and unset cells.
        if (col >= RowWidth(r)) continue;
        const Cell& cell = RowCells(r)[col];
        if (cell.kind != CellKind::Number) continue;
        const Wide value = ValueOf(cell);
        rowSums_[static_cast<size_t>(r)] -= value;
        columnSum += value;
    }
    grandSum_ -= columnSum;
    const auto from = colSums_.begin() + col;
    std::move(from + 1, colSums_.begin() + oldLast + 1, from);
    colSums_[static_cast<size_t>(oldLast)] = 0;
}

void SheetModel::DelColInRow(int row, int oldLast) {
    const int at = curCol_;
    RowSlot& slot = rows_[static_cast<size_t>(row)];
    const int width = static_cast<int>(slot.width);
    Cell* cells = RowCells(row);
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
