#pragma once
// The profit of a period: revenue minus cost of goods sold minus expenses, summed per chart
// account as the income statement lists them. Both the income statement and the balance
// sheet take their profit from here.
#include "accounting/statements/StatementPeriod.h"
#include "common/Currency.h"

class Project;
class ProgressHook;

// 0 for a refused period (end before start). `progress`, when given, steps about every
// hundredth of the journal. Throws RuntimeError(6) when the profit leaves the amount range.
Currency ProfitOfPeriod(const Project& project, const StatementPeriod& period, ProgressHook* progress = nullptr);
