#include "accounting/statements/FolioIndexMap.h"

#include "accounting/model/ChartOfAccounts.h"

#include <algorithm>

namespace {

// A power of two at least twice the count, so that probes stay short.
int TableBits(int32_t count) {
    int bits = 4;
    while ((int64_t{1} << bits) < int64_t{2} * count) ++bits;
    return bits;
}

uint64_t Spread(int64_t key) { return static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull; }

}  // namespace

FolioIndexMap::FolioIndexMap(const ChartOfAccounts& chart) {
    accountCount_ = std::max(0, std::min<int32_t>(chart.AccountLast() + 1, chart.ElementCount()));
    const int bits = TableBits(accountCount_);
    entries_.assign(size_t{1} << bits, Entry{});
    mask_ = (size_t{1} << bits) - 1;
    shift_ = 64 - bits;
    const std::vector<Currency>& folios = chart.AccountFolios();
    for (int32_t k = 0; k < accountCount_; ++k) {
        const int64_t folio = folios[static_cast<size_t>(k)].Raw();
        size_t slot = SlotOf(folio);
        while (entries_[slot].index >= 0 && entries_[slot].folio != folio) slot = (slot + 1) & mask_;
        if (entries_[slot].index < 0) entries_[slot] = Entry{folio, k};  // first in chart order wins
    }
}

FolioKeySet::FolioKeySet(int32_t capacity) {
    const int bits = TableBits(std::max(capacity, 1));
    keys_.assign(size_t{1} << bits, 0);
    used_.assign(size_t{1} << bits, 0);
    mask_ = (size_t{1} << bits) - 1;
    shift_ = 64 - bits;
}

bool FolioKeySet::Insert(int64_t key) {
    size_t slot = static_cast<size_t>(Spread(key) >> shift_) & mask_;
    while (used_[slot]) {
        if (keys_[slot] == key) return false;
        slot = (slot + 1) & mask_;
    }
    used_[slot] = 1;
    keys_[slot] = key;
    return true;
}
