/*
 * Wires the journal window's journal, unreconciled and search buttons to the opening of
 * GeneralJournal listing windows, each parented to the journal window and watched by this object's
 * event filter. The journal and unreconciled buttons append a new listing to the program state's
 * list and step its count. A search closes the previous search listing and records the new one as
 * the window's SearchJournal. The filter hides the help pop-up when the pointer moves off a
 * listing's rows, and turns Return in the first notes box into a search.
 */
#include "accounting/ui/JournalListingOpeners.h"

#include "accounting/dialogs/ControlHandOvers.h"
#include "accounting/ui/ExportDialogShowing.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/JournalServices.h"
#include "accounting/ui/LedgerOpeners.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/WindowWaits.h"
#include "controls/DisabledWhile.h"
#include "controls/LoadSave.h"
#include "controls/SuperButton.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

JournalListingOpeners::JournalListingOpeners(TAcount& window, JournalServices& services, LedgerOpeners& ledgers)
    : window_(window), s_(services), ledgers_(ledgers)
{
    using Panel = TAcount::Panel;
    connect(window_.PanelButton(Panel::JESelection), &SuperButton::Click, this, [this] { JESelection_Click(); });
    connect(window_.PanelButton(Panel::RA1), &SuperButton::Click, this, [this] { RA1_Click(); });
    // Both search buttons share one handler; k, captured by value, tells it which box to read (0
    // notes, 1 entry IDs).
    for (int k = 0; k < 2; ++k)
        connect(window_.Search_Notes(k), &SuperButton::Click, this, [this, k] { Search_Notes_Click(k); });
    // Enter in the notes box searches as its button does.
    window_.Text1(0)->installEventFilter(this);
}

JournalListingOpeners::~JournalListingOpeners() = default;

bool JournalListingOpeners::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse moves of a watched listing are handled first and never consumed, so the listing still
    // receives them.
    if (event->type() == QEvent::MouseMove) {
        // Leaving the listing for the rest of its window takes the journal window's help pop-up away.
        if (const auto* listing = qobject_cast<GeneralJournal*>(watched)) {
            if (!listing->IsOverListing(static_cast<QMouseEvent*>(event)->position()))
                window_.HelpWindow()->hide();
            return false;
        }
    }
    if (watched == window_.Text1(0) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // A held Return repeats its press: the search runs and its listing opens once.
            if (!HeldKeys::Repeats(*key))
                PendingEvents::RunUnheld(this, [this] { Search_Notes_Click(0); });
            // Return and Enter are consumed, held repeats included, so the notes box never
            // receives them.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

GeneralJournalServices JournalListingOpeners::Services()
{
    auto showSaveDialog = [this](QWidget* owner, const QStringList& patterns, const QString& caption,
                                 const QString& okCaption) {
        // The save dialog is made on the first export request and then reused by every listing's
        // export for as long as this object lives.
        if (!saveDialog_)
            saveDialog_ = std::make_unique<LoadSave>(FileDialogHandOverOf(s_.state), s_.prompt,
                                                     ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset},
                                                     s_.screen);
        ShowExportDialog(*saveDialog_, owner, patterns, caption, okCaption, s_.project.ProjectPath);
    };
    return GeneralJournalServices{ledgers_.Services(), showSaveDialog};
}

GeneralJournal* JournalListingOpeners::OpenListed(ListingKind kind)
{
    ProgramState& state = s_.state;
    // SearchMode goes back to 0 before an ordinary listing is made; Search_Notes_Click sets it to
    // 1.
    state.SearchMode = 0;
    auto* listing = new GeneralJournal(Services(), kind, {}, &window_);
    listing->installEventFilter(this);
    state.JournalWindows.append(listing);
    // The count before it is stepped is the placing index, so the first listing is placed at index
    // 0.
    ledgers_.PlaceBesideJournal(*listing, state.JournalWindowCount);
    listing->show();
    // The count stops at INT16_MAX so that it stays within a 16-bit range; listings opened after
    // that all get the same placing index.
    if (state.JournalWindowCount < INT16_MAX)
        ++state.JournalWindowCount;
    return listing;
}

GeneralJournal* JournalListingOpeners::JESelection_Click()
{
    // The journal window waits while the new window is made.
    WindowWaits waits(window_);
    // The waits object lives until this returns, so the window waits for the whole of OpenListed.
    return OpenListed(ListingKind::Journal);
}

GeneralJournal* JournalListingOpeners::RA1_Click()
{
    // The whole screen waits, not only the journal window.
    DisabledWhile busy(window_, {.hourglass = true});
    return OpenListed(ListingKind::Unreconciled);
}

GeneralJournal* JournalListingOpeners::Search_Notes_Click(int k)
{
    const QString text = window_.Text1(k)->text();
    // An empty box opens nothing and returns null, leaving the program state unchanged.
    if (text.isEmpty())
        return nullptr;
    DisabledWhile busy(window_, {.hourglass = true});
    ProgramState& state = s_.state;
    state.SearchKind = static_cast<int16_t>(k);
    // The previous search listing is closed first, so at most one search listing is open at a
    // time.
    if (window_.SearchJournal)
        window_.SearchJournal->close();
    // The search kind, mode and text go into the program state before the listing is made.
    state.SearchMode = 1;
    state.SearchText = text;
    auto* listing = new GeneralJournal(Services(), ListingKind::Search, ListingSearch{state.SearchKind, text}, &window_);
    listing->installEventFilter(this);
    window_.SearchJournal = listing;
    // Search listings are always placed at index 0, whatever the journal listing count.
    ledgers_.PlaceBesideJournal(*listing, 0);
    // Example: k = 0 with the text "rent" appends "    Find 'rent' In:" to the listing's own
    // title.
    listing->setWindowTitle(listing->windowTitle() +
                            (k == 1 ? QStringLiteral("    Find Entry Number '") : QStringLiteral("    Find '")) + text +
                            QStringLiteral("' In:"));
    listing->show();
    return listing;
}
