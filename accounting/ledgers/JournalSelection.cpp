#include "accounting/ledgers/JournalSelection.h"

#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"

JournalSelection SelectJournalLines(const Project&, const ProgramState&, const SelectionRequest& request,
                                    ProgressHook*)
{
    JournalSelection selection;
    selection.StartDate = request.StartDate;
    selection.EndDate = request.EndDate;
    return selection;
}
