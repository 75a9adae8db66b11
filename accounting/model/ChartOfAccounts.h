#pragma once
// The chart of accounts: five parallel arrays resized together, and AccountLast, the index
// of the last account (the arrays may hold more elements than AccountLast + 1).
//
// The arrays are private so that every change passes through a method that marks the
// look-up index stale: the look-ups answer from an index by folio and by name that is
// rebuilt on the first look-up after a change, and give exactly what a scan from index 0
// to AccountLast would give (first account in chart order wins, folio 0 never matches,
// names compared exactly).
#include "common/Currency.h"
#include "common/RevisionCount.h"
#include <QHashFunctions>  // std::hash<QString>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct ChartAccount {
    QString Name;       // "" in a free slot
    Currency Folio;     // 0 in a free slot
    uint8_t Type = 0;   // AccountType code 0..8
    QString Notes;
    QString Details;    // holder name and address lines, CR LF separated

    friend bool operator==(const ChartAccount&, const ChartAccount&) = default;
};

class ChartOfAccounts {
public:
    ChartOfAccounts() = default;

    int16_t AccountLast() const { return accountLast_; }
    // Also grows the arrays when they hold fewer than last + 1 elements.
    void SetAccountLast(int16_t last);

    // Number of elements of each array (upper bound + 1).
    int ElementCount() const { return static_cast<int>(names_.size()); }
    int UpperBound() const { return ElementCount() - 1; }
    // Resizes all five arrays to `count` elements, keeping the contents that fit.
    void Resize(int count);
    // Gives all five arrays `count` empty elements (free slots).
    void Clear(int count);

    // Element access; k must lie within 0..UpperBound().
    const QString& AccountName(int k) const { return names_[k]; }
    Currency AccountFolio(int k) const { return folios_[k]; }
    uint8_t AccountType(int k) const { return types_[k]; }
    const QString& AccountNote(int k) const { return notes_[k]; }
    const QString& AccountDetail(int k) const { return details_[k]; }
    ChartAccount Account(int k) const;

    void SetAccountName(int k, const QString& name);
    void SetAccountFolio(int k, Currency folio);
    void SetAccountType(int k, uint8_t type);
    void SetAccountNote(int k, const QString& note);
    void SetAccountDetail(int k, const QString& details);
    void SetAccount(int k, const ChartAccount& account);

    // Whole arrays, read only (list filling, column sizing, file writers).
    const std::vector<QString>& AccountNames() const { return names_; }
    const std::vector<Currency>& AccountFolios() const { return folios_; }
    const std::vector<uint8_t>& AccountTypes() const { return types_; }
    const std::vector<QString>& AccountNotes() const { return notes_; }
    const std::vector<QString>& AccountDetails() const { return details_; }

    // The name of the first account 0..AccountLast holding this folio (folios above 0
    // only); "" when none.
    QString AccountNameOfFolio(Currency folio) const;
    // The folio of the first account 0..AccountLast named exactly so; 0 when none or "".
    Currency FolioOfAccountName(const QString& name) const;
    // The index of the first account 0..AccountLast holding this folio (above 0), as decimal
    // text; "0" when none, which callers cannot tell from account 0.
    QString AccountIndexOfFolio(Currency folio) const;
    // The same as a number; -1 when none.
    int FirstIndexOfFolio(Currency folio) const;
    int FirstIndexOfName(const QString& name) const;

    // The chart's count of its changes; a setter given the value already held counts none.
    uint64_t Revision() const { return revision_.Value(); }

private:
    // A renamed account leaves the folio index valid and a renumbered one the name index.
    void TouchNames() { nameIndexStale_ = true; }
    void TouchFolios() { folioIndexStale_ = true; }
    void Touch() { TouchNames(); TouchFolios(); }
    template <typename T>
    void CountIfOther(const T& held, const T& given) {
        if (!(held == given)) revision_.Count();
    }
    int IndexedCount() const;  // accounts 0..AccountLast that exist in the arrays
    void RebuildFolioIndexIfStale() const;
    void RebuildNameIndexIfStale() const;

    std::vector<QString> names_;
    std::vector<Currency> folios_;
    std::vector<uint8_t> types_;
    std::vector<QString> notes_;
    std::vector<QString> details_;
    int16_t accountLast_ = -1;
    RevisionCount revision_;

    mutable bool folioIndexStale_ = true;
    mutable bool nameIndexStale_ = true;
    mutable std::unordered_map<int64_t, int> firstByFolio_;
    mutable std::unordered_map<QString, int> firstByName_;
};
