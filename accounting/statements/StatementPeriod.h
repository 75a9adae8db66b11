#pragma once
// A period of whole days, both ends included, and whether sub-accounts keep their own lines.
#include "common/DateSerial.h"

struct StatementPeriod {
    DateSerial StartDate = 0;
    DateSerial EndDate = 0;
    bool SubAccounts = false;  // false: a line counts under its whole-number main account

    bool IsRefused() const { return EndDate < StartDate; }

    friend bool operator==(const StatementPeriod&, const StatementPeriod&) = default;
};
