/*
 * Builds the trial balance from totals collected up to the as-at date. It emits one row per
 * distinct account key, in chart order, and sums positive balances as debits and negative ones as
 * credits.
 */
#include "accounting/statements/TrialBalance.h"

#include "accounting/model/Project.h"
#include "accounting/statements/AccountTotals.h"
#include "accounting/statements/KeyRows.h"

TrialBalance BuildTrialBalance(const Project& project, const TrialBalanceInputs& inputs, ProgressHook* progress) {
    TrialBalance result;
    result.AsAtDate = inputs.AsAtDate;
    result.ShowSubAccounts = inputs.ShowSubAccounts;
    const FolioIndexMap folios(project.Chart);
    const AccountTotals totals =
        CollectAccountTotals(project, folios, DatedLines{INT32_MIN, inputs.AsAtDate, inputs.ShowSubAccounts}, progress);

    result.TbFolios.reserve(static_cast<size_t>(folios.AccountCount()));
    // The member starts with one element, the debit total of an empty balance, so it is cleared
    // here. The total is pushed again after the rows, landing at index TbCount, where DebitTotal
    // reads it.
    result.TbBalances.clear();
    result.TbBalances.reserve(static_cast<size_t>(folios.AccountCount()) + 1);
    WideAmount debitTotal = 0;
    WideAmount creditTotal = 0;
    ForEachKeyRow(project.Chart, folios, inputs.ShowSubAccounts, [&](int32_t, int64_t key, int32_t collector) {
        // A key that no account's folio matches exactly has no collector, so it gathers no lines
        // and shows 0.
        const Currency balance = collector < 0 ? Currency() : NarrowAmount(totals.Balance(collector), "an account balance");
        if (balance.Raw() > 0) debitTotal += balance.Raw();
        // Balances +500, -300 and -200 give a debit total of 500 and a credit total of 500.
        if (balance.Raw() < 0) creditTotal -= balance.Raw();
        result.TbFolios.push_back(Currency::FromRaw(key));
        result.TbBalances.push_back(balance);
        ++result.TbCount;
    });
    result.TbBalances.push_back(NarrowAmount(debitTotal, "the debit total"));
    result.CreditTotal = NarrowAmount(creditTotal, "the credit total");
    return result;
}
