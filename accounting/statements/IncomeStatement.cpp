/*
 * Builds an income statement in one journal pass. It collects per-account totals for the period's
 * dates, lists the revenue, cost of goods sold and expense accounts whose amount is not zero, and
 * then derives the section totals, the gross profit and the net profit. A refused period returns
 * early, with only the period and the refusal text set.
 */
#include "accounting/statements/IncomeStatement.h"

#include "accounting/model/AccountType.h"
#include "accounting/model/Project.h"
#include "accounting/model/StringTable.h"
#include "accounting/statements/AccountTotals.h"
#include "accounting/statements/ProfitOfTotals.h"

namespace {

// String-table id of the refusal text, loaded when the period ends before it starts.
constexpr int StartAfterEndMessage = 336;

// Walks the accounts by their index in the totals and reads each account's type from the chart at
// the same index. Revenue is negated so that a credit balance shows as positive: debits 100 and
// credits 350 give a balance of -250 and a row of 250. Accounts of any other type, and rows whose
// amount is zero, are left out.
void ListAccounts(const ChartOfAccounts& chart, const AccountTotals& totals, IncomeStatement& statement) {
    const std::vector<uint8_t>& types = chart.AccountTypes();
    for (size_t k = 0; k < totals.balances.size(); ++k) {
        StatementList* list = nullptr;
        WideAmount amount = totals.Balance(static_cast<int32_t>(k));
        switch (types[k]) {
        case AccountTypeCode::Revenue: list = &statement.RevenueAccts; amount = -amount; break;
        case AccountTypeCode::CostOfGoodsSold: list = &statement.CogsAccts; break;
        case AccountTypeCode::Expense: list = &statement.ExpenseAccts; break;
        default: continue;
        }
        if (amount != 0)
            list->Append(chart.AccountName(static_cast<int>(k)), NarrowAmount(amount, "an account amount"));
    }
}

}  // namespace

IncomeStatement BuildIncomeStatement(const Project& project, const StatementPeriod& period, ProgressHook* progress) {
    IncomeStatement statement;
    statement.Period = period;
    // Returns before any journal pass, so the progress hook is never stepped.
    if (period.IsRefused()) {
        statement.Refusal = LoadResString(StartAfterEndMessage);
        return statement;
    }
    const FolioIndexMap folios(project.Chart);
    const AccountTotals totals =
        CollectAccountTotals(project, folios, DatedLines{period.StartDate, period.EndDate, period.SubAccounts}, progress);
    ListAccounts(project.Chart, totals, statement);

    statement.RevenueTotal = statement.RevenueAccts.Total();
    statement.CogsTotal = statement.CogsAccts.Total();
    statement.ExpenseTotal = statement.ExpenseAccts.Total();
    // Subtracts in 128 bits so that only the result has to fit an amount: revenue 900 and cost 400
    // give 500.
    statement.GrossProfit =
        NarrowAmount(WideAmount{statement.RevenueTotal.Raw()} - statement.CogsTotal.Raw(), "the gross profit");
    // Taken from the totals through the shared profit rule. It equals RevenueTotal - CogsTotal -
    // ExpenseTotal, because every row left out of the lists has a zero amount.
    statement.NetProfit = NarrowAmount(ProfitOfTotals(project.Chart, totals), "the profit");
    return statement;
}
