#pragma once
// The one profit rule over collected account totals: revenue accounts give credits - debits,
// cost of goods sold and expense accounts take debits - credits away; other types count not.
#include "accounting/statements/AccountTotals.h"

class ChartOfAccounts;

WideAmount ProfitOfTotals(const ChartOfAccounts& chart, const AccountTotals& totals);
