#include "accounting/ledgers/LedgerOutcome.h"

#include "accounting/model/StringTable.h"

namespace {

constexpr int StartAfterEndText = 336;

}  // namespace

QString LedgerMessage(BuildOutcome outcome)
{
    switch (outcome) {
    case BuildOutcome::DatesReversed:
        return LoadResString(StartAfterEndText);
    case BuildOutcome::OutOfMemory:
        return QStringLiteral("Out of Memory...");
    case BuildOutcome::ProcessingError:
        return QStringLiteral("Stopping due to Processing error");
    case BuildOutcome::Built:
    case BuildOutcome::Busy:
        break;
    }
    return {};
}

QString SelectionMessage(BuildOutcome outcome)
{
    if (outcome == BuildOutcome::OutOfMemory)
        return QStringLiteral("Out of Memory");
    return LedgerMessage(outcome);
}

bool StoppedPartWay(BuildOutcome outcome)
{
    return outcome == BuildOutcome::OutOfMemory || outcome == BuildOutcome::ProcessingError;
}

QString NoLedgerToSendText() { return QStringLiteral("No ledger to send, the last build stopped part way..."); }

QString NoListingToSendText() { return QStringLiteral("No journal to send, the last selection stopped part way..."); }
