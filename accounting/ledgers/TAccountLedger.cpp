#include "accounting/ledgers/TAccountLedger.h"

#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"

Currency TAccountSide::ShownTotal() const
{
    return HasCarriedDown ? Total + Amount.back() : Total;
}

TAccountLedger BuildTAccountLedger(const Project&, const ProgramState&, const LedgerRequest& request, ProgressHook*)
{
    TAccountLedger ledger;
    ledger.StartDate = request.StartDate;
    ledger.EndDate = request.EndDate;
    return ledger;
}
