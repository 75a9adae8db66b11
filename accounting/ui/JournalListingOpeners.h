#pragma once
// The journal window's doors to the general journal listings: the journal button and the
// unreconciled-entries button each open a new listing, and the notes and entry-ID searches
// show their hits in the one search listing, made afresh for every search.
#include "accounting/ledgers/windows/GeneralJournal.h"
#include <QObject>
#include <QPointer>
#include <memory>

class TAcount;
class LedgerOpeners;
class LoadSave;
struct JournalServices;

class JournalListingOpeners : public QObject {
    Q_OBJECT
public:
    JournalListingOpeners(TAcount& window, JournalServices& services, LedgerOpeners& ledgers);
    ~JournalListingOpeners() override;

    // JESelection: a new listing by account.
    GeneralJournal* JESelection_Click();
    // RA1(0): a new listing of the entries not yet reconciled.
    GeneralJournal* RA1_Click();
    // Search_Notes(k): k = 0 the notes, 1 the entry IDs; nothing for an empty search box.
    GeneralJournal* Search_Notes_Click(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GeneralJournalServices Services();
    GeneralJournal* OpenListed(ListingKind kind);

    TAcount& window_;
    JournalServices& s_;
    LedgerOpeners& ledgers_;
    std::unique_ptr<LoadSave> saveDialog_;
};
