/*
 * Builds the labels one T-account row shows and measures the amount column. Row texts come from
 * the side's parallel Date, Text and Amount arrays, the b/f and c/d words are one string-table
 * entry plus a suffix, and the widest amount is taken over a span gathered once from both sides.
 */
#include "accounting/ledgers/windows/TAccountRowTexts.h"

#include "accounting/model/StringTable.h"

namespace {
constexpr int BalanceWord = 155;
}

QString BalanceBroughtForwardText()
{
    return LoadResString(BalanceWord) + QStringLiteral(" b/f");
}

QString BalanceCarriedDownText()
{
    return LoadResString(BalanceWord) + QStringLiteral(" c/d");
}

TAccountRowLabels SideRowLabels(const TAccountSide& side, int32_t r, int decimals, const NumberStyle& style,
                                const std::function<QString(DateSerial)>& dateText)
{
    TAccountRowLabels labels;
    if (r < 0 || r >= side.Count())
        return labels;
    const auto row = static_cast<size_t>(r);
    labels.date = dateText(side.Date[row]);
    // An empty text means a contra row with no account name, so it reads Balance b/f and, by the
    // next test, turns bold and dateless.
    labels.text = side.Text[row].isEmpty() ? BalanceBroughtForwardText() : side.Text[row];
    if (labels.text == BalanceBroughtForwardText() || labels.text == BalanceCarriedDownText()) {
        labels.bold = true;
        labels.date.clear();
    }
    labels.amount = AmountText(side.Amount[row], decimals, style);
    // The test is on the raw text, so a row of exactly three spaces keeps that text but loses its
    // date and amount.
    if (side.Text[row] == QStringLiteral("   ")) {
        labels.date.clear();
        labels.amount.clear();
    }
    return labels;
}

AmountSpan RowAmountSpan(const TAccountLedger& ledger)
{
    AmountSpan amounts;
    // Both sides feed one span, so debit and credit amounts share one column width.
    for (const TAccountSide* side : {&ledger.Debit, &ledger.Credit})
        for (const Currency amount : side->Amount)
            amounts.Take(amount);
    return amounts;
}

double WidestRowAmount(const AmountSpan& amounts, int decimals, const NumberStyle& style,
                       const std::function<double(const QString&)>& width)
{
    return amounts.Widest([&](Currency a) { return AmountText(a, decimals, style); }, width);
}
