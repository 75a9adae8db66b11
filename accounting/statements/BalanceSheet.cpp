#include "accounting/statements/BalanceSheet.h"

#include "accounting/model/AccountType.h"
#include "accounting/model/Project.h"
#include "accounting/statements/AccountTotals.h"
#include "accounting/statements/KeyRows.h"
#include "accounting/statements/ProfitOfTotals.h"

namespace {

// Places one key's row by the type of the first account carrying the key; d - c is the
// balance collected for the key.
void PlaceRow(BalanceSheet& sheet, uint8_t type, const QString& name, WideAmount debitMinusCredit) {
    if (debitMinusCredit == 0) return;
    // Asset sections show a debit balance as positive, the others a credit balance.
    const auto asDebit = [&] { return NarrowAmount(debitMinusCredit, "an account balance"); };
    const auto asCredit = [&] { return NarrowAmount(-debitMinusCredit, "an account balance"); };
    switch (type) {
    case AccountTypeCode::CurrentAsset:
    case AccountTypeCode::CurrentLiability:
        // A current account is listed on the side of its balance.
        if (debitMinusCredit > 0) sheet.CurrentAssets.Append(name, asDebit());
        else sheet.CurrentLiabilities.Append(name, asCredit());
        break;
    case AccountTypeCode::NonCurrentAsset: sheet.NonCurrentAssets.Append(name, asDebit()); break;
    case AccountTypeCode::NonCurrentLiability: sheet.NonCurrentLiabilities.Append(name, asCredit()); break;
    case AccountTypeCode::CapitalEquity: sheet.CapitalAccts.Append(name, asCredit()); break;
    default: break;
    }
}

// A key's row stands where the first account carrying the key stands in the chart, but its
// name, type and money are those of the account holding exactly that folio, which collected
// the lines: a sub-account placed before its main account neither hides the main account's
// balance nor lends it its own name and section.
void ListSections(const ChartOfAccounts& chart, const FolioIndexMap& folios, const AccountTotals& totals,
                  bool subAccounts, BalanceSheet& sheet) {
    ForEachKeyRow(chart, folios, subAccounts, [&](int32_t, int64_t, int32_t collector) {
        if (collector >= 0)
            PlaceRow(sheet, chart.AccountType(collector), chart.AccountName(collector), totals.Balance(collector));
    });
}

// The profit from the earliest journal date to the sheet date, always folded. Every line up to
// the sheet date lies in that period, so the folded totals of the sheet's own pass are the
// profit's totals.
Currency SheetProfit(const ChartOfAccounts& chart, const AccountTotals& folded, DateSerial sheetDate) {
    if (!folded.earliestDate || sheetDate < *folded.earliestDate) return Currency();
    return NarrowAmount(ProfitOfTotals(chart, folded), "the profit");
}

}  // namespace

BalanceSheet BuildBalanceSheet(const Project& project, const BalanceSheetInputs& inputs, ProgressHook* progress) {
    BalanceSheet sheet;
    sheet.SheetDate = inputs.SheetDate;
    sheet.SubAccounts = inputs.SubAccounts;
    const FolioIndexMap folios(project.Chart);
    const DatedLines lines{INT32_MIN, inputs.SheetDate, inputs.SubAccounts};
    AccountTotals listedFolded;
    const AccountTotals totals = inputs.SubAccounts
                                     ? CollectAccountTotals(project, folios, lines, listedFolded, progress)
                                     : CollectAccountTotals(project, folios, lines, progress);
    ListSections(project.Chart, folios, totals, inputs.SubAccounts, sheet);
    sheet.NetProfit = SheetProfit(project.Chart, inputs.SubAccounts ? listedFolded : totals, inputs.SheetDate);
    sheet.CA = sheet.CurrentAssets.Total();
    sheet.CL = sheet.CurrentLiabilities.Total();
    sheet.NCA = sheet.NonCurrentAssets.Total();
    sheet.NCL = sheet.NonCurrentLiabilities.Total();
    sheet.CapitalTotal = sheet.CapitalAccts.Total();
    return sheet;
}
