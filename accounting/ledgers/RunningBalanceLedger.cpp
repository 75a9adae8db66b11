#include "accounting/ledgers/RunningBalanceLedger.h"

#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"

RunningBalanceLedger BuildRunningBalanceLedger(const Project&, const ProgramState&, const LedgerRequest& request,
                                               ProgressHook*)
{
    RunningBalanceLedger ledger;
    ledger.StartDate = request.StartDate;
    ledger.EndDate = request.EndDate;
    return ledger;
}
