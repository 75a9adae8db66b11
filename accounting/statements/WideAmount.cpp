/*
 * Narrows a 128-bit sum to an amount. When the sum lies outside the 64-bit range it throws an
 * overflow error whose message names the figure.
 */
#include "accounting/statements/WideAmount.h"

#include "common/RuntimeError.h"

Currency NarrowAmount(WideAmount sum, const char* what) {
    if (sum > static_cast<WideAmount>(INT64_MAX) || sum < static_cast<WideAmount>(INT64_MIN))
        throw RuntimeError(RuntimeErrorNumber::Overflow,
                           QStringLiteral("Overflow: %1 lies beyond the largest amount")
                               .arg(QString::fromLatin1(what)));
    return Currency::FromRaw(static_cast<int64_t>(sum));
}
