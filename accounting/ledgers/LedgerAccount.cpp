#include "accounting/ledgers/LedgerAccount.h"

#include "accounting/model/TruncateCurrency.h"

Currency LedgerAccount::Cut(Currency lineFolio) const
{
    return places_ == 4 ? lineFolio : TruncateCurrency(lineFolio, places_);
}
