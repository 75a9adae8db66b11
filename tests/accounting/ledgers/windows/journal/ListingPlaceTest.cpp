// The general journal listing keeps the keyboard's place (the box the user typed in, its caret)
// through its tools, the scroll bar, a click on the listing, the wheel and a resize: the figure
// typed next lands in that box, as with no move at all.
#include "ListingFixture.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "tests/accounting/ledgers/windows/LedgerPlaceCases.h"
#include "tests/support/WidgetKinds.h"

#include <gtest/gtest.h>

TEST(ListingPlace, EveryMoveTheUserDidNotAimLeavesTheKeysWithThePlace)
{
    ListingFixture f(CashSales(60));
    auto listing = f.Open(ListingKind::Journal);
    GeneralJournal& w = *listing;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const LedgerPlaceCases::Window window{w, *w.FolioChoiceTx(), *w.tReportAcc(), w,
                                          [&w] {
                                              w.tReportAcc()->setEditText(QStringLiteral("Cash"));
                                              w.tReportAcc_Click();
                                          },
                                          [&w](const QWidget* widget) { return LedgerPlaceCases::NameOf(w, widget); }};
    const std::vector<LedgerPlaceCases::Move> moves = {
        {"the scroll bar's lower arrow",
         [&w] {
             QelVerticalScroll* bar = w.JJournal();
             QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
         }},
        {"the page down image", [&w] { QTest::mouseClick(w.PNPage(1), Qt::LeftButton); }},
        {"a line of the listing",
         [&w] { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() / 3, w.height() * 2 / 3)); }},
        LedgerPlaceCases::Resized(w),
    };
    LedgerPlaceCases::ExpectEveryMoveKeepsThePlace(window, moves);
    EXPECT_EQ(WidgetKinds::OfNoKind(w), QStringList());
    EXPECT_EQ(PlaceKeeper::KindOf(*w.FolioChoiceTx()), PlaceKeeper::Kind::Place);
    EXPECT_EQ(PlaceKeeper::KindOf(*w.JJournal()), PlaceKeeper::Kind::Tool);
}
