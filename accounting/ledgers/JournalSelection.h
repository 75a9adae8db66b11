#pragma once
// Which journal lines a general journal listing shows: whole entries between two dates
// that touch one account (or all), the entries not yet reconciled, or the hits of a notes
// or entry-ID search, in journal order.
#include "accounting/ledgers/LedgerOutcome.h"
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <QString>
#include <cstdint>
#include <vector>

class Project;
struct ProgramState;
class ProgressHook;

// What a listing window is, fixed when the window is created.
enum class ListingKind {
    Journal,       // entries that touch the account, or all
    Unreconciled,  // the same, found only through lines not yet reconciled
    Search,        // entries whose notes or ID hold the search text
};

namespace SearchKinds {
inline constexpr int16_t Notes = 0;
inline constexpr int16_t EntryId = 1;
}  // namespace SearchKinds

struct SelectionRequest {
    ListingKind Kind = ListingKind::Journal;
    DateSerial StartDate = 0;
    DateSerial EndDate = 0;
    QString AccountText;          // the account combo's text: "ALL" or an account name
    int16_t SearchKind = SearchKinds::Notes;  // Search windows: what the text is looked for in
    QString SearchText;                       // Search windows: compared without regard to case
};

struct JournalSelection {
    BuildOutcome Outcome = BuildOutcome::Built;
    QString Message;              // SelectionMessage(Outcome)

    DateSerial StartDate = 0;
    DateSerial EndDate = 0;
    Currency SelectedFolio;       // 0 for "ALL"
    bool AllAccounts = false;
    QString AccountText;          // what the account combo shows: "ALL" for a name that is no account
    QString FolioText;            // what the folio box shows: "" for "ALL"

    // The listed journal lines, ascending, each listed entry whole; ListCount = its size.
    std::vector<int32_t> LineIndex;
    int32_t ScanFirstLine = 0;    // bounds of the entry around the last hit
    int32_t ScanLastLine = 0;

    int32_t ListCount() const { return static_cast<int32_t>(LineIndex.size()); }
};

// The listing's lines for `request`. Busy / DatesReversed as the ledger builds.
JournalSelection SelectJournalLines(const Project& project, const ProgramState& state,
                                    const SelectionRequest& request, ProgressHook* progress = nullptr);
