/*
 * Holds LedgerAccount's out-of-line cut for negative folios, which the inline Cut hands over.
 */
#include "accounting/ledgers/LedgerAccount.h"

#include "accounting/model/TruncateCurrency.h"

Currency LedgerAccount::CutNegative(Currency lineFolio) const
{
    return TruncateCurrency(lineFolio, places_);
}
