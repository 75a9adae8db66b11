#include "accounting/statements/AccountTotals.h"

#include "accounting/model/Project.h"
#include "accounting/statements/FolioKey.h"

#include <algorithm>

int32_t CountedLineEnd(const Project& project) {
    return std::max(0, std::min(project.LastLine + 1, project.JournalUpperBound() + 1));
}

AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines) {
    AccountTotals totals;
    totals.debits.assign(static_cast<size_t>(folios.AccountCount()), 0);
    totals.credits.assign(static_cast<size_t>(folios.AccountCount()), 0);
    const JournalLine* line = project.JournalLines.data();
    const JournalLine* end = line + CountedLineEnd(project);
    DateSerial earliest = INT32_MAX;
    for (; line != end; ++line) {
        earliest = std::min(earliest, line->EntryDate);
        if (line->ReconcileState >= ReconcileStates::Excluded) continue;
        if (line->EntryDate < lines.firstDate || line->EntryDate > lines.lastDate) continue;
        const int32_t k = folios.Find(FolioKey(line->AccountFolio.Raw(), lines.subAccounts));
        if (k < 0) continue;
        if (line->Side == LineSide::Debit)
            totals.debits[static_cast<size_t>(k)] += line->Amount.Raw();
        else
            totals.credits[static_cast<size_t>(k)] += line->Amount.Raw();
    }
    if (CountedLineEnd(project) > 0) totals.earliestDate = earliest;
    return totals;
}
