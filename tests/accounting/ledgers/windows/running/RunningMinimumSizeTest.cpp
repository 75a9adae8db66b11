// Made as small as it allows, the running-balance window still shows every control whole: it
// could be made one pixel wide, its tools and scroll bar left outside.
#include "RunningFixture.h"
#include "tests/support/ControlsAtMinimum.h"

TEST(RunningBalanceMinimumSize, EveryControlShownLiesInsideTheWindow)
{
    OnScreensOf96And144Dpi(QSize(1280, 1024), [](ScreenMetrics screen) {
        RunningFixture f(CashSales(60), PointLocale(), false, screen);
        f.Choose(QStringLiteral("Cash"));
        EXPECT_EQ(ControlsCutAtMinimum(f.w()), std::vector<std::string>{});
    });
}
