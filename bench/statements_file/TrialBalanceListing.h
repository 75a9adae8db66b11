#pragma once
// The benchmark program's output: a trial balance as plain tab-separated text, one row a
// line (folio, account name, balance with debits positive), rows with a zero balance left
// out, then "TOTAL", the debit total and the credit total.
#include "accounting/statements/TrialBalance.h"
#include <QByteArray>

class ChartOfAccounts;

QByteArray TrialBalanceListing(const TrialBalance& tb, const ChartOfAccounts& chart);
