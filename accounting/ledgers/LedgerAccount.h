#pragma once
// The account a ledger or listing is for and the journal lines that belong to it. A main
// account (a folio without fraction) collects its own lines and its sub-accounts'; a
// sub-account only its own. Decided by the folio's value, so that a project shows the same
// ledgers whatever the locale's decimal separator.
#include "common/Currency.h"

class LedgerAccount {
public:
    explicit LedgerAccount(Currency folio) : folio_(folio), places_(folio.HasFraction() ? 4 : 0) {}

    Currency Folio() const { return folio_; }
    // A line's folio cut as far as this account compares: to its main account for a main
    // account, unchanged for a sub-account.
    Currency Cut(Currency lineFolio) const
    {
        if (places_ == 4)
            return lineFolio;
        // Every journal line is compared: account numbers are positive, and cutting those
        // needs no overflow check.
        if (lineFolio.Raw() >= 0)
            return Currency::FromRaw(lineFolio.Raw() / Currency::Scale * Currency::Scale);
        return CutNegative(lineFolio);
    }
    bool Matches(Currency lineFolio) const { return Cut(lineFolio) == folio_; }

private:
    Currency CutNegative(Currency lineFolio) const;

    Currency folio_;
    int places_;
};
