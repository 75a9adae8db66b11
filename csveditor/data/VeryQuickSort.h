#pragma once
// One sort over three kinds of key: keys 1..n of the array are sorted in place and SortIndex
// takes the same swaps, so that afterwards SortIndex(p) names the row whose key stands at p.
// Random pivots, partitioning continued without recursion over an explicit stack, and
// selection sort for the small ranges taken from the stack.
#include "common/Currency.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

// Told the percentage of the keys that stand in their final place, whenever it grows.
using SortProgress = std::function<void(int percent)>;

namespace VeryQuickSortDetail {

uint32_t SecondsSinceMidnight();

template <class Key, class Less>
void Sort(std::vector<Key>& keys, std::vector<int32_t>& sortIndex, Less less, const SortProgress& progress = {}) {
    const int n = static_cast<int>(keys.size()) - 1;
    if (n < 2) return;
    // Every key is settled exactly once: as a pivot's equal, as a part of one, or within a
    // range finished by selection.
    int64_t settled = 0;
    int reported = 0;
    auto settle = [&](int64_t count) {
        settled += count;
        if (!progress) return;
        const int percent = static_cast<int>(settled * 100 / n);
        if (percent > reported) progress(reported = percent);
    };
    std::minstd_rand generator(SecondsSinceMidnight() + 1);
    std::uniform_real_distribution<double> rnd(0.0, 1.0);
    auto swapAt = [&](int a, int b) {
        std::swap(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
        std::swap(sortIndex[static_cast<size_t>(a)], sortIndex[static_cast<size_t>(b)]);
    };
    // Pushed ranges are disjoint and hold two or more keys each: n + 1 places are enough.
    std::vector<int> stack(static_cast<size_t>(n) + 3);
    int p = 1;
    auto push = [&](int from, int to) {
        stack[static_cast<size_t>(p)] = from;
        stack[static_cast<size_t>(p) + 1] = to;
        p += 2;
    };
    int lo = 1, hi = n;
    for (;;) {
        if (hi - lo + 1 > 10) {
            while (hi > lo) {
                const int q = static_cast<int>(rnd(generator) * (hi - lo) + 0.5) + lo;
                const Key x = keys[static_cast<size_t>(q)];
                int i = lo, j = hi;
                do {
                    while (less(keys[static_cast<size_t>(i)], x)) ++i;
                    while (less(x, keys[static_cast<size_t>(j)])) --j;
                    if (i <= j) swapAt(i++, j--);
                } while (i <= j);
                settle(i - j - 1);
                if (j - 1 >= hi - i) {
                    if (lo < j) push(lo, j);
                    else settle(lo == j);
                    lo = i;
                } else {
                    if (i < hi) push(i, hi);
                    else settle(i == hi);
                    hi = j;
                }
            }
            settle(hi == lo);
        } else {
            settle(hi - lo + 1);
            for (int s = lo; s < hi; ++s) {
                int m = s;
                for (int t = s + 1; t <= hi; ++t)
                    if (less(keys[static_cast<size_t>(t)], keys[static_cast<size_t>(m)])) m = t;
                if (m > s) swapAt(s, m);
            }
        }
        if (p <= 1) return;
        hi = stack[static_cast<size_t>(p) - 1];
        lo = stack[static_cast<size_t>(p) - 2];
        p -= 2;
    }
}

}  // namespace VeryQuickSortDetail

// Texts, compared without regard to case.
void VeryQuickSort(std::vector<QString>& MyArray, std::vector<int32_t>& SortIndex, const SortProgress& progress = {});
void VeryQuickSortCurrency(std::vector<Currency>& MyArray, std::vector<int32_t>& SortIndex,
                           const SortProgress& progress = {});
// Date serials.
void VeryQuickSortDate(std::vector<double>& MyArray, std::vector<int32_t>& SortIndex,
                       const SortProgress& progress = {});
