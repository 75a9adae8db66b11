/*
 * Maps a BuildOutcome to the message a ledger or listing window shows, and to the tests that
 * decide whether print, e-mail, copy and export may send anything. SelectionMessage differs from
 * LedgerMessage only in the out-of-memory wording. The refusal texts pick their wording by whether
 * the dates were refused or the build stopped part way.
 */
#include "accounting/ledgers/LedgerOutcome.h"

#include "accounting/model/StringTable.h"

namespace {

// The string-table entry shown for an end date before the start date.
constexpr int StartAfterEndText = 336;

}  // namespace

QString LedgerMessage(BuildOutcome outcome)
{
    switch (outcome) {
    case BuildOutcome::DatesReversed:
        return LoadResString(StartAfterEndText);
    case BuildOutcome::DateUnreadable:
        return QStringLiteral("Not a valid date");
    case BuildOutcome::OutOfMemory:
        return QStringLiteral("Out of Memory...");
    case BuildOutcome::ProcessingError:
        return QStringLiteral("Stopping due to Processing error");
    // Both give "", so the window shows no message for them.
    case BuildOutcome::Built:
    case BuildOutcome::Busy:
        break;
    }
    return {};
}

QString SelectionMessage(BuildOutcome outcome)
{
    // The listing's memory message drops the trailing dots; every other outcome reads as in a
    // ledger.
    if (outcome == BuildOutcome::OutOfMemory)
        return QStringLiteral("Out of Memory");
    return LedgerMessage(outcome);
}

bool StoppedPartWay(BuildOutcome outcome)
{
    return outcome == BuildOutcome::OutOfMemory || outcome == BuildOutcome::ProcessingError;
}

bool DatesRefused(BuildOutcome outcome)
{
    return outcome == BuildOutcome::DatesReversed || outcome == BuildOutcome::DateUnreadable;
}

// Built and Busy leave sending allowed.
bool NothingToSend(BuildOutcome outcome) { return StoppedPartWay(outcome) || DatesRefused(outcome); }

QString NoLedgerToSendText(BuildOutcome outcome)
{
    // Any outcome but a refused date gets the part-way text, as the default argument does.
    return DatesRefused(outcome) ? QStringLiteral("No ledger to send, its dates were refused...")
                                 : QStringLiteral("No ledger to send, the last build stopped part way...");
}

QString NoListingToSendText(BuildOutcome outcome)
{
    return DatesRefused(outcome) ? QStringLiteral("No journal to send, its dates were refused...")
                                 : QStringLiteral("No journal to send, the last selection stopped part way...");
}
