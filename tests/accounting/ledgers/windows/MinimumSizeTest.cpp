// Made as small as it allows, the T-account window still shows every control whole: its tool
// bar, its rows and totals, and the scroll bar with both arrows.
#include "ReportFixture.h"
#include "controls/QelVerticalScroll.h"
#include "tests/support/ControlsAtMinimum.h"

TEST(ReportWindowMinimumSize, EveryControlShownLiesInsideTheWindow)
{
    OnScreensOf96And144Dpi(QSize(1024, 768), [](ScreenMetrics screen) {
        ReportFixture f(CashSales(60), screen);
        f.Choose(QStringLiteral("Cash"));
        ASSERT_TRUE(f.w().Vs()->isVisibleTo(&f.w()));  // a ledger longer than the window
        EXPECT_EQ(ControlsCutAtMinimum(f.w()), std::vector<std::string>{});
    });
}
