#pragma once
// The first chart index holding each folio, free slots (folio 0) included, for accounts
// 0..AccountLast: the statements look up every journal line here instead of scanning the
// chart. Open addressing in one flat array keeps a look-up to a cache line or two.
#include <cstddef>
#include <cstdint>
#include <vector>

class ChartOfAccounts;

class FolioIndexMap {
public:
    explicit FolioIndexMap(const ChartOfAccounts& chart);

    // The first index whose folio equals `folioRaw` exactly; -1 when none.
    int32_t Find(int64_t folioRaw) const {
        size_t slot = SlotOf(folioRaw);
        for (;;) {
            const Entry& entry = entries_[slot];
            if (entry.index < 0) return -1;
            if (entry.folio == folioRaw) return entry.index;
            slot = (slot + 1) & mask_;
        }
    }
    // Number of chart accounts covered (AccountLast + 1, or fewer when the arrays are short).
    int32_t AccountCount() const { return accountCount_; }

private:
    struct Entry {
        int64_t folio = 0;
        int32_t index = -1;
    };
    size_t SlotOf(int64_t folioRaw) const {
        uint64_t h = static_cast<uint64_t>(folioRaw) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> shift_) & mask_;
    }

    std::vector<Entry> entries_;
    size_t mask_ = 0;
    int shift_ = 0;
    int32_t accountCount_ = 0;
};

// A set of keys already taken while the rows are listed.
class FolioKeySet {
public:
    explicit FolioKeySet(int32_t capacity);
    // True when the key was new (and is now taken).
    bool Insert(int64_t key);

private:
    std::vector<int64_t> keys_;
    std::vector<uint8_t> used_;
    size_t mask_ = 0;
    int shift_ = 0;
};
