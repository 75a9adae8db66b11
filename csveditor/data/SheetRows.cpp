#include "csveditor/data/SheetModel.h"

#include <algorithm>
#include <new>

// How the table keeps its rows: each row holds only the cells that were read, typed or
// reached, one block after another in one array; what lies past them reads as the row's fill.
// A row that needs more cells moves its block to the end of the array, and once the blocks
// left behind outweigh the rows still in use, the array is written anew without them.

namespace {
// Below this a few loose cells are not worth a pass over the table.
constexpr size_t LooseCellsWorthCompacting = 4096;
}  // namespace

void SheetModel::Allocate(int columns, int rowCapacity, bool textFilled) {
    texts_.clear();
    freeTexts_.clear();
    values_.clear();
    freeValues_.clear();
    longFields_.clear();
    columns_ = columns;
    rowCapacity_ = rowCapacity;
    const size_t rows = static_cast<size_t>(rowCapacity) + 1;
    cells_.clear();
    cells_.shrink_to_fit();
    looseCells_ = 0;
    fills_.assign(1, FillPattern{});
    spareFill_ = textFilled ? TextFill(columns) : UnsetFill;
    ResizeRowEntries(0);
    ResizeRowEntries(rows);
    colSums_.assign(static_cast<size_t>(columns), 0);
    grandSum_ = 0;
    totalsStale_ = false;  // a table of no numbers: every total is 0
}

void SheetModel::EnsureColumns(int columns) {
    if (columns <= columns_) return;
    // Widen in steps so that a run of clicks to the right does not grow the totals each time.
    columns_ = std::max(columns, columns_ + 8);
    colSums_.resize(static_cast<size_t>(columns_), 0);
}

SheetModel::Cell SheetModel::EmptyText() {
    Cell cell;
    cell.kind = CellKind::Text;
    return cell;
}

SheetModel::Cell SheetModel::FillCell(uint32_t fill, int col) const {
    const FillPattern& pattern = fills_[fill];
    return static_cast<size_t>(col) < pattern.size() && pattern[static_cast<size_t>(col)] ? EmptyText() : Cell{};
}

SheetModel::Cell SheetModel::At(int col, int row) const {
    if (col < 0 || row < 0 || col >= columns_ || row > rowCapacity_) return Cell{};
    const RowSlot& slot = rows_[static_cast<size_t>(row)];
    if (static_cast<uint32_t>(col) < slot.width) return cells_[slot.start + static_cast<size_t>(col)];
    return FillCell(slot.fill, col);
}

SheetModel::Cell* SheetModel::Writable(int col, int row) {
    if (col < 0 || row < 0 || row > rowCapacity_) return nullptr;
    EnsureColumns(col + 1);
    WidenRow(row, col + 1);
    return RowCells(row) + col;
}

void SheetModel::WidenRow(int row, int width) {
    RowSlot& slot = rows_[static_cast<size_t>(row)];
    const auto wanted = static_cast<uint32_t>(width);
    if (wanted <= slot.width) return;
    const bool atEnd = slot.width > 0 && slot.start + static_cast<size_t>(slot.width) == cells_.size();
    const size_t start = atEnd ? slot.start : cells_.size();
    const size_t needed = start + wanted;
    if (needed > UINT32_MAX) throw std::bad_alloc();
    // Grow by half again, so that rows widened one after another do not copy the array each time.
    if (needed > cells_.capacity()) cells_.reserve(std::max(needed, cells_.size() + cells_.size() / 2));
    if (!atEnd) {
        for (uint32_t k = 0; k < slot.width; ++k) cells_.push_back(cells_[slot.start + k]);
        looseCells_ += slot.width;
    }
    for (uint32_t k = slot.width; k < wanted; ++k) cells_.push_back(FillCell(slot.fill, static_cast<int>(k)));
    slot.start = static_cast<uint32_t>(start);
    slot.width = wanted;
    CompactIfLoose();
}

void SheetModel::ReleaseRow(int row) {
    RowSlot& slot = rows_[static_cast<size_t>(row)];
    Cell* cells = RowCells(row);
    for (uint32_t k = 0; k < slot.width; ++k) Release(cells[k]);
    looseCells_ += slot.width;
    slot.start = 0;
    slot.width = 0;
}

void SheetModel::CompactIfLoose() {
    if (looseCells_ < LooseCellsWorthCompacting || looseCells_ < cells_.size() / 2) return;
    std::vector<Cell> kept;
    kept.reserve(cells_.size() - looseCells_);
    for (RowSlot& slot : rows_) {
        const auto start = static_cast<uint32_t>(kept.size());
        kept.insert(kept.end(), cells_.begin() + slot.start, cells_.begin() + slot.start + slot.width);
        slot.start = slot.width == 0 ? 0 : start;
    }
    cells_.swap(kept);
    looseCells_ = 0;
}

uint32_t SheetModel::FillId(FillPattern pattern) {
    while (!pattern.empty() && !pattern.back()) pattern.pop_back();
    const auto found = std::find(fills_.begin(), fills_.end(), pattern);
    if (found != fills_.end()) return static_cast<uint32_t>(found - fills_.begin());
    fills_.push_back(std::move(pattern));
    return static_cast<uint32_t>(fills_.size() - 1);
}

uint32_t SheetModel::TextFill(int columns) { return FillId(FillPattern(static_cast<size_t>(columns), true)); }

void SheetModel::ShiftTableFills(const std::function<void(FillPattern&)>& shift) {
    std::vector<uint32_t> shifted(fills_.size(), UINT32_MAX);
    for (int r = 0; r <= lastRow_; ++r) {
        uint32_t& fill = rows_[static_cast<size_t>(r)].fill;
        if (shifted[fill] == UINT32_MAX) {
            FillPattern pattern = fills_[fill];
            shift(pattern);
            shifted[fill] = FillId(std::move(pattern));
        }
        fill = shifted[fill];
    }
    DropUnusedFills();
}

void SheetModel::DropUnusedFills() {
    // Each column shift can add patterns; a handful stay in use.
    if (fills_.size() < 16) return;
    std::vector<uint32_t> renumbered(fills_.size(), UINT32_MAX);
    renumbered[UnsetFill] = UnsetFill;
    renumbered[spareFill_] = spareFill_;
    for (const RowSlot& slot : rows_) renumbered[slot.fill] = slot.fill;
    std::vector<FillPattern> kept;
    for (size_t id = 0; id < fills_.size(); ++id) {
        if (renumbered[id] == UINT32_MAX) continue;
        renumbered[id] = static_cast<uint32_t>(kept.size());
        kept.push_back(std::move(fills_[id]));
    }
    fills_.swap(kept);
    spareFill_ = renumbered[spareFill_];
    for (RowSlot& slot : rows_) slot.fill = renumbered[slot.fill];
}
