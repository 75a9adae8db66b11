#pragma once
// What a ledger window hands its build: the date range and account it shows and its options.
#include "common/DateSerial.h"
#include <QString>

struct LedgerRequest {
    DateSerial StartDate = 0;     // the date boxes, parsed by the window (0 = no date)
    DateSerial EndDate = 0;
    QString AccountName;          // the account combo's text, matched exactly
    bool BroughtForward = false;  // BFYes ticked
    bool ShowSubAccounts = false; // Subsee checked (T-account): contra sub-accounts by their own names
    bool Audit = false;           // T-account: only lines not yet reconciled count
};
