#pragma once
// Sums of many amounts are kept in 128 bits, so that no total wraps however long the journal;
// only the final figure must fit an amount.
#include "common/Currency.h"
#include <QString>
#include <cstdint>

using WideAmount = __int128;

// The sum as an amount; throws RuntimeError(6) naming `what` when it does not fit.
Currency NarrowAmount(WideAmount sum, const char* what);

