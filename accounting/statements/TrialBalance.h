#pragma once
// The trial balance as at one date: one row per distinct account key of the chart, in chart
// order, with the balance collected for that key (debits minus credits).
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <cstdint>
#include <vector>

class Project;
class ProgressHook;

struct TrialBalanceInputs {
    DateSerial AsAtDate = 0;       // lines dated after it are left out; 0 when no date
    bool ShowSubAccounts = false;  // false rolls sub-accounts into their main account
};

struct TrialBalance {
    DateSerial AsAtDate = 0;
    bool ShowSubAccounts = false;
    // The key of each row, rows 0 to TbCount - 1.
    std::vector<Currency> TbFolios;
    // Element i < TbCount: balance of row i, positive for a debit balance. Element TbCount:
    // the debit total.
    std::vector<Currency> TbBalances{Currency()};
    int32_t TbCount = 0;
    // Sum of the negative row balances as a positive amount; equals the debit total when
    // the counted lines balance.
    Currency CreditTotal;

    Currency DebitTotal() const { return TbBalances[static_cast<size_t>(TbCount)]; }

    friend bool operator==(const TrialBalance&, const TrialBalance&) = default;
};

// One pass over the journal, stepping `progress` (when given) about every hundredth of it.
// Throws RuntimeError(6) when a balance or total leaves the amount range rather than show a
// wrapped figure.
TrialBalance BuildTrialBalance(const Project& project, const TrialBalanceInputs& inputs,
                               ProgressHook* progress = nullptr);
