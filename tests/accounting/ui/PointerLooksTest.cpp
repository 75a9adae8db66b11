// What the pointer's moves show and take away: the calculator image's hover picture and the
// help pop-up over a general journal listing.
#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/JournalListingOpeners.h"
#include "accounting/ui/LedgerOpeners.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/QelVerticalScroll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

void Move(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

}  // namespace

TEST_F(JournalWindowTest, TheCalculatorImageShowsItsHoverPictureUntilPressedOrLeft)
{
    auto w = Start();
    ASSERT_TRUE(w);
    QWidget* image = w->CalcButtons();
    QWidget* hover = w->CalcGr();
    EXPECT_FALSE(hover->isVisible());

    Move(image, {10, 10});
    EXPECT_TRUE(hover->isVisible());
    EXPECT_EQ(hover->geometry(), image->geometry());
    // Laid over the image, yet the image keeps taking the mouse.
    EXPECT_EQ(image->parentWidget()->childAt(image->geometry().center()), image);
    EXPECT_FALSE(w->HelpShown());  // outside help mode a move shows no help text

    QTest::mousePress(image, Qt::LeftButton, {}, {10, 10});
    EXPECT_FALSE(hover->isVisible());
    QTest::mouseRelease(image, Qt::LeftButton, {}, {10, 10});
    ASSERT_EQ(state.CalculatorWindows.size(), 1);
    EXPECT_EQ(state.CalculatorWindowCount, 1);

    // The panel's background belongs to the window's background.
    Move(image, {10, 10});
    EXPECT_TRUE(hover->isVisible());
    Move(image->parentWidget(), {5, image->parentWidget()->height() - 5});
    EXPECT_FALSE(hover->isVisible());

    // In help mode the move also tells what the image does.
    w->Help_Button_Click(0);
    Move(image, {10, 10});
    EXPECT_TRUE(hover->isVisible());
    ASSERT_TRUE(w->HelpShown());
    EXPECT_TRUE(w->HelpWindow()->Text().startsWith(QStringLiteral("Adding machine caculator, the user can\r\n")));
    w->Help_Button_Click(1);
    for (QWidget* calculator : state.CalculatorWindows) delete calculator;
}

TEST_F(JournalWindowTest, MovingOffAGeneralJournalListingTakesTheHelpPopUpAway)
{
    FillJournal(20);
    auto w = Start();
    ASSERT_TRUE(w);
    JournalListingOpeners& listings = w->Ledgers().Listings();
    GeneralJournal* listing = listings.JESelection_Click();
    ASSERT_NE(listing, nullptr);
    const int scrollLeft = listing->JJournal()->x();

    const struct { const char* where; QPoint at; bool stays; } cases[] = {
        {"over the rows", {100, 120}, true},
        {"over the tool bar", {100, 20}, false},
        {"on the listing's top edge", {100, 54}, false},
        {"just left of the scroll bar", {scrollLeft - 21, 120}, true},
        {"in the gap before the scroll bar", {scrollLeft - 20, 120}, false},
    };
    for (bool helpMode : {false, true}) {
        w->Help_Button_Click(helpMode ? 0 : 1);
        for (const auto& c : cases) {
            w->Helper(QStringLiteral("Invalid Date"));
            ASSERT_TRUE(w->HelpShown());
            Move(listing, c.at);
            EXPECT_EQ(w->HelpShown(), c.stays) << c.where << (helpMode ? " in help mode" : "");
        }
    }
    w->Help_Button_Click(1);

    // The unreconciled entries and a search's hits are listings too.
    for (GeneralJournal* other : {listings.RA1_Click(), (w->Text1(0)->setText(QStringLiteral("note")),
                                                         listings.Search_Notes_Click(0))}) {
        ASSERT_NE(other, nullptr);
        w->Helper(QStringLiteral("Invalid Date"));
        Move(other, {100, 20});
        EXPECT_FALSE(w->HelpShown());
    }
}
