#pragma once
// How a ledger or journal-listing build ended. The window shows the message and, unless the
// build ran, keeps what it showed before.
#include <QString>

enum class BuildOutcome {
    Built,            // the value holds the new rows
    Busy,             // the account list's type-ahead was moving: nothing was built
    DatesReversed,    // end date before start date: nothing was built
    DateUnreadable,   // a date box holds no date: nothing was built
    OutOfMemory,      // stopped part-way: the value holds the rows made so far
    ProcessingError,  // stopped part-way: the value holds the rows made so far
};

// What a ledger window says about the outcome; "" for Built and Busy.
QString LedgerMessage(BuildOutcome outcome);
// What a journal listing says about the outcome; "" for Built and Busy.
QString SelectionMessage(BuildOutcome outcome);

// True when the build stopped part-way: its rows are not the whole ledger or listing.
bool StoppedPartWay(BuildOutcome outcome);
// True when the dates were refused: there is no ledger or listing of them.
bool DatesRefused(BuildOutcome outcome);
// True after either: print, e-mail, copy and export send nothing until a build runs through.
bool NothingToSend(BuildOutcome outcome);
// What those outputs say then, in a ledger window and in a journal listing.
QString NoLedgerToSendText(BuildOutcome outcome = BuildOutcome::ProcessingError);
QString NoListingToSendText(BuildOutcome outcome = BuildOutcome::ProcessingError);
