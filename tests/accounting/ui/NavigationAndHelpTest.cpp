#include "accounting/ui/HelpPlacement.h"
#include "accounting/ui/JournalNavigation.h"
#include "accounting/ui/PageTrail.h"
#include <gtest/gtest.h>

namespace navigation_and_help_test {

namespace {
using namespace JournalNavigation;

// Pages of eight rows throughout, and pages whose first ten lines are so tall that only two
// of them fit on a page.
int EightRows(int) { return 8; }
int TallTop(int top) { return top < 10 ? 2 : 10; }
int TwoRows(int) { return 2; }

TEST(JournalNavigation, ScrollBarKeys)
{
    struct Case { int key; int value; int (*shown)(int); int lastLine; std::optional<int> target; };
    const Case cases[] = {
        {KeyPageDown, 0, EightRows, 40, 4},
        {KeyPageUp, 30, EightRows, 40, 26},
        {KeyPageUp, 2, EightRows, 40, 0},
        {KeyPageUp, 0, EightRows, 40, -1},  // the scroll bar clamps to 0
        {KeyPageDown, 4, TallTop, 40, 5},
        {KeyPageDown, 12, TallTop, 40, 17},
        // Page 9 shows lines 9 and 10 only: a step up from 12 stops at line 10's page.
        {KeyPageUp, 12, TallTop, 40, 10},
        {KeyPageUp, 10, TallTop, 40, 9},
        {KeyEnd, 3, EightRows, 40, 38},
        {KeyEnd, 0, EightRows, 1, -1},
        {KeyEnd, 3, TwoRows, 40, 39},  // a page of two rows shows the last line from 39 on
        {KeyHome, 33, EightRows, 40, 0},
        {KeyUp, 7, EightRows, 40, 6},
        {KeyDown, 7, EightRows, 40, 8},
        {65, 7, EightRows, 40, std::nullopt},
        {37, 7, EightRows, 40, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollKeyTarget(c.key, c.value, c.shown, c.lastLine), c.target) << c.key << " " << c.value;
}

TEST(JournalNavigation, WindowKeysAndPageImages)
{
    EXPECT_EQ(WindowKeyTarget(KeyUp, 4), 3);
    EXPECT_EQ(WindowKeyTarget(KeyDown, 4), 5);
    EXPECT_EQ(WindowKeyTarget(KeyPageDown, 4), std::nullopt);
    EXPECT_EQ(PageImageTarget(1, 4, EightRows), 12);
    EXPECT_EQ(PageImageTarget(0, 12, EightRows), 4);
    EXPECT_EQ(PageImageTarget(0, 3, EightRows), 0);
    EXPECT_EQ(PageImageTarget(1, 8, TallTop), 10);
    EXPECT_EQ(PageImageTarget(0, 20, TallTop), 10);
    EXPECT_EQ(PageImageTarget(0, 10, TallTop), 8);
}

// A line brought back into view moves the page no further than it must: a line shown keeps
// the page, a line above comes onto the first row, a line below onto the last row that can
// show it.
TEST(JournalNavigation, TheNearestPageThatShowsALine)
{
    struct Case { int line; int value; int (*shown)(int); int top; };
    const Case cases[] = {
        {20, 20, EightRows, 20}, {27, 20, EightRows, 20}, {19, 20, EightRows, 19}, {0, 30, EightRows, 0},
        {28, 20, EightRows, 21}, {60, 20, EightRows, 53},
        // From 10 on a page shows ten lines, below two: line 9 is the last of page 8.
        {9, 0, TallTop, 8},    {15, 0, TallTop, 10},   {25, 3, TallTop, 16},
    };
    for (const Case& c : cases) {
        const int top = TopShowing(c.line, c.value, c.shown);
        EXPECT_EQ(top, c.top) << "line " << c.line << " from " << c.value;
        EXPECT_LE(top, c.line);
        EXPECT_GT(top + c.shown(top), c.line);
    }
}

// Paging back the other way returns to where the last page step came from, while nothing else
// moved the page and no line in between would go unshown.
TEST(PageTrail, PagingBackReturnsWhereTheStepCameFrom)
{
    using Size = PageTrail::Size;
    struct Case {
        const char* what;
        int (*shown)(int);
        Size backSize;
        bool backDown;
        int at;
        std::optional<int> back;
    };
    const Case cases[] = {
        {"up after down", EightRows, Size::Key, false, 14, 10},
        {"up by an image after a key", EightRows, Size::Image, false, 14, std::nullopt},
        {"down again", EightRows, Size::Key, true, 14, std::nullopt},
        {"up from another place", EightRows, Size::Key, false, 15, std::nullopt},
        {"up where page 10 now shows too few rows", TwoRows, Size::Key, false, 14, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageTrail trail;
        trail.Record(Size::Key, true, 10, 14);
        EXPECT_EQ(trail.Back(c.backSize, c.backDown, c.at, c.shown), c.back);
    }
    // Two steps down, two back up, and the trail is spent.
    PageTrail trail;
    trail.Record(Size::Image, true, 0, 8);
    trail.Record(Size::Image, true, 8, 16);
    ASSERT_EQ(trail.Back(Size::Image, false, 16, EightRows), 8);
    trail.Record(Size::Image, false, 16, 8);
    ASSERT_EQ(trail.Back(Size::Image, false, 8, EightRows), 0);
    trail.Record(Size::Image, false, 8, 0);
    EXPECT_EQ(trail.Back(Size::Image, true, 0, EightRows), std::nullopt);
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

}  // namespace navigation_and_help_test
