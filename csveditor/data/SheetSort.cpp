#include "csveditor/data/SheetModel.h"

#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/LocaleNumber.h"
#include "csveditor/data/VeryQuickSort.h"

#include <algorithm>
#include <bit>
#include <new>

namespace {

// Puts the rows in their new order in place, one cycle of the permutation at a time, so the
// sort needs one spare row and no copy of the per-row lists.
template <class MoveRow>
void Permute(const std::vector<int32_t>& sourceOf, MoveRow moveRow) {
    const size_t n = sourceOf.size() - 1;
    std::vector<bool> done(n + 1, false);
    for (size_t start = 1; start <= n; ++start) {
        if (done[start] || sourceOf[start] == static_cast<int32_t>(start)) continue;
        moveRow(static_cast<int>(start), -1);  // start -> spare
        size_t to = start;
        for (;;) {
            done[to] = true;
            const size_t from = static_cast<size_t>(sourceOf[to]);
            if (from == start) {
                moveRow(-1, static_cast<int>(to));  // spare -> to
                break;
            }
            moveRow(static_cast<int>(from), static_cast<int>(to));
            to = from;
        }
    }
}

// The sort's phases as parts of the whole bar: counting the kinds, making the keys, sorting
// them and moving the rows.
struct SortPhases {
    const std::function<void(int)>& progress;
    int rows;

    // Percent `percent` of the phase from `from` to `to` percent of the whole.
    void Report(int from, int to, int percent) const {
        if (progress) progress(from + (to - from) * percent / 100);
    }
    // Before row `row` of a walk over the rows within that phase: every hundredth of them.
    void Row(int from, int to, int row) const {
        const int every = std::max(rows / 100, 1);
        if (progress && row % every == 0) Report(from, to, static_cast<int>(int64_t{row} * 100 / std::max(rows, 1)));
    }
};
constexpr int KindsEnd = 5, KeysEnd = 25, SortEnd = 85;

}  // namespace

void SheetModel::SortRows(int AZ, const std::function<void(int percent)>& progress) {
    // Rows kept below the data for a click or a short page are no data: an empty one sorted in
    // among the rows would be saved there.
    const int n = LastFilledRow();
    const SortPhases phases{progress, n};
    const SortProgress sorting = [&phases](int percent) { phases.Report(KeysEnd, SortEnd, percent); };
    int numbers = 0, dates = 0, texts = 0;
    for (int r = 1; r <= n; ++r) {
        phases.Row(0, KindsEnd, r);
        switch (Kind(curCol_, r)) {
        case CellKind::Number: ++numbers; break;
        case CellKind::Date: ++dates; break;
        case CellKind::Text: ++texts; break;
        case CellKind::Unset: break;
        }
    }
    std::vector<int32_t> sortIndex(static_cast<size_t>(n) + 1);
    for (int j = 0; j <= n; ++j) sortIndex[static_cast<size_t>(j)] = j;

    if (numbers > dates && numbers > texts) {
        std::vector<Currency> keys(static_cast<size_t>(n) + 1);
        for (int j = 1; j <= n; ++j) {
            phases.Row(KindsEnd, KeysEnd, j);
            Currency& key = keys[static_cast<size_t>(j)];
            switch (Kind(curCol_, j)) {
            case CellKind::Number: key = NumberAt(curCol_, j); break;
            case CellKind::Date:
                try {
                    key = Currency::FromDouble(DateAt(curCol_, j));
                } catch (...) {
                    // a key that does not convert stays 0
                }
                break;
            case CellKind::Text: ReadLocaleNumber(TextForm(curCol_, j), locale_, key); break;
            case CellKind::Unset: break;
            }
        }
        VeryQuickSortCurrency(keys, sortIndex, sorting);
    } else if (dates > numbers && dates > texts) {
        std::vector<double> keys(static_cast<size_t>(n) + 1, 0.0);
        for (int j = 1; j <= n; ++j) {
            phases.Row(KindsEnd, KeysEnd, j);
            double& key = keys[static_cast<size_t>(j)];
            switch (Kind(curCol_, j)) {
            case CellKind::Date: key = DateAt(curCol_, j); break;
            case CellKind::Number: key = NumberAt(curCol_, j).ToDouble(); break;
            case CellKind::Text: key = ReadLocaleDate(TextForm(curCol_, j), locale_).value_or(0.0); break;
            case CellKind::Unset: break;
            }
        }
        VeryQuickSortDate(keys, sortIndex, sorting);
    } else {
        std::vector<QString> keys(static_cast<size_t>(n) + 1);
        for (int j = 1; j <= n; ++j) {
            phases.Row(KindsEnd, KeysEnd, j);
            keys[static_cast<size_t>(j)] = TextForm(curCol_, j);
        }
        VeryQuickSort(keys, sortIndex, sorting);
    }

    // Row j takes the row whose key stands at j; descending writes the same order bottom up.
    std::vector<int32_t> sourceOf(static_cast<size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j)
        sourceOf[static_cast<size_t>(j)] = sortIndex[static_cast<size_t>(AZ == 1 ? n + 1 - j : j)];
    // Rows already in order, or moved only among rows a save writes alike, change no byte.
    for (int j = 1; j <= n; ++j) {
        const int from = sourceOf[static_cast<size_t>(j)];
        if (from != j && !RowsWrittenAlike(j, from)) {
            revision_.Count();
            break;
        }
    }

    // Rows move as their slots, with their line form and, while they are counted, their totals.
    const bool alike = RowsAlikePastLast(n);
    const std::vector<RowSlot> before = alike ? std::vector<RowSlot>() : std::vector<RowSlot>(rows_.begin(), rows_.begin() + n + 1);
    const bool totalsFollow = !totalsStale_;
    // Rows of one width one after another, as a file with lines of equal length loads, move
    // their cells too, so that the table stays in row order for later walks down a column.
    uint32_t width = 0, first = 0;
    const bool cellsMove = alike && RowsEvenlyLaidOut(n, width, first);
    const auto blockOf = [&](int row) { return first + static_cast<size_t>(row - 1) * width; };
    std::vector<Cell> spareCells(cellsMove ? width : 0);
    RowEntry spare;
    int placed = 0;
    Permute(sourceOf, [&](int from, int to) {
        if (to >= 0) phases.Row(SortEnd, 100, ++placed);
        RowEntry moved = from < 0 ? spare : TakeRowEntry(from);
        if (cellsMove) {
            const Cell* source = from < 0 ? spareCells.data() : cells_.data() + blockOf(from);
            std::copy_n(source, width, to < 0 ? spareCells.data() : cells_.data() + blockOf(to));
            if (to >= 0) moved.slot.start = static_cast<uint32_t>(blockOf(to));
        }
        if (to < 0)
            spare = moved;
        else
            PutRowEntry(to, moved, totalsFollow);
    });
    if (!alike) RestoreColumnsPastLast(before, sourceOf);
    // The row totals moved with their rows; the column totals do not change.
    AddTotals();
    phases.Report(0, 100, 100);
}

