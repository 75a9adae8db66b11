#include "csveditor/data/SheetModel.h"

#include "csveditor/data/RowProgress.h"

#include <algorithm>
#include <cstring>

// Sums are kept wider than a Currency so that a single-cell change can be applied as a
// difference, and a total that leaves the Currency range shows as an overflow instead of
// failing the edit. Only numbers count: figures too long for a Currency are identifiers, text.

void SheetModel::Contribute(const Cell& cell, int col, int row, int sign) {
    if (row < 1 || col < 1 || row > lastRow_ || col > lastCol_) return;
    if (cell.kind != CellKind::Number) return;
    if (!totalsShown_ || totalsStale_) {
        totalsStale_ = true;
        return;
    }
    const Wide amount = sign * static_cast<Wide>(ValueOf(cell));
    rowSums_[static_cast<size_t>(row)] += amount;
    colSums_[static_cast<size_t>(col)] += amount;
    grandSum_ += amount;
}

void SheetModel::MarkTotalsStale() { totalsStale_ = true; }

void SheetModel::MoveRowTotals(int from, int to, int count) {
    if (totalsStale_ || count <= 0) return;
    const auto move = [&](auto& sums) {
        std::memmove(sums.data() + to, sums.data() + from, sizeof(sums[0]) * static_cast<size_t>(count));
    };
    move(rowSums_);
}

void SheetModel::SetRowTotal(int row, Wide sum) { rowSums_[static_cast<size_t>(row)] = sum; }

// Rows past LastRow hold no numbers and total 0, so a row that joins the table brings none.
void SheetModel::TotalsMakeRoomForRow(int row) {
    MoveRowTotals(row, row + 1, lastRow_ - row);
    SetRowTotal(row, 0);
}

void SheetModel::TotalsLeaveRow(int row) {
    const Cell* cells = RowCells(row);
    for (int k = 0; k < RowWidth(row); ++k) Contribute(cells[k], k, row, -1);
    MoveRowTotals(row + 1, row, lastRow_ - row);
    SetRowTotal(lastRow_, 0);
}

void SheetModel::AddTotals(const std::function<void(int percent)>& progress) {
    if (!totalsShown_ || !totalsStale_) return;
    RecomputeTotals(progress);
}

void SheetModel::RecomputeTotals(const std::function<void(int percent)>& progress) {
    std::fill(rowSums_.begin(), rowSums_.end(), 0);
    std::fill(colSums_.begin(), colSums_.end(), 0);
    grandSum_ = 0;
    RowProgress rows(progress, 1, lastRow_);
    for (int r = 1; r <= lastRow_; ++r) {
        rows.At(r);
        // Only cells a row holds can be numbers; its fill is empty texts and unset cells.
        const Cell* cells = RowCells(r);
        const int last = std::min(lastCol_, RowWidth(r) - 1);
        Wide rowSum = 0;
        for (int k = 1; k <= last; ++k) {
            const Cell& cell = cells[k];
            if (cell.kind == CellKind::Number) {
                const int64_t value = ValueOf(cell);
                rowSum += value;
                colSums_[static_cast<size_t>(k)] += value;
            }
        }
        rowSums_[static_cast<size_t>(r)] = rowSum;
        grandSum_ += rowSum;
    }
    totalsStale_ = false;
}

bool SheetModel::TotalOff(const std::function<void(int percent)>& progress) {
    totalsShown_ = !totalsShown_;
    AddTotals(progress);
    return totalsShown_;
}

void SheetModel::SetTotalsShown(bool shown) { totalsShown_ = shown; }

TotalValue SheetModel::ToTotal(Wide sum) {
    if (sum > INT64_MAX || sum < INT64_MIN) return {Currency(), true};
    return {Currency::FromRaw(static_cast<int64_t>(sum)), false};
}

TotalValue SheetModel::ColTotal(int col) const {
    if (col < 1 || col >= static_cast<int>(colSums_.size())) return {};
    return ToTotal(colSums_[static_cast<size_t>(col)]);
}

TotalValue SheetModel::RowTotal(int row) const {
    if (row < 1 || row >= static_cast<int>(rowSums_.size())) return {};
    return ToTotal(rowSums_[static_cast<size_t>(row)]);
}

TotalValue SheetModel::GrandTotal() const { return ToTotal(grandSum_); }
