#pragma once
// The drill-down of a statement row through the program's default windows: the shared
// T-account ledger (and running-balance ledger) gets the statement's end date and the row's
// account, builds and shows itself.
#include "accounting/ledgers/windows/DefaultWindows.h"
#include "accounting/statements/windows/StatementWindowServices.h"

// A running-balance window made by the registry takes the drill-down through its invokable
// DrillDown(endDate, accountName); a T-account window through its boxes and build.
DrillDownOpener DrillDownThrough(DefaultWindows& defaults);
