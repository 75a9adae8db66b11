#pragma once
// The debit and credit totals of every chart account over the counted journal lines: lines
// with a reconcile state below 2, dated from `firstDate` to `lastDate` inclusive, each under
// the first chart account whose folio equals the line's key. A line whose key has no such
// account counts nowhere.
#include "accounting/statements/FolioIndexMap.h"
#include "accounting/statements/WideAmount.h"
#include "common/DateSerial.h"
#include <climits>
#include <optional>
#include <vector>

class Project;
class ProgressHook;

struct DatedLines {
    DateSerial firstDate = INT32_MIN;
    DateSerial lastDate = INT32_MAX;
    bool subAccounts = false;
};

struct AccountTotals {
    // Debits minus credits of each account, indexed like the chart.
    std::vector<WideAmount> balances;
    // The earliest date of all lines 0..LastLine, whatever their state or date; nothing for
    // an empty journal.
    std::optional<DateSerial> earliestDate;

    WideAmount Balance(int32_t k) const { return balances[static_cast<size_t>(k)]; }
};

// `progress`, when given, steps after a counted line whose index has passed ProgressNext.
AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                                   ProgressHook* progress = nullptr);

// The same pass also gathering, into `folded`, the totals with sub-accounts folded: for a
// statement that lists sub-accounts but needs the folded figures beside them.
AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                                   AccountTotals& folded, ProgressHook* progress = nullptr);

// Lines 0..LastLine that exist in the array.
int32_t CountedLineEnd(const Project& project);
