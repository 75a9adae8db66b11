#include "accounting/ledgers/VeryQuickSort.h"

#include "accounting/ledgers/TAccountLedger.h"

#include <QTime>
#include <utility>
#include <vector>

namespace {

// Segments this short are finished by selection sort.
constexpr int32_t ShortRun = 10;

struct SideArrays {
    std::span<DateSerial> keys;
    std::span<QString> texts;
    std::span<Currency> amounts;
    std::span<int32_t> lines;

    void Swap(int32_t a, int32_t b) const
    {
        std::swap(keys[a], keys[b]);
        std::swap(texts[a], texts[b]);
        std::swap(amounts[a], amounts[b]);
        std::swap(lines[a], lines[b]);
    }
};

// The first smallest key wins, so equal keys keep their order within a short run.
void SelectionSort(const SideArrays& a, int32_t lo, int32_t hi)
{
    for (int32_t i = lo; i < hi; ++i) {
        int32_t smallest = i;
        for (int32_t j = i + 1; j <= hi; ++j)
            if (a.keys[j] < a.keys[smallest])
                smallest = j;
        if (smallest > i)
            a.Swap(i, smallest);
    }
}

// Partitions lo..hi around a random pivot; afterwards lo..j hold keys <= pivot and i..hi
// keys >= pivot.
void Partition(const SideArrays& a, int32_t lo, int32_t hi, SortRandom& random, int32_t& i, int32_t& j)
{
    const auto offset = static_cast<int32_t>(random.Next() * (hi - lo) + 0.5);
    const DateSerial pivot = a.keys[lo + offset];
    i = lo;
    j = hi;
    do {
        while (a.keys[i] < pivot)
            ++i;
        while (pivot < a.keys[j])
            --j;
        if (i <= j) {
            a.Swap(i, j);
            ++i;
            --j;
        }
    } while (i <= j);
}

// Sorts elements 0 .. count - 1 without recursion: the larger part of every partition
// waits on the stack and the smaller is worked on, so the stack stays within count entries.
void SortFirst(const SideArrays& a, int32_t count, SortRandom& random)
{
    if (count < 2)
        return;
    std::vector<int32_t> stack;
    stack.reserve(static_cast<size_t>(count));
    int32_t lo = 0;
    int32_t hi = count - 1;
    for (;;) {
        if (hi - lo + 1 <= ShortRun) {
            SelectionSort(a, lo, hi);
        } else {
            while (lo < hi) {
                int32_t i = 0;
                int32_t j = 0;
                Partition(a, lo, hi, random, i, j);
                if (hi - i > j - lo) {
                    if (i < hi) {
                        stack.push_back(i);
                        stack.push_back(hi);
                    }
                    hi = j;
                } else {
                    if (lo < j) {
                        stack.push_back(lo);
                        stack.push_back(j);
                    }
                    lo = i;
                }
            }
        }
        if (stack.size() < 2)
            return;
        hi = stack.back();
        stack.pop_back();
        lo = stack.back();
        stack.pop_back();
    }
}

}  // namespace

SortRandom SortRandom::FromClock()
{
    return SortRandom(static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
}

void VeryQuickSort(std::span<DateSerial> keys, std::span<QString> texts, std::span<Currency> amounts,
                   std::span<int32_t> lines, SortRandom& random)
{
    const auto size = static_cast<int32_t>(keys.size());
    SortFirst(SideArrays{keys, texts, amounts, lines}, size - 1, random);
}

void SortSideByDate(TAccountSide& side, SortRandom& random)
{
    const int32_t rows = side.Count() - (side.HasCarriedDown ? 1 : 0);
    SortFirst(SideArrays{side.Date, side.Text, side.Amount, side.Line}, rows, random);
}
