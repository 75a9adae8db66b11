// The T-account window keeps the keyboard's place (the box the user typed in, its caret)
// through the menu, its tools, B/F, the scroll bar, the wheel and a resize: the figure typed
// next lands in that box, as with no move at all. Escape closes a date box's open month and
// hands the keys back to its text.
#include "LedgerPlaceCases.h"
#include "ReportFixture.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "tests/support/WidgetKinds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace report_place_test {

namespace {

using Column = Report::Column;

QMenu* OpenAccountsMenu(Report& w)
{
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.ShowOther()->menuAction()).center());
    QApplication::processEvents();
    EXPECT_TRUE(w.ShowOther()->isVisible()) << "the Accounts menu did not open";
    return w.ShowOther();
}

}  // namespace

TEST(ReportPlace, EveryMoveTheUserDidNotAimLeavesTheKeysWithThePlace)
{
    ReportFixture f(CashSales(60));
    Report& w = f.w();
    const LedgerPlaceCases::Window window{
        w, *w.FolioChoiceTx(), *w.tReportAcc(), *w.Label(Column::DebitR, 0),
        [&f] { f.Choose(QStringLiteral("Cash")); }, [&w](const QWidget* widget) { return LedgerPlaceCases::NameOf(w, widget); }};
    const std::vector<LedgerPlaceCases::Move> moves = {
        {"B/F", [&w] { QTest::mouseClick(w.BFYes(), Qt::LeftButton); }},
        {"the Accounts menu closed by Escape",
         [&w] { QTest::keyClick(OpenAccountsMenu(w), Qt::Key_Escape); }},
        {"the Accounts menu closed by its title",
         [&w] {
             OpenAccountsMenu(w);
             QMenuBar* bar = w.menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.ShowOther()->menuAction()).center());
         }},
        {"Sort Entries by Date",
         [&w] {
             QMenu* menu = OpenAccountsMenu(w);
             QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.SortE()).center());
         }},
        {"the scroll bar's lower arrow",
         [&w] { QTest::mouseClick(w.Vs(), Qt::LeftButton, {}, QPoint(w.Vs()->width() / 2, w.Vs()->height() - 2)); }},
        {"the page down image", [&w] { QTest::mouseClick(w.PNPage(1), Qt::LeftButton); }},
        {"a debit row", [&w] { QTest::mouseClick(w.Label(Column::DebitR, 1), Qt::LeftButton); }},
        LedgerPlaceCases::Resized(w),
    };
    LedgerPlaceCases::ExpectEveryMoveKeepsThePlace(window, moves);
    EXPECT_FALSE(w.ShowOther()->isVisible());
}

// A row of the credit side hands the keys to the account number box: that box is the place
// from then on, wherever the user typed before.
TEST(ReportPlace, ACreditRowNamesTheAccountNumberBoxThePlace)
{
    ReportFixture f(CashSales(3));
    Report& w = f.w();
    f.Choose(QStringLiteral("Cash"));
    QLineEdit* to = w.DateSearch(1)->DateX();
    QTest::mouseClick(to, Qt::LeftButton);
    ASSERT_TRUE(to->hasFocus());
    QTest::mouseClick(w.Label(Column::CreditR, 0), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(w.BFYes(), Qt::LeftButton);
    LedgerPlaceCases::ActivationBack(w);
    KeyRollover::Type(QStringLiteral("7"));
    EXPECT_EQ(w.FolioChoiceTx()->text(), QStringLiteral("10007"));
}

// B/F with no account chosen has no ledger to show again: the figures typed into the account
// number box stay, and the keys with them.
TEST(ReportPlace, BFWithNoAccountChosenKeepsTheAccountNumberTyped)
{
    ReportFixture f(CashSales(3));
    Report& w = f.w();
    QLineEdit* folio = w.FolioChoiceTx();
    EXPECT_EQ(LedgerPlaceCases::FiguresTypedAcrossBF(*folio, *w.BFYes()), QStringLiteral("100"));
    EXPECT_FALSE(w.BFYes()->isChecked());
    // Once the account is chosen, B/F builds again with the tick.
    KeyRollover::Type(QStringLiteral("0"));
    KeyRollover::Down(Qt::Key_Return);
    KeyRollover::Up(Qt::Key_Return);
    LedgerPlaceCases::ActivationBack(w);
    EXPECT_EQ(w.tReportAcc()->currentText(), QStringLiteral("Cash"));
    QTest::mouseClick(w.BFYes(), Qt::LeftButton);
    LedgerPlaceCases::ActivationBack(w);
    EXPECT_TRUE(w.BFYes()->isChecked());
    EXPECT_EQ(folio->text(), QStringLiteral("1000"));
}

// Escape closes a date box's open month, as a second click on its button does, and the figure
// typed next goes into the date's text.
TEST(ReportPlace, EscapeClosesADateBoxsMonthAndTheKeysGoBackToItsText)
{
    ReportFixture f(CashSales(3));
    Report& w = f.w();
    f.Choose(QStringLiteral("Cash"));
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        LedgerPlaceCases::ActivationBack(w);
        CalanderForm* box = w.DateSearch(k);
        QTest::mouseClick(box->DateX(), Qt::LeftButton);
        box->DateX()->end(false);
        const QString before = box->Text();
        box->UserControl_Click();
        ASSERT_TRUE(box->DropDownOpen());
        box->MonthChange(1)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box->MonthChange(1), Qt::Key_Escape);
        EXPECT_FALSE(box->DropDownOpen());
        EXPECT_EQ(box->size(), box->ClosedSize());
        ASSERT_EQ(w.focusWidget(), box->DateX());
        QTest::keyClick(box->DateX(), Qt::Key_Backspace);
        QTest::keyClick(box->DateX(), Qt::Key_9);
        EXPECT_EQ(box->Text(), before.chopped(1) + u'9');
    }
}

// The boxes show the window's place, everything else types nothing or is a box of its own: no
// widget is of a kind the keeper cannot tell.
TEST(ReportPlace, EveryWidgetOfTheWindowIsOfAKind)
{
    ReportFixture f(CashSales(3));
    Report& w = f.w();
    EXPECT_EQ(WidgetKinds::OfNoKind(w), QStringList());
    for (QWidget* box : {static_cast<QWidget*>(w.FolioChoiceTx()), static_cast<QWidget*>(w.tReportAcc()),
                         static_cast<QWidget*>(w.DateSearch(0)->DateX()), static_cast<QWidget*>(w.DateSearch(1))})
        EXPECT_EQ(PlaceKeeper::KindOf(*box), PlaceKeeper::Kind::Place) << WidgetKinds::Describe(*box).toStdString();
    for (QWidget* tool : {static_cast<QWidget*>(w.BFYes()), static_cast<QWidget*>(w.Vs()),
                          static_cast<QWidget*>(w.PNPage(1)), static_cast<QWidget*>(w.menuBar())})
        EXPECT_EQ(PlaceKeeper::KindOf(*tool), PlaceKeeper::Kind::Tool) << WidgetKinds::Describe(*tool).toStdString();
}

}  // namespace report_place_test
