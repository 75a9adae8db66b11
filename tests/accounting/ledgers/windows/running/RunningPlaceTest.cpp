// The running-balance window keeps the keyboard's place (the box the user typed in, its caret)
// through its tools, B/F, the reverse button, the scroll bar, the wheel and a resize: the figure
// typed next lands in that box, as with no move at all.
#include "RunningFixture.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "controls/QelVerticalScroll.h"
#include "tests/accounting/ledgers/windows/LedgerPlaceCases.h"
#include "controls/CalanderForm.h"
#include "tests/support/WidgetKinds.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A point of the surface over a row, found by the highlight it shows there.
std::optional<QPoint> OverARow(Running_Balance& w)
{
    QWidget* surface = w.Surface();
    for (int y = surface->height() - 1; y > 0; --y) {
        w.SurfaceMouseMove(QPoint(surface->width() / 3, y));
        if (w.HoverLine() >= 0) return QPoint(surface->width() / 3, y);
    }
    return std::nullopt;
}

}  // namespace

TEST(RunningPlace, EveryMoveTheUserDidNotAimLeavesTheKeysWithThePlace)
{
    JournalBuilder b = SmallChart();
    for (int i = 0; i < 60; ++i) b.Entry(Day(2026, 1, 1) + i, {Dr(1000, 10), Cr(4000, 10)});
    RunningFixture f(b.Build());
    Running_Balance& w = f.w();
    const LedgerPlaceCases::Window window{
        w, *w.FolioChoiceTx(), *w.tReportAcc(), *w.Surface(),
        [&f] { f.Choose(QStringLiteral("Cash")); }, [&w](const QWidget* widget) { return LedgerPlaceCases::NameOf(w, widget); }};
    const std::vector<LedgerPlaceCases::Move> moves = {
        {"B/F", [&w] { QTest::mouseClick(w.BFYes(), Qt::LeftButton); }},
        {"the reverse button", [&w] { QTest::mouseClick(w.Command1(), Qt::LeftButton); }},
        {"the scroll bar's lower arrow",
         [&w] {
             QelVerticalScroll* bar = w.VScroll1();
             QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
         }},
        {"the page down image", [&w] { QTest::mouseClick(w.PNPage(1), Qt::LeftButton); }},
        {"a row",
         [&w] {
             const std::optional<QPoint> row = OverARow(w);
             ASSERT_TRUE(row);
             QTest::mouseClick(w.Surface(), Qt::LeftButton, {}, *row);
         }},
        LedgerPlaceCases::Resized(w),
    };
    LedgerPlaceCases::ExpectEveryMoveKeepsThePlace(window, moves);
}

// B/F with no account chosen has no ledger to show again: the figures typed into the account
// number box stay, and the keys with them.
TEST(RunningPlace, BFWithNoAccountChosenKeepsTheAccountNumberTyped)
{
    RunningFixture f(CashThroughZero());
    Running_Balance& w = f.w();
    QLineEdit* folio = w.FolioChoiceTx();
    EXPECT_EQ(LedgerPlaceCases::FiguresTypedAcrossBF(*folio, *w.BFYes()), QStringLiteral("100"));
}

// The boxes show the window's place, everything else types nothing: no widget is of a kind the
// keeper cannot tell.
TEST(RunningPlace, EveryWidgetOfTheWindowIsOfAKind)
{
    RunningFixture f(CashThroughZero());
    Running_Balance& w = f.w();
    EXPECT_EQ(WidgetKinds::OfNoKind(w), QStringList());
    for (QWidget* box : {static_cast<QWidget*>(w.FolioChoiceTx()), static_cast<QWidget*>(w.tReportAcc()),
                         static_cast<QWidget*>(w.DateSearch(0)->DateX())})
        EXPECT_EQ(PlaceKeeper::KindOf(*box), PlaceKeeper::Kind::Place) << WidgetKinds::Describe(*box).toStdString();
    for (QWidget* tool : {static_cast<QWidget*>(w.BFYes()), static_cast<QWidget*>(w.Command1()),
                          static_cast<QWidget*>(w.VScroll1())})
        EXPECT_EQ(PlaceKeeper::KindOf(*tool), PlaceKeeper::Kind::Tool) << WidgetKinds::Describe(*tool).toStdString();
}