bool SheetModel::SamePastLast(const RowSlot& a, const RowSlot& b) const {
    const auto pastLast = static_cast<size_t>(lastCol_) + 1;
    if (a.width > pastLast || b.width > pastLast) return false;
    if (a.fill == b.fill) return true;
    const FillPattern& first = fills_[a.fill];
    const FillPattern& second = fills_[b.fill];
    for (size_t k = pastLast; k < std::max(first.size(), second.size()); ++k) {
        const bool inFirst = k < first.size() && first[k];
        const bool inSecond = k < second.size() && second[k];
        if (inFirst != inSecond) return false;
    }
    return true;
}

void SheetModel::RestoreColumnsPastLast(const std::vector<RowSlot>& before, const std::vector<int32_t>& sourceOf) {
    // Rows whose cells past LastCol look alike (the usual case: none held) need nothing.
    const auto pastLast = static_cast<size_t>(lastCol_) + 1;
    std::vector<Cell> row;
    for (size_t j = 1; j < sourceOf.size(); ++j) {
        const RowSlot& source = before[static_cast<size_t>(sourceOf[j])];
        const RowSlot& own = before[j];
        if (SamePastLast(source, own)) continue;
        row.assign(std::max<size_t>(pastLast, own.width), Cell{});
        for (size_t k = 0; k < pastLast; ++k)
            row[k] = k < source.width ? cells_[source.start + k] : FillCell(source.fill, static_cast<int>(k));
        for (size_t k = pastLast; k < own.width; ++k) row[k] = cells_[own.start + k];
        // The sorted cells are copied into a new block; the source's old block is left loose.
        const size_t start = cells_.size();
        if (start + row.size() > UINT32_MAX) throw std::bad_alloc();
        cells_.insert(cells_.end(), row.begin(), row.end());
        looseCells_ += source.width;
        rows_[j] = RowSlot{static_cast<uint32_t>(start), static_cast<uint32_t>(row.size()), own.fill};
    }
    CompactIfLoose();
}

bool SheetModel::RowsAlikePastLast(int lastRow) const {
    for (int r = 2; r <= lastRow; ++r)
        if (!SamePastLast(rows_[1], rows_[static_cast<size_t>(r)])) return false;
    return true;
}

SheetModel::RowEntry SheetModel::TakeRowEntry(int row) const {
    const auto r = static_cast<size_t>(row);
    return {rows_[r], fieldCounts_[r], lineEnds_[r], rowSpans_[r], rowSums_[r]};
}

void SheetModel::PutRowEntry(int row, const RowEntry& entry, bool withTotals) {
    const auto r = static_cast<size_t>(row);
    rows_[r] = entry.slot;
    fieldCounts_[r] = entry.fields;
    lineEnds_[r] = entry.end;
    rowSpans_[r] = entry.span;
    if (withTotals) SetRowTotal(row, entry.sum);
}

bool SheetModel::RowsEvenlyLaidOut(int lastRow, uint32_t& width, uint32_t& first) const {
    if (lastRow < 1 || rows_[1].width == 0) return false;
    width = rows_[1].width;
    first = rows_[1].start;
    for (int r = 2; r <= lastRow; ++r) {
        const RowSlot& slot = rows_[static_cast<size_t>(r)];
        if (slot.width != width || slot.start != first + static_cast<size_t>(r - 1) * width) return false;
    }
    return true;
}
