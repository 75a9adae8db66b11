#pragma once
// The ratio captions of the statement windows' menu bars: "Gross Profit : 25.00%",
// "Net Loss : (4.10%)", "Return on Equity : 12.50%".
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/statements/BalanceSheet.h"
#include "accounting/statements/IncomeStatement.h"
#include <QString>
#include <optional>

// A ratio as a percentage with two decimals, a leading zero, grouping and negative values in
// parentheses.
QString PercentText(double ratio, const NumberStyle& numbers);

struct IncomeRatios {
    std::optional<QString> gross;  // nothing: the item is hidden (no revenue)
    std::optional<QString> net;    // nothing: the item keeps its caption (revenue not above 0)
};
IncomeRatios IncomeStatementRatios(const IncomeStatement& is, const NumberStyle& numbers);

// Nothing when the capital total is 0 or negative: the item is hidden.
std::optional<QString> ReturnOnEquityCaption(const BalanceSheet& sheet, const NumberStyle& numbers);
