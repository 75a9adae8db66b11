#include "accounting/statements/AccountTotals.h"

#include "accounting/files/ProgressHook.h"
#include "accounting/model/Project.h"
#include "accounting/statements/FolioKey.h"

#include <algorithm>

namespace {

// Any side other than Debit counts as a credit and is subtracted.
void Post(AccountTotals& totals, int32_t k, const JournalLine& line) {
    const int64_t amount = line.Amount.Raw();
    if (line.Side == LineSide::Debit)
        totals.balances[static_cast<size_t>(k)] += amount;
    else
        totals.balances[static_cast<size_t>(k)] -= amount;
}

template <bool AlsoFolded>
AccountTotals Collect(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                      AccountTotals* folded, ProgressHook* progress) {
    AccountTotals totals;
    totals.balances.assign(static_cast<size_t>(folios.AccountCount()), 0);
    if constexpr (AlsoFolded) folded->balances.assign(static_cast<size_t>(folios.AccountCount()), 0);
    const JournalLine* const first = project.JournalLines.data();
    const JournalLine* line = first;
    const JournalLine* end = line + CountedLineEnd(project);
    // Starts at the largest date, so the first line's date always replaces it.
    DateSerial earliest = INT32_MAX;
    for (; line != end; ++line) {
        earliest = std::min(earliest, line->EntryDate);
        // Excluded and any higher state, and dates outside the range, are skipped before the
        // lookup.
        if (line->ReconcileState >= ReconcileStates::Excluded) continue;
        if (line->EntryDate < lines.firstDate || line->EntryDate > lines.lastDate) continue;
        const int64_t folio = line->AccountFolio.Raw();
        const int32_t k = folios.Find(FolioKey(folio, lines.subAccounts));
        // k is -1 when the key has no chart account, and then the line counts nowhere.
        if (k >= 0) {
            Post(totals, k, *line);
            // Only a counted line moves the bar, so a journal of skipped lines leaves it still.
            if (progress) progress->StepWhenPassed(line - first);
        }
        if constexpr (AlsoFolded) {
            const int32_t main = folios.Find(FolioKey(folio, false));
            if (main >= 0) Post(*folded, main, *line);
        }
    }
    // For an empty journal earliestDate stays empty rather than holding INT32_MAX.
    if (CountedLineEnd(project) > 0) totals.earliestDate = earliest;
    if constexpr (AlsoFolded) folded->earliestDate = totals.earliestDate;
    return totals;
}

}  // namespace

int32_t CountedLineEnd(const Project& project) {
    // With LastLine 9 and JournalUpperBound 5 this gives 6. With LastLine -1 it gives 0.
    return std::max(0, std::min(project.LastLine + 1, project.JournalUpperBound() + 1));
}

AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                                   ProgressHook* progress) {
    return Collect<false>(project, folios, lines, nullptr, progress);
}

AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                                   AccountTotals& folded, ProgressHook* progress) {
    return Collect<true>(project, folios, lines, &folded, progress);
}
