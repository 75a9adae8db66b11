/*
 * Writes the trial balance's rows in index order as UTF-8 text, leaving out zero balances, then
 * one totals line.
 */
#include "TrialBalanceListing.h"

#include "accounting/model/ChartOfAccounts.h"

QByteArray TrialBalanceListing(const TrialBalance& tb, const ChartOfAccounts& chart) {
    QByteArray out;
    // Reserves 64 bytes for each row plus one more for the totals line.
    out.reserve(64 * (tb.TbCount + 1));
    for (int32_t k = 0; k < tb.TbCount; ++k) {
        const Currency balance = tb.TbBalances[static_cast<size_t>(k)];
        if (balance.IsZero()) continue;
        const Currency folio = tb.TbFolios[static_cast<size_t>(k)];
        out += folio.ToPlainText().toUtf8();
        out += '\t';
        out += chart.AccountNameOfFolio(folio).toUtf8();
        out += '\t';
        out += balance.ToPlainText().toUtf8();
        out += '\n';
    }
    // The totals line is always written; when every balance is zero, it is the whole output.
    out += "TOTAL\t";
    out += tb.DebitTotal().ToPlainText().toUtf8();
    out += '\t';
    out += tb.CreditTotal.ToPlainText().toUtf8();
    out += '\n';
    return out;
}
