#include "accounting/ui/HelpPlacement.h"
#include "accounting/ui/JournalNavigation.h"
#include <gtest/gtest.h>

namespace {
using namespace JournalNavigation;

TEST(JournalNavigation, ScrollBarKeys)
{
    struct Case { int key; int value; int lastRow; int lastLine; std::optional<int> target; };
    const Case cases[] = {
        {KeyPageDown, 0, 25, 40, 11},
        {KeyPageUp, 30, 25, 40, 17},
        {KeyPageDown, 5, 20, 40, 14},
        {KeyPageUp, 5, 20, 40, -6},   // the scroll bar clamps to 0
        {KeyEnd, 3, 20, 40, 38},
        {KeyEnd, 0, 20, 1, -1},
        {KeyHome, 33, 20, 40, 0},
        {KeyUp, 7, 20, 40, 6},
        {KeyDown, 7, 20, 40, 8},
        {65, 7, 20, 40, std::nullopt},
        {37, 7, 20, 40, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollKeyTarget(c.key, c.value, c.lastRow, c.lastLine), c.target) << c.key << " " << c.value;
}

TEST(JournalNavigation, WindowKeysAndPageImages)
{
    EXPECT_EQ(WindowKeyTarget(KeyUp, 4), 3);
    EXPECT_EQ(WindowKeyTarget(KeyDown, 4), 5);
    EXPECT_EQ(WindowKeyTarget(KeyPageDown, 4), std::nullopt);
    EXPECT_EQ(PageImageTarget(1, 4, 20), 24);
    EXPECT_EQ(PageImageTarget(0, 4, 20), -16);
}

TEST(HelpPlacement, OpensBesideThePointerAndFlipsAtTheEdges)
{
    // 800 x 600 screen at 15 twips per pixel; a pop-up of 3000 x 1500 twips.
    struct Case { int x, y; int left, top; };
    const Case cases[] = {
        {100, 100, 116 * 15, 120 * 15},       // right of and below the pointer
        {700, 100, 695 * 15 - 3000, 120 * 15}, // near the right edge: opens to the left
        {100, 560, 116 * 15, 555 * 15 - 1500}, // near the bottom: opens above
        {700, 560, 695 * 15 - 3000, 555 * 15 - 1500},
        {584, 480, 600 * 15, 500 * 15},       // exactly fits: 3000 + 600*15 = 12000
        {585, 481, 580 * 15 - 3000, 476 * 15 - 1500},  // one pixel more: flips both ways
    };
    for (const Case& c : cases) {
        HelpPlacementInput in{QPoint(c.x, c.y), QSize(3000, 1500), QSize(12000, 9000), 15};
        EXPECT_EQ(HelpPopupPosition(in), QPoint(c.left, c.top)) << c.x << "," << c.y;
    }
}

}  // namespace
