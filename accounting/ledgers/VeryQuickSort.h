#pragma once
// Date order for one side of a T-account: an in-place quicksort with a random pivot, an
// explicit work stack and selection sort for short runs. It never moves the last element,
// which keeps a side's c/d row at the bottom.
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <QString>
#include <cstdint>
#include <random>
#include <span>

struct TAccountSide;

// Uniform numbers in [0, 1) for the pivots. The window seeds it from the clock; tests seed
// it as they like.
class SortRandom {
public:
    explicit SortRandom(uint32_t seed) : engine_(seed) {}
    // Seeded with the seconds since midnight.
    static SortRandom FromClock();
    double Next() { return std::generate_canonical<double, 32>(engine_); }

private:
    std::mt19937 engine_;
};

// Sorts elements 0 .. size - 2 of the four parallel arrays by key (a date), moving the
// other three along; the last element stays where it is. All four spans must have the
// same size; fewer than three elements are sorted only as far as that rule allows.
void VeryQuickSort(std::span<DateSerial> keys, std::span<QString> texts, std::span<Currency> amounts,
                   std::span<int32_t> lines, SortRandom& random);

// "Sort Entries by Date...": every row of the side by date but its c/d row, which stays
// last. A side of one row beside the c/d row, or of one row alone, stays as it is.
void SortSideByDate(TAccountSide& side, SortRandom& random);
