#include "csveditor/data/SheetModel.h"

#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/LocaleNumber.h"
#include "csveditor/data/VeryQuickSort.h"

#include <algorithm>
#include <bit>
#include <new>

namespace {

// Row j takes the entry of row sourceOf[j], for rows 1 to n.
template <class Entry>
void Permute(std::vector<Entry>& entries, const std::vector<int32_t>& sourceOf) {
    const std::vector<Entry> before(entries.begin() + 1, entries.begin() + static_cast<ptrdiff_t>(sourceOf.size()));
    for (size_t j = 1; j < sourceOf.size(); ++j) entries[j] = before[static_cast<size_t>(sourceOf[j]) - 1];
}

}  // namespace

void SheetModel::SortRows(int AZ) {
    const int n = lastRow_;
    int numbers = 0, dates = 0, texts = 0;
    for (int r = 1; r <= n; ++r) {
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
        VeryQuickSortCurrency(keys, sortIndex);
    } else if (dates > numbers && dates > texts) {
        std::vector<double> keys(static_cast<size_t>(n) + 1, 0.0);
        for (int j = 1; j <= n; ++j) {
            double& key = keys[static_cast<size_t>(j)];
            switch (Kind(curCol_, j)) {
            case CellKind::Date: key = DateAt(curCol_, j); break;
            case CellKind::Number: key = NumberAt(curCol_, j).ToDouble(); break;
            case CellKind::Text: key = ReadLocaleDate(TextForm(curCol_, j), locale_).value_or(0.0); break;
            case CellKind::Unset: break;
            }
        }
        VeryQuickSortDate(keys, sortIndex);
    } else {
        std::vector<QString> keys(static_cast<size_t>(n) + 1);
        for (int j = 1; j <= n; ++j) keys[static_cast<size_t>(j)] = TextForm(curCol_, j);
        VeryQuickSort(keys, sortIndex);
    }

    // Row j takes the row whose key stands at j; descending writes the same order bottom up.
    std::vector<int32_t> sourceOf(static_cast<size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j)
        sourceOf[static_cast<size_t>(j)] = sortIndex[static_cast<size_t>(AZ == 1 ? n + 1 - j : j)];

    // Rows move as their slots, with their line form and their totals.
    const std::vector<RowSlot> before(rows_.begin(), rows_.begin() + n + 1);
    Permute(rows_, sourceOf);
    Permute(fieldCounts_, sourceOf);
    Permute(lineEnds_, sourceOf);
    Permute(rowSpans_, sourceOf);
    if (!totalsStale_) {
        Permute(rowSums_, sourceOf);
        Permute(rowOutOfRange_, sourceOf);
    }
    RestoreColumnsPastLast(before, sourceOf);
    // The row totals moved with their rows; the column totals do not change.
    AddTotals();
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
