/*
 * Helpers the builds share: the bound of the journal pass and the outcome a caught exception maps
 * to.
 */
#include "accounting/ledgers/LedgerBuildSupport.h"

#include "accounting/model/Project.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <new>

int32_t LastLineToRead(const Project& project)
{
    // Keeps a LastLine beyond the array from being indexed.
    return std::min(project.LastLine, project.JournalUpperBound());
}

BuildOutcome OutcomeOfCurrentException()
{
    try {
        // Rethrows the exception being handled so it can be sorted by type; only bad_alloc and a
        // RuntimeError numbered OutOfMemory count as memory.
        throw;
    } catch (const std::bad_alloc&) {
        return BuildOutcome::OutOfMemory;
    } catch (const RuntimeError& error) {
        return error.Number() == RuntimeErrorNumber::OutOfMemory ? BuildOutcome::OutOfMemory
                                                                  : BuildOutcome::ProcessingError;
    } catch (...) {
        return BuildOutcome::ProcessingError;
    }
}
