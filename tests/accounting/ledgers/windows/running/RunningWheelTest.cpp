// The wheel over the running-balance ledger moves it as the arrows of its bar do, over the grid
// and over a box without the focus, which keeps its value.
#include "tests/accounting/ledgers/windows/running/RunningFixture.h"
#include "tests/support/WheelTwins.h"

#include <gtest/gtest.h>

namespace {

TEST(RunningBalanceWheel, ANotchOverTheLedgerMovesItAsArrowClicksOnItsBar)
{
    struct Case {
        const char* what;
        std::function<QWidget*(Running_Balance&)> over;
    };
    const Case cases[] = {
        {"over the grid", [](Running_Balance& w) { return w.Surface(); }},
        {"over the account box without the focus", [](Running_Balance& w) { return static_cast<QWidget*>(w.tReportAcc()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningFixture turned(CashSales(60));
        RunningFixture clicked(CashSales(60));
        for (RunningFixture* f : {&turned, &clicked})
            f->Choose(QStringLiteral("Cash"));
        QWidget* over = c.over(turned.w());
        turned.w().FolioChoiceTx()->setFocus();
        QApplication::setActiveWindow(&turned.w());
        QApplication::processEvents();
        const QString account = turned.w().tReportAcc()->currentText();
        const auto shows = [](Running_Balance& w) { return [&w] { return QString::number(w.VScroll1()->Value()); }; };
        ExpectNotchesAsArrowClicks({over, turned.w().VScroll1(), shows(turned.w())},
                                   {nullptr, clicked.w().VScroll1(), shows(clicked.w())});
        EXPECT_EQ(turned.w().tReportAcc()->currentText(), account);
    }
}

}  // namespace
