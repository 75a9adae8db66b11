/*
 * Turns statement figures into labelled percentage captions: PercentText formats a fraction, and
 * the caption builders pair a string-table label with it, returning nothing when the base figure
 * gives no meaningful ratio.
 */
#include "accounting/statements/windows/StatementRatios.h"

#include "accounting/model/StringTable.h"
#include "accounting/statements/BalanceSheetPlan.h"
#include <cmath>

namespace {
constexpr int NetProfitText = 203;
constexpr int GrossProfitText = 206;
constexpr int GrossLossText = 305;
constexpr int NetLossText = 306;
const QString Separator = QStringLiteral(" : ");
}  // namespace

QString PercentText(double ratio, const NumberStyle& numbers)
{
    const double percent = ratio * 100;
    // Non-finite results and magnitudes above 1e14 percent print as a dash instead of reaching the
    // currency conversion.
    if (!std::isfinite(percent) || std::fabs(percent) > 1e14)
        return QStringLiteral("-");
    const QString digits = AmountTextLeadingZero(Currency::FromDouble(std::fabs(percent)), 2, numbers);
    // Parentheses appear only when the rounded digits differ from zero, so a ratio of -0.00001
    // prints 0.00% and not (0.00%).
    return percent < 0 && digits != AmountTextLeadingZero(Currency(), 2, numbers)
               ? u'(' + digits + QStringLiteral("%)")
               : digits + u'%';
}

IncomeRatios IncomeStatementRatios(const IncomeStatement& is, const NumberStyle& numbers)
{
    IncomeRatios ratios;
    const double revenue = is.RevenueTotal.ToDouble();
    if (is.RevenueTotal.Raw() != 0)
        ratios.gross = LoadResString(is.GrossProfit.Raw() > 0 ? GrossProfitText : GrossLossText) + Separator +
                       PercentText(is.GrossProfit.ToDouble() / revenue, numbers);
    // Gross needs only nonzero revenue, but net needs positive revenue: with revenue -100 the
    // gross caption appears and the net one stays empty.
    if (is.RevenueTotal.Raw() > 0)
        ratios.net = LoadResString(is.NetProfit.Raw() > 0 ? NetProfitText : NetLossText) + Separator +
                     PercentText(is.NetProfit.ToDouble() / revenue, numbers);
    return ratios;
}

std::optional<QString> ReturnOnEquityCaption(const BalanceSheet& sheet, const NumberStyle& numbers)
{
    const std::optional<double> ratio = ReturnOnEquity(sheet);
    if (!ratio)
        return std::nullopt;
    return QStringLiteral("Return on Equity") + Separator + PercentText(*ratio, numbers);
}
