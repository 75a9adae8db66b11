#pragma once
// A folio cut to `places` decimals (towards minus infinity): places 0 gives the main
// account of a sub-account folio, 4 the folio itself, so that comparing both sides cut to
// the chosen account's places lets a main account collect its sub-accounts' lines.
#include "common/Currency.h"

Currency TruncateCurrency(Currency value, double places);
