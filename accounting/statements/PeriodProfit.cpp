/*
 * Computes only the profit of a period, using the same account collection and profit rule as the
 * income statement but building no lists, so both give the same figure.
 */
#include "accounting/statements/PeriodProfit.h"

#include "accounting/model/Project.h"
#include "accounting/statements/ProfitOfTotals.h"

Currency ProfitOfPeriod(const Project& project, const StatementPeriod& period, ProgressHook* progress) {
    // A refused period gives 0 without reading the journal or stepping the progress hook.
    if (period.IsRefused()) return Currency();
    const FolioIndexMap folios(project.Chart);
    const AccountTotals totals =
        CollectAccountTotals(project, folios, DatedLines{period.StartDate, period.EndDate, period.SubAccounts}, progress);
    return NarrowAmount(ProfitOfTotals(project.Chart, totals), "the profit");
}
