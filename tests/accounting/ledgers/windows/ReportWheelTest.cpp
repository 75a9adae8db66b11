// The wheel over the T-account window's rows moves them as the arrows of its bar do, over the
// rows and over a box without the focus, which keeps its value.
#include "tests/accounting/ledgers/windows/ReportFixture.h"
#include "tests/support/WheelTwins.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Two windows over the same 80 cash sales, one turned by the wheel and one clicked on its bar's
// arrows, must show the same thing.
TEST(ReportWheel, ANotchOverTheRowsMovesThemAsArrowClicksOnTheBar)
{
    struct Case {
        const char* what;
        std::function<QWidget*(Report&)> over;
    };
    const Case cases[] = {
        {"over the rows", [](Report& w) { return w.Label(Report::Column::DateR, 3); }},
        {"over the account box without the focus", [](Report& w) { return static_cast<QWidget*>(w.tReportAcc()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pair for each case, so neither case starts where the other left the rows.
        ReportFixture turned(CashSales(80));
        ReportFixture clicked(CashSales(80));
        for (ReportFixture* f : {&turned, &clicked})
            f->Choose(QStringLiteral("Cash"));
        ASSERT_GT(turned.w().Vs()->ValueMax(), 6);
        QApplication::setActiveWindow(&turned.w());
        // With the focus in the account number box, the account box in the second case sits under
        // the pointer without it.
        turned.w().FolioChoiceTx()->setFocus();
        QApplication::processEvents();
        QWidget* over = c.over(turned.w());
        // The wheel goes to whatever lies on top at the pointer, so that must be the widget meant
        // or a child of it.
        const QWidget* hit = WindowSystemInput::WidgetOnTop(over);
        ASSERT_TRUE(hit == over || over->isAncestorOf(hit)) << "the pointer's place shows nothing else";
        // Read before the notches, so the check after shows the wheel left the account box's
        // choice alone.
        const QString account = turned.w().tReportAcc()->currentText();
        const auto shows = [](Report& w) {
            return [&w] { return QString::number(w.Vs()->Value()) + u' ' + w.Label(Report::Column::DateR, 0)->text(); };
        };
        // The clicked window has no widget to turn the wheel over, hence the null.
        ExpectNotchesAsArrowClicks({over, turned.w().Vs(), shows(turned.w())}, {nullptr, clicked.w().Vs(), shows(clicked.w())});
        EXPECT_EQ(turned.w().tReportAcc()->currentText(), account);
    }
}

}  // namespace
