/*
 * Opens the ledger windows reached from the journal window and places each one beside it. The
 * nested Link adapts TAcount to the JournalLink interface, and Services() hands that link to every
 * ledger window together with the shared services, the printers and the print-setup callback. The
 * constructor makes link_ before it registers the drill-down ledger factory and builds the listing
 * openers, both of which reach back into this object.
 */
#include "accounting/ui/LedgerOpeners.h"

#include "accounting/ledgers/windows/Report.h"
#include "accounting/ui/JournalListingOpeners.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/WindowWaits.h"
#include <QComboBox>
#include <QScreen>
#include <algorithm>

// The journal window as the ledger windows see it.
class LedgerOpeners::Link : public JournalLink {
public:
    // Holds a reference only, so the TAcount must outlive this link.
    explicit Link(TAcount& window) : window_(window) {}
    void RestoreIfMinimised() override
    {
        if (window_.isMinimized())
            window_.showNormal();
    }
    void ScrollJournalTo(int32_t firstLine) override { window_.SetJournalScrollValue(firstLine); }
    void Helper(const QString& text) override { window_.Helper(text); }
    QStringList AccountList() const override
    {
        QStringList names;
        // The names are read from row 0's debit-account box, so a window with no rows gives an
        // empty list.
        if (window_.RowCount() == 0)
            return names;
        const QComboBox* list = window_.DebitAccName(0);
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }
    QPixmap ToolBarPicture() const override { return window_.ButtonBarPicture(); }

private:
    TAcount& window_;
};

// Returned by reference, so the picture is only valid while the button bar lives.
const QPixmap& TAcount::ButtonBarPicture() const
{
    return buttonBar_->Picture();
}

LedgerOpeners::LedgerOpeners(TAcount& window, JournalServices& services, Printers& printers,
                             std::function<void(QWidget*)> showPrintSetup)
    : window_(window), s_(services), printers_(printers), showPrintSetup_(std::move(showPrintSetup)),
      link_(std::make_unique<Link>(window))
{
    // The factory runs only when asked. It takes Services() at that moment and parents the Report
    // to the journal window.
    defaults_.Register(DrillDownLedger, [this] { return new Report(Services(), &window_); });
    listings_ = std::make_unique<JournalListingOpeners>(window_, s_, *this);
}

LedgerOpeners::~LedgerOpeners() = default;

// Built anew on each call; every member is a reference or a copy of the stored callback.
LedgerWindowServices LedgerOpeners::Services()
{
    return LedgerWindowServices{s_.project, s_.state, s_.prompt, s_.locale, s_.screen, printers_, showPrintSetup_,
                                *link_};
}

void LedgerOpeners::PlaceBesideJournal(QWidget& ledger, int index) const
{
    // Each new window a little lower and further right, wholly on the journal's screen.
    const QRect screen = window_.screen() ? window_.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The offset cycles every 8 windows. For example, index 9 gives step 24 and a position 64
    // right and 104 down from the journal's corner.
    const int step = 24 * (index % 8);
    QPoint at = window_.geometry().topLeft() + QPoint(40 + step, 80 + step);
    // std::max keeps the upper bound at or above the lower one, as std::clamp requires. A ledger
    // wider than the screen is pinned to the left edge. In y, 40 extra pixels are kept free at the
    // bottom.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - ledger.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - ledger.height() - 40)));
    ledger.move(at);
}

Report* LedgerOpeners::TAcountSelection_Click()
{
    // The journal window waits while the new window is made.
    WindowWaits waits(window_);
    ProgramState& state = s_.state;
    auto* report = new Report(Services(), &window_);
    state.LedgerWindows.append(report);
    // The window is placed by the count taken before the increment below.
    PlaceBesideJournal(*report, state.LedgerWindowCount);
    report->show();
    // The count stops at INT16_MAX; placement keeps cycling regardless.
    if (state.LedgerWindowCount < INT16_MAX)
        ++state.LedgerWindowCount;
    // The Report is owned by its parent, the journal window, and is also listed in LedgerWindows.
    return report;
}
