/*
 * Wraps the header's generic sort for three key types, each compared with a plain less-than. Texts
 * are sorted through a case-folded copy and a position array. Keys and SortIndex are then rebuilt
 * from that permutation, so the caller's strings move but are never folded themselves.
 */
#include "csveditor/data/VeryQuickSort.h"

#include <QTime>
#include <string_view>

namespace VeryQuickSortDetail {
uint32_t SecondsSinceMidnight() {
    // Seeds the sort's pivot generator, so two sorts started within the same second pick the same
    // pivots.
    return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000);
}
}  // namespace VeryQuickSortDetail

void VeryQuickSort(std::vector<QString>& MyArray, std::vector<int32_t>& SortIndex, const SortProgress& progress) {
    // Folding every key once and comparing the folded keys as they are gives the order of a
    // case-insensitive comparison at a fraction of its cost.
    const size_t n = MyArray.size();
    std::vector<QString> folded(n);
    std::vector<int32_t> place(n);
    for (size_t i = 0; i < n; ++i) {
        folded[i] = MyArray[i].toCaseFolded();
        place[i] = static_cast<int32_t>(i);
    }
    // Comparing the UTF-16 code units directly orders by code unit value, not by any locale's
    // collation.
    VeryQuickSortDetail::Sort(folded, place, [](const QString& a, const QString& b) {
        const std::u16string_view left(reinterpret_cast<const char16_t*>(a.constData()), static_cast<size_t>(a.size()));
        const std::u16string_view right(reinterpret_cast<const char16_t*>(b.constData()), static_cast<size_t>(b.size()));
        return left < right;
    }, progress);
    std::vector<QString> keys(n);
    std::vector<int32_t> index(n);
    // The sort starts at 1, so place[0] stays 0 and slot 0 keeps its key and index.
    for (size_t i = 0; i < n; ++i) {
        keys[i] = std::move(MyArray[static_cast<size_t>(place[i])]);
        index[i] = SortIndex[static_cast<size_t>(place[i])];
    }
    MyArray.swap(keys);
    SortIndex.swap(index);
}

void VeryQuickSortCurrency(std::vector<Currency>& MyArray, std::vector<int32_t>& SortIndex,
                           const SortProgress& progress) {
    VeryQuickSortDetail::Sort(MyArray, SortIndex, [](Currency a, Currency b) { return a < b; }, progress);
}

void VeryQuickSortDate(std::vector<double>& MyArray, std::vector<int32_t>& SortIndex, const SortProgress& progress) {
    VeryQuickSortDetail::Sort(MyArray, SortIndex, [](double a, double b) { return a < b; }, progress);
}
