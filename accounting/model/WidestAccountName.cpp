/*
 * Measures each name once with the target; the strict comparison keeps the earlier of two names
 * that round alike, for instance widths 10.4 and 9.6, both 10.
 */
#include "accounting/model/WidestAccountName.h"

#include "common/Rounding.h"

QString WidestAccountName(const ChartOfAccounts& chart, const TextMeasurer& target) {
    int64_t best = 0;
    QString widest;
    for (const QString& name : chart.AccountNames()) {
        if (name.isEmpty()) continue;
        const int64_t width = RoundHalfEven(target.TextWidth(name));
        if (width > best) {
            best = width;
            widest = name;
        }
    }
    return widest;
}
