/*
 * Opens general-journal listing windows on the report fixture's project and services, with the
 * fixture's own window hidden. Open builds each GeneralJournal from the fixture's current locale,
 * screen and other services. A test must therefore change screen before calling Open.
 */
#pragma once
// A general-journal listing window over a project, with the report window's recording services.
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "tests/accounting/ledgers/windows/ReportFixture.h"

#include <memory>

struct ListingFixture : ReportFixture {
    explicit ListingFixture(Project p) : ReportFixture(std::move(p)) { window->hide(); }

    std::unique_ptr<GeneralJournal> Open(ListingKind kind, ListingSearch search = {})
    {
        // The print callback copies the fixture's copies into state.PrintCopies.
        auto listing = std::make_unique<GeneralJournal>(
            GeneralJournalServices{LedgerWindowServices{project, state, prompt, locale,
                                                        screen, printers,
                                                        [this](QWidget*) { state.PrintCopies = copies; }, journal},
                                   {}},
            kind, std::move(search));
        // The caller's unique_ptr owns the window, so closing must not delete it as well.
        listing->setAttribute(Qt::WA_DeleteOnClose, false);
        listing->show();
        return listing;
    }
    LocaleInfo locale = LocaleInfo::MonthFirst();
    ScreenMetrics screen{QSize(1024, 768), 15};
};

