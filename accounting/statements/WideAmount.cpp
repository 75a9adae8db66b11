#include "accounting/statements/WideAmount.h"

#include "common/RuntimeError.h"

Currency NarrowAmount(WideAmount sum, const char* what) {
    if (sum > static_cast<WideAmount>(INT64_MAX) || sum < static_cast<WideAmount>(INT64_MIN))
        throw RuntimeError(RuntimeErrorNumber::Overflow,
                           QStringLiteral("Overflow: %1 lies beyond the largest amount")
                               .arg(QString::fromLatin1(what)));
    return Currency::FromRaw(static_cast<int64_t>(sum));
}

int64_t WholeUnitsHeld(WideAmount sum) {
    const WideAmount scale = Currency::Scale;
    WideAmount whole = sum / scale;  // towards zero
    const WideAmount rest = sum % scale;
    const WideAmount twice = rest < 0 ? -2 * rest : 2 * rest;
    const bool away = twice > scale || (twice == scale && (whole % 2) != 0);
    if (away) whole += sum < 0 ? -1 : 1;
    if (whole > static_cast<WideAmount>(INT64_MAX)) return INT64_MAX;
    if (whole < static_cast<WideAmount>(INT64_MIN)) return INT64_MIN;
    return static_cast<int64_t>(whole);
}
