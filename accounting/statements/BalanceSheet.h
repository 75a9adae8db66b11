#pragma once
// The balance sheet as at one date: five section lists and the profit from the earliest
// journal date to the sheet date, computed together and kept together, so that a later
// statement for another period never changes what this sheet shows.
#include "accounting/statements/StatementList.h"
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <cstdint>

class Project;
class ProgressHook;

struct BalanceSheetInputs {
    DateSerial SheetDate = 0;  // lines dated on or before it count
    bool SubAccounts = false;  // false: sub-accounts folded into their main account
};

struct BalanceSheet {
    DateSerial SheetDate = 0;
    bool SubAccounts = false;

    StatementList CurrentAssets;          // amounts always positive
    StatementList CurrentLiabilities;     // amounts always positive
    StatementList NonCurrentAssets;       // signed, never zero
    StatementList NonCurrentLiabilities;  // signed, never zero
    StatementList CapitalAccts;           // signed, never zero

    // Profit from the earliest journal date to the sheet date, sub-accounts always folded;
    // 0 when the sheet lies before the earliest journal date.
    Currency NetProfit;

    // Section totals (0 for an empty section); CapitalTotal leaves out the profit.
    Currency CA;
    Currency CL;
    Currency NCA;
    Currency NCL;
    Currency CapitalTotal;

    friend bool operator==(const BalanceSheet&, const BalanceSheet&) = default;
};

// One pass over the journal gives the sections and the profit, stepping `progress` (when
// given) about every hundredth of it. Throws RuntimeError(6) when an amount or total leaves
// the amount range.
BalanceSheet BuildBalanceSheet(const Project& project, const BalanceSheetInputs& inputs,
                               ProgressHook* progress = nullptr);
