#pragma once
// The key under which a line or an account counts: its folio, or with sub-accounts folded
// the whole part of it rounded down (1020.1 and 1020.4 give 1020).
#include <cstdint>

inline int64_t FolioKey(int64_t folioRaw, bool subAccounts) {
    if (subAccounts) return folioRaw;
    constexpr int64_t scale = 10000;
    int64_t whole = folioRaw / scale;
    if (folioRaw % scale < 0) --whole;
    // The few folios below the lowest whole amount keep their own value as key; they can
    // only meet accounts of the same folio.
    int64_t key = 0;
    if (__builtin_mul_overflow(whole, scale, &key)) return folioRaw;
    return key;
}
