// The wheel over the general journal listing moves it as the arrows of its bar do, over the
// listing and over a box without the focus, which keeps its value.
#include "tests/accounting/ledgers/windows/journal/ListingFixture.h"
#include "tests/support/WheelTwins.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Turns the wheel over one listing and clicks its bar's arrows on a twin, then expects both to
// show the same scroll values.
TEST(GeneralJournalWheel, ANotchOverTheListingMovesItAsArrowClicksOnItsBar)
{
    struct Case {
        const char* what;
        std::function<QWidget*(GeneralJournal&)> over;
    };
    const Case cases[] = {
        {"over the listing", [](GeneralJournal& w) { return static_cast<QWidget*>(&w); }},
        {"over the account box without the focus", [](GeneralJournal& w) { return static_cast<QWidget*>(w.tReportAcc()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The twins are built alike, so both listings start at the same place.
        ListingFixture turnedFixture(CashSales(60));
        ListingFixture clickedFixture(CashSales(60));
        auto turned = turnedFixture.Open(ListingKind::Journal);
        auto clicked = clickedFixture.Open(ListingKind::Journal);
        // The listing must have room to move, or every notch would look like no move.
        ASSERT_GT(turned->JJournal()->ValueMax(), 6);
        QApplication::setActiveWindow(turned.get());
        // With the focus in the folio box, the second case's account box lies under the pointer
        // without the focus.
        turned->FolioChoiceTx()->setFocus();
        QApplication::processEvents();
        QWidget* over = c.over(*turned);
        const QWidget* hit = WindowSystemInput::WidgetOnTop(over);
        // If another widget covered the pointer's place, the wheel would go to it.
        ASSERT_TRUE(hit == over || over->isAncestorOf(hit)) << "the pointer's place shows nothing else";
        const QString account = turned->tReportAcc()->currentText();
        // Each twin is compared by its bar's value, read as text after every step.
        const auto shows = [](GeneralJournal& w) { return [&w] { return QString::number(w.JJournal()->Value()); }; };
        ExpectNotchesAsArrowClicks({over, turned->JJournal(), shows(*turned)}, {nullptr, clicked->JJournal(), shows(*clicked)});
        // The wheel must not change the account box it passed over.
        EXPECT_EQ(turned->tReportAcc()->currentText(), account);
    }
}

}  // namespace
