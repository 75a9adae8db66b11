// Made as small as it allows, the general-journal window still shows every control whole: it
// could be made one pixel square.
#include "ListingFixture.h"
#include "tests/support/ControlsAtMinimum.h"

TEST(GeneralJournalMinimumSize, EveryControlShownLiesInsideTheWindow)
{
    OnScreensOf96And144Dpi(QSize(1024, 768), [](ScreenMetrics screen) {
        ListingFixture f(CashSales(60));
        f.screen = screen;
        for (const ListingKind kind : {ListingKind::Journal, ListingKind::Unreconciled}) {
            auto w = f.Open(kind);
            EXPECT_EQ(ControlsCutAtMinimum(*w), std::vector<std::string>{});
        }
    });
}
