#pragma once
// The journal window's doors to the ledger windows: the T-account button opens a new ledger
// window per click, and the one drill-down ledger that the statements use is made on demand.
#include "accounting/ledgers/windows/DefaultWindows.h"
#include "accounting/ledgers/windows/LedgerWindowServices.h"
#include "accounting/ui/JournalServices.h"
#include <functional>
#include <memory>

class TAcount;
class Report;
class JournalListingOpeners;

class LedgerOpeners {
public:
    LedgerOpeners(TAcount& window, JournalServices& services, Printers& printers,
                  std::function<void(QWidget*)> showPrintSetup);
    ~LedgerOpeners();

    // TAcountSelection: a new T-account window in LedgerWindows, shown beside the journal.
    Report* TAcountSelection_Click();
    // The statements' drill-down ledger, loaded when first asked for.
    DefaultWindows& Defaults() { return defaults_; }
    LedgerWindowServices Services();
    // The general journal listings and the search listing.
    JournalListingOpeners& Listings() { return *listings_; }

    // Each new window a little lower and further right, wholly on the journal's screen.
    void PlaceBesideJournal(QWidget& ledger, int index) const;

private:
    class Link;
    TAcount& window_;
    JournalServices& s_;
    Printers& printers_;
    std::function<void(QWidget*)> showPrintSetup_;
    std::unique_ptr<Link> link_;
    DefaultWindows defaults_;
    std::unique_ptr<JournalListingOpeners> listings_;
};
