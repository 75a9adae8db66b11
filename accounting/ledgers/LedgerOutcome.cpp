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
