#include "csveditor/data/SheetModel.h"

#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/LocaleNumber.h"
#include "csveditor/data/VeryQuickSort.h"

#include <bit>

namespace {

// Puts the rows in their new order in place, one cycle of the permutation at a time, so the
// sort needs one spare row instead of a copy of the table.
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

    // Only columns 0..LastCol move; the row's line form moves with it.
    const int width = lastCol_ + 1;
    std::vector<Cell> spareCells(static_cast<size_t>(width));
    uint32_t spareFields = WholeRow;
    LineEnd spareEnd = LineEnd::Default;
    FieldBytes spareSpan = ChangedRow;
    Wide spareSum = 0;
    int32_t spareOutside = 0;
    const bool totalsFollow = !totalsStale_;
    Permute(sourceOf, [&](int from, int to) {
        Cell* source = from < 0 ? spareCells.data() : RowCells(from);
        Cell* target = to < 0 ? spareCells.data() : RowCells(to);
        std::copy_n(source, width, target);
        const uint32_t fields = from < 0 ? spareFields : fieldCounts_[static_cast<size_t>(from)];
        const LineEnd end = from < 0 ? spareEnd : lineEnds_[static_cast<size_t>(from)];
        const FieldBytes span = from < 0 ? spareSpan : rowSpans_[static_cast<size_t>(from)];
        if (to < 0) {
            spareFields = fields;
            spareEnd = end;
            spareSpan = span;
            if (totalsFollow) {
                spareSum = rowSums_[static_cast<size_t>(from)];
                spareOutside = rowOutOfRange_[static_cast<size_t>(from)];
            }
        } else {
            if (totalsFollow) {
                SetRowTotal(to, from < 0 ? spareSum : rowSums_[static_cast<size_t>(from)],
                            from < 0 ? spareOutside : rowOutOfRange_[static_cast<size_t>(from)]);
            }
            fieldCounts_[static_cast<size_t>(to)] = fields;
            lineEnds_[static_cast<size_t>(to)] = end;
            rowSpans_[static_cast<size_t>(to)] = span;
        }
    });
    // The row totals moved with their rows; the column totals do not change.
    AddTotals();
}
