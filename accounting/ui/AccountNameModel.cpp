/*
 * Collects the chart's non-empty account names, sorts them without regard to case with exact-text
 * tiebreaks, and drops exact duplicates.
 */
#include "accounting/ui/AccountNameModel.h"
#include <algorithm>

QStringList AccountNameModel::SortedUniqueNames(const ChartOfAccounts& chart)
{
    QStringList names;
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    names.reserve(std::max(0, last + 1));
    for (int k = 0; k <= last; ++k) {
        const QString& name = chart.AccountName(k);
        if (!name.isEmpty()) names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // The tiebreak puts identical texts next to each other, so unique drops repeats while "Cash"
    // and "cash" both stay.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void AccountNameModel::Fill(const ChartOfAccounts& chart)
{
    setStringList(SortedUniqueNames(chart));
}
