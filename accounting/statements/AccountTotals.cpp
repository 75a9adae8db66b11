#include "accounting/statements/AccountTotals.h"

#include "accounting/model/Project.h"
#include "accounting/statements/FolioKey.h"

#include <algorithm>

namespace {

void Post(AccountTotals::DebitsCredits& account, const JournalLine& line) {
    if (line.Side == LineSide::Debit)
        account.debits += line.Amount.Raw();
    else
        account.credits += line.Amount.Raw();
}

template <bool AlsoFolded>
AccountTotals Collect(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                      AccountTotals* folded) {
    AccountTotals totals;
    totals.accounts.assign(static_cast<size_t>(folios.AccountCount()), {});
    if constexpr (AlsoFolded) folded->accounts.assign(static_cast<size_t>(folios.AccountCount()), {});
    const JournalLine* line = project.JournalLines.data();
    const JournalLine* end = line + CountedLineEnd(project);
    DateSerial earliest = INT32_MAX;
    for (; line != end; ++line) {
        earliest = std::min(earliest, line->EntryDate);
        if (line->ReconcileState >= ReconcileStates::Excluded) continue;
        if (line->EntryDate < lines.firstDate || line->EntryDate > lines.lastDate) continue;
        const int64_t folio = line->AccountFolio.Raw();
        const int32_t k = folios.Find(FolioKey(folio, lines.subAccounts));
        if (k >= 0) Post(totals.accounts[static_cast<size_t>(k)], *line);
        if constexpr (AlsoFolded) {
            const int32_t main = folios.Find(FolioKey(folio, false));
            if (main >= 0) Post(folded->accounts[static_cast<size_t>(main)], *line);
        }
    }
    if (CountedLineEnd(project) > 0) totals.earliestDate = earliest;
    if constexpr (AlsoFolded) folded->earliestDate = totals.earliestDate;
    return totals;
}

}  // namespace

int32_t CountedLineEnd(const Project& project) {
    return std::max(0, std::min(project.LastLine + 1, project.JournalUpperBound() + 1));
}

AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines) {
    return Collect<false>(project, folios, lines, nullptr);
}

AccountTotals CollectAccountTotals(const Project& project, const FolioIndexMap& folios, const DatedLines& lines,
                                   AccountTotals& folded) {
    return Collect<true>(project, folios, lines, &folded);
}
