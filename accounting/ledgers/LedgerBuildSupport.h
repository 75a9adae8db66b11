#pragma once
// What the ledger and listing builds share around their passes over the journal.
#include "accounting/ledgers/LedgerOutcome.h"
#include "accounting/model/ProgramState.h"
#include "common/DateSerial.h"
#include <cstdint>

class Project;

// The last journal line a build reads: LastLine, kept within the journal array.
int32_t LastLineToRead(const Project& project);

// The outcome of the exception a build stopped with (call inside a catch block).
BuildOutcome OutcomeOfCurrentException();

// The frame every build runs in: nothing while the account list's type-ahead is moving,
// nothing for reversed dates, and a failure part-way reported in the value. `Value` has
// Outcome, Message, StartDate and EndDate; `run(value)` does the pass.
template <typename Value, typename Run>
Value RunBuild(const ProgramState& state, DateSerial startDate, DateSerial endDate,
               QString (*messageOf)(BuildOutcome), Run&& run)
{
    Value value;
    if (state.AutoCompleteBusy == 1) {
        value.Outcome = BuildOutcome::Busy;
        return value;
    }
    value.StartDate = startDate;
    value.EndDate = endDate;
    if (endDate < startDate) {
        value.Outcome = BuildOutcome::DatesReversed;
    } else {
        try {
            run(value);
        } catch (...) {
            value.Outcome = OutcomeOfCurrentException();
        }
    }
    value.Message = messageOf(value.Outcome);
    return value;
}
