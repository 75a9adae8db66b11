#pragma once
// The rows of a statement listed by key: every distinct account key of the chart once, at
// the chart position of the first account carrying it, together with the account that
// collected the key's lines (the first whose folio is exactly the key; -1 when none).
#include "accounting/model/ChartOfAccounts.h"
#include "accounting/statements/FolioIndexMap.h"
#include "accounting/statements/FolioKey.h"

template <typename RowFn>  // RowFn(int32_t firstCarrier, int64_t key, int32_t collector)
void ForEachKeyRow(const ChartOfAccounts& chart, const FolioIndexMap& folios, bool subAccounts, RowFn&& row) {
    const std::vector<Currency>& chartFolios = chart.AccountFolios();
    FolioKeySet taken(chart, folios.AccountCount(), subAccounts);
    for (int32_t k = 0; k < folios.AccountCount(); ++k) {
        const int64_t key = FolioKey(chartFolios[static_cast<size_t>(k)].Raw(), subAccounts);
        if (taken.Insert(key, k)) row(k, key, folios.Find(key));
    }
}
