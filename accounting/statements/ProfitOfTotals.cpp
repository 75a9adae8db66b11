/*
 * Derives the profit from collected balances, which are debits minus credits, by subtracting each
 * revenue, cost of goods sold and expense balance and ignoring every other type.
 */
#include "accounting/statements/ProfitOfTotals.h"

#include "accounting/model/AccountType.h"
#include "accounting/model/ChartOfAccounts.h"

WideAmount ProfitOfTotals(const ChartOfAccounts& chart, const AccountTotals& totals) {
    const std::vector<uint8_t>& types = chart.AccountTypes();
    WideAmount profit = 0;
    for (size_t k = 0; k < totals.balances.size(); ++k) {
        const uint8_t type = types[k];
        // Revenue balance -1000, cost 300 and expense 200 give 1000 - 300 - 200 = 500.
        if (type == AccountTypeCode::Revenue || type == AccountTypeCode::CostOfGoodsSold || type == AccountTypeCode::Expense)
            profit -= totals.Balance(static_cast<int32_t>(k));
    }
    return profit;
}
