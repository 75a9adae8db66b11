#pragma once
// The first chart index holding each folio, free slots (folio 0) included, for accounts
// 0..AccountLast: the statements look up every journal line here instead of scanning the
// chart. Open addressing over chart indexes only (the folios stay in the chart), so the
// table is small enough to stay in cache and cheap to build for each statement.
#include "common/Currency.h"
#include <cstddef>
#include <cstdint>
#include <vector>

class ChartOfAccounts;

class FolioIndexMap {
public:
    explicit FolioIndexMap(const ChartOfAccounts& chart);

    // The first index whose folio equals `folioRaw` exactly; -1 when none.
    int32_t Find(int64_t folioRaw) const {
        size_t slot = SlotOf(folioRaw, shift_);
        for (;;) {
            const int32_t index = slots_[slot];
            if (index < 0 || folios_[index].Raw() == folioRaw) return index;
            slot = (slot + 1) & mask_;
        }
    }
    // Number of chart accounts covered (AccountLast + 1, or fewer when the arrays are short).
    int32_t AccountCount() const { return accountCount_; }

    static size_t SlotOf(int64_t key, int shift) {
        return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift);
    }
    // Bits of a table with room for `count` keys at most half full.
    static int TableBits(int32_t count);

private:
    const Currency* folios_ = nullptr;  // the chart's folios
    std::vector<int32_t> slots_;       // chart index, -1 for an empty slot
    size_t mask_ = 0;
    int shift_ = 0;
    int32_t accountCount_ = 0;
};

// The keys already taken while the rows are listed, kept as the chart index that took each
// (its key is worked out again from the chart's folio).
class FolioKeySet {
public:
    FolioKeySet(const ChartOfAccounts& chart, int32_t capacity, bool subAccounts);
    // True when the key was new; it is then taken by chart index `taker`.
    bool Insert(int64_t key, int32_t taker);

private:
    const Currency* folios_ = nullptr;
    bool subAccounts_ = false;
    std::vector<int32_t> slots_;
    size_t mask_ = 0;
    int shift_ = 0;
};
