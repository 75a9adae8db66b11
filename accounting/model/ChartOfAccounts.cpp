/*
 * Keeps the chart's five parallel arrays in step and answers folio and name look-ups from two
 * lazily rebuilt hash maps. A setter counts a revision only when the value differs, then marks
 * stale just the index its field feeds: names mark the name index, folios the folio index, and
 * type, note and detail neither. Resizing, clearing and whole-account writes mark both. A look-up
 * rebuilds its index on first use after such a mark.
 */
#include "accounting/model/ChartOfAccounts.h"

#include <algorithm>

void ChartOfAccounts::SetAccountLast(int16_t last) {
    if (last != accountLast_) revision_.Count();
    accountLast_ = last;
    // Grows only: lowering last keeps the elements above it, which then fall outside the look-ups.
    // Example: last 4 with 3 elements resizes to 5.
    if (last >= 0 && ElementCount() < last + 1) Resize(last + 1);
    // AccountLast bounds the indexed range, so both indexes go stale even when no element changed.
    Touch();
}

void ChartOfAccounts::Resize(int count) {
    const auto n = static_cast<size_t>(std::max(count, 0));
    if (n != names_.size()) revision_.Count();
    names_.resize(n);
    folios_.resize(n);
    types_.resize(n);
    notes_.resize(n);
    details_.resize(n);
    Touch();
}

void ChartOfAccounts::Clear(int count) {
    const auto n = static_cast<size_t>(std::max(count, 0));
    // Unlike Resize, a clear always counts a revision, even to the same size.
    revision_.Count();
    names_.assign(n, QString());
    folios_.assign(n, Currency());
    types_.assign(n, 0);
    notes_.assign(n, QString());
    details_.assign(n, QString());
    Touch();
}

ChartAccount ChartOfAccounts::Account(int k) const {
    return ChartAccount{names_[k], folios_[k], types_[k], notes_[k], details_[k]};
}

void ChartOfAccounts::SetAccountName(int k, const QString& name) {
    CountIfOther(names_[k], name);
    names_[k] = name;
    TouchNames();
}

void ChartOfAccounts::SetAccountFolio(int k, Currency folio) {
    CountIfOther(folios_[k], folio);
    folios_[k] = folio;
    TouchFolios();
}

void ChartOfAccounts::SetAccountType(int k, uint8_t type) {
    CountIfOther(types_[k], type);
    types_[k] = type;
}

void ChartOfAccounts::SetAccountNote(int k, const QString& note) {
    CountIfOther(notes_[k], note);
    notes_[k] = note;
}

void ChartOfAccounts::SetAccountDetail(int k, const QString& details) {
    CountIfOther(details_[k], details);
    details_[k] = details;
}

void ChartOfAccounts::SetAccount(int k, const ChartAccount& account) {
    // The whole record is compared before the write, so rewriting an identical account counts no
    // revision.
    CountIfOther(Account(k), account);
    names_[k] = account.Name;
    folios_[k] = account.Folio;
    types_[k] = account.Type;
    notes_[k] = account.Notes;
    details_[k] = account.Details;
    Touch();
}

// Takes the smaller of AccountLast and the upper bound, so the indexes never reach past the
// arrays. An AccountLast of -1 or empty arrays give 0.
int ChartOfAccounts::IndexedCount() const { return std::max(std::min<int>(accountLast_, UpperBound()) + 1, 0); }

// Walking in chart order and keeping the first position seen gives the scan's answer.
void ChartOfAccounts::RebuildFolioIndexIfStale() const {
    if (!folioIndexStale_) return;
    const int count = IndexedCount();
    firstByFolio_.clear();
    firstByFolio_.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        if (folios_[k] > Currency()) firstByFolio_.try_emplace(folios_[k].Raw(), k);
    folioIndexStale_ = false;
}

void ChartOfAccounts::RebuildNameIndexIfStale() const {
    if (!nameIndexStale_) return;
    const int count = IndexedCount();
    firstByName_.clear();
    firstByName_.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        if (!names_[k].isEmpty()) firstByName_.try_emplace(names_[k], k);
    nameIndexStale_ = false;
}

int ChartOfAccounts::FirstIndexOfFolio(Currency folio) const {
    // A folio of 0 or below returns -1 without rebuilding the index.
    if (!(folio > Currency())) return -1;
    RebuildFolioIndexIfStale();
    const auto it = firstByFolio_.find(folio.Raw());
    return it == firstByFolio_.end() ? -1 : it->second;
}

int ChartOfAccounts::FirstIndexOfName(const QString& name) const {
    // An empty name returns -1 before the index is rebuilt, as empty names are never stored.
    if (name.isEmpty()) return -1;
    RebuildNameIndexIfStale();
    const auto it = firstByName_.find(name);
    return it == firstByName_.end() ? -1 : it->second;
}

QString ChartOfAccounts::AccountNameOfFolio(Currency folio) const {
    const int k = FirstIndexOfFolio(folio);
    return k < 0 ? QString() : names_[k];
}

Currency ChartOfAccounts::FolioOfAccountName(const QString& name) const {
    const int k = FirstIndexOfName(name);
    return k < 0 ? Currency() : folios_[k];
}

QString ChartOfAccounts::AccountIndexOfFolio(Currency folio) const {
    return QString::number(std::max(FirstIndexOfFolio(folio), 0));
}
