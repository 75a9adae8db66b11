/*
 * Builds open-addressed tables of chart indexes that probe linearly from a multiplicative hash
 * slot. FolioIndexMap keeps the first index for each folio. FolioKeySet records the keys taken,
 * comparing each against the key worked out again from the taker's folio.
 */
#include "accounting/statements/FolioIndexMap.h"

#include "accounting/model/ChartOfAccounts.h"
#include "accounting/statements/FolioKey.h"

#include <algorithm>

int FolioIndexMap::TableBits(int32_t count) {
    int bits = 4;
    while ((int64_t{1} << bits) < int64_t{2} * count) ++bits;
    return bits;
}

FolioIndexMap::FolioIndexMap(const ChartOfAccounts& chart) {
    accountCount_ = std::max(0, std::min<int32_t>(chart.AccountLast() + 1, chart.ElementCount()));
    folios_ = chart.AccountFolios().data();
    const int bits = TableBits(accountCount_);
    slots_.assign(size_t{1} << bits, -1);
    mask_ = (size_t{1} << bits) - 1;
    // The top bits of the product pick the slot, so this shift keeps the slot within the table.
    shift_ = 64 - bits;
    for (int32_t k = 0; k < accountCount_; ++k) {
        const int64_t folio = folios_[k].Raw();
        size_t slot = SlotOf(folio, shift_);
        while (slots_[slot] >= 0 && folios_[slots_[slot]].Raw() != folio) slot = (slot + 1) & mask_;
        if (slots_[slot] < 0) slots_[slot] = k;  // first in chart order wins
    }
}

FolioKeySet::FolioKeySet(const ChartOfAccounts& chart, int32_t capacity, bool subAccounts)
    : folios_(chart.AccountFolios().data()), subAccounts_(subAccounts) {
    const int bits = FolioIndexMap::TableBits(std::max(capacity, 1));
    slots_.assign(size_t{1} << bits, -1);
    mask_ = (size_t{1} << bits) - 1;
    shift_ = 64 - bits;
}

bool FolioKeySet::Insert(int64_t key, int32_t taker) {
    size_t slot = FolioIndexMap::SlotOf(key, shift_);
    while (slots_[slot] >= 0) {
        if (FolioKey(folios_[slots_[slot]].Raw(), subAccounts_) == key) return false;
        slot = (slot + 1) & mask_;
    }
    slots_[slot] = taker;
    return true;
}
