/*
 * Tests a horizontal scroll bar at two levels. The pure HorizontalScrollMath functions are checked
 * on hand-set Scroll values: thumb width, steps from keys, arrows and track presses, value limits
 * and thumb placement. The RealhScroll widget is then checked by grabbing its pixels and driving
 * it with key and mouse events. The HorizontalBar fixture builds a 200 by 17 bar in a shown window
 * and counts Change signals, so each test reads both the value and how often Change fired. Repeats
 * are driven by calling DragScroll directly as a timer tick. A sweep over widths and ranges clicks
 * the track until the thumb reaches each end, and a last test only shows that degenerate sizes and
 * ranges do not crash.
 */
#include "controls/RealhScroll.h"

#include "ControlTestSupport.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace realh_scroll_test {

namespace {

using namespace HorizontalScrollMath;

TEST(HorizontalScrollMath, ThumbWidthFollowsThePageWithItsLimits)
{
    // Only scaleWidth is set here, so the first check uses the default range and page; later
    // checks change one field at a time on the same Scroll.
    Scroll s;
    s.scaleWidth = 200;
    EXPECT_EQ(ThumbWidthFor(s, true, 0), 5) << "whole(160 / 20 / 2) = 4, raised to 5";
    s.largeChange = 50;
    EXPECT_EQ(ThumbWidthFor(s, true, 0), 40);  // 160 / 2 / 2
    s.scaleWidth = 60;
    s.largeChange = 1000;
    // Once the page exceeds the track the enabled width can go negative, 60 - 100 = -40; the test
    // pins that value rather than any clamp.
    EXPECT_EQ(ThumbWidthFor(s, true, 0), -40) << "wider than the track: SW - 100";
    EXPECT_EQ(ThumbWidthFor(s, false, 0), 21) << "disabled: SW - 39";
    s.largeChange = 0;
    EXPECT_EQ(ThumbWidthFor(s, true, 12), 12) << "no page size keeps the old width";
    // With an empty range (max equal to min) and a nonzero page the result is 5, not the previous
    // width 3, so only a zero page falls back to the old width.
    s.valueMax = s.valueMin;
    s.largeChange = 5;
    EXPECT_EQ(ThumbWidthFor(s, true, 3), 5);
}

TEST(HorizontalScrollMath, StepsByKeyArrowAndTrack)
{
    Scroll s;
    s.scaleWidth = 200;
    s.value = 50;
    s.thumbLeft = 100;
    // Each row gives the key held (NoKey for a pointer press), the press column, and the expected
    // idle flag, new value, timer interval and whether the timer should stop.
    struct Case {
        int16_t key;
        int pressX;
        bool idle;
        int value;
        int interval;
        bool stop;
    };
    // The thumb starts at column 100, so 104 lies on it. Arrow and key steps move by 1 and ask for
    // interval 10, while pages move by 5 and leave the interval at 0.
    const Case cases[] = {
        {NoKey, 104, true, 50, 0, false},       // on the thumb
        {StepRight, 104, false, 51, 10, false}, // a key steps even with the pointer on the thumb
        {StepLeft, 0, false, 49, 10, false},
        {PageRight, 0, false, 55, 0, false},
        {PageLeft, 0, false, 45, 0, false},
        {NoKey, 5, false, 49, 10, false},       // left arrow
        {NoKey, 195, false, 51, 10, false},     // right arrow
        {NoKey, 50, false, 45, 0, false},       // track left, far
        {NoKey, 94, false, 47, 0, false},       // track left, near: 50 - 6 / 200 x 100
        {NoKey, 150, false, 55, 0, false},      // track right
    };
    // Every row's value is measured from 50, so the loop relies on DragScroll reporting through
    // the returned Step rather than changing s.
    for (const Case& c : cases) {
        s.keyScroll = c.key;
        const Step step = DragScroll(s, c.pressX);
        EXPECT_EQ(step.idle, c.idle) << c.key << " at " << c.pressX;
        EXPECT_EQ(step.value, c.value) << c.key << " at " << c.pressX;
        EXPECT_EQ(step.interval, c.interval) << c.key << " at " << c.pressX;
        EXPECT_EQ(step.stopTimer, c.stop) << c.key << " at " << c.pressX;
    }
    // With a page of 40, a track press at 120 (right of the thumb at 100) takes the value from 50
    // straight to 90.
    s.keyScroll = NoKey;
    s.largeChange = 40;
    const Step passed = DragScroll(s, 120);
    EXPECT_EQ(passed.value, 90);
    EXPECT_TRUE(passed.stopTimer) << "a track press right of the thumb stops once passed";
}

TEST(HorizontalScrollMath, SetValueHasNoLowerLimitAndZeroPassesTheUpper)
{
    // LimitSetValue caps at the upper limit but lets anything below through, and 0 is returned
    // even when the upper limit is -5.
    EXPECT_EQ(LimitSetValue(150, 100), 100);
    EXPECT_EQ(LimitSetValue(-10, 100), -10);
    EXPECT_EQ(LimitSetValue(0, -5), 0);
    Scroll s;
    s.scaleWidth = 200;
    s.thumbWidth = 5;
    s.value = -10;
    EXPECT_EQ(PlaceThumb(s), 17) << "below the range: the thumb at the track's start";
    // With an empty range, PlaceThumb is expected to hand back the stored thumbLeft of 40
    // unchanged.
    s.valueMax = s.valueMin = 3;
    s.thumbLeft = 40;
    EXPECT_EQ(PlaceThumb(s), 40);
}

// window is declared before bar so it exists when bar is built with it as parent. Qt parent
// ownership then deletes the bar along with the window, so the reference stays valid for the
// fixture's life.
struct HorizontalBar : ::testing::Test {
    QWidget window;
    RealhScroll& bar = *new RealhScroll(&window);
    int changes = 0;
    void SetUp() override
    {
        bar.resize(200, 17);
        window.show();
        // changes counts every Change signal; tests compare or reset it after each action.
        QObject::connect(&bar, &RealhScroll::Change, [this] { ++changes; });
    }
    // Grab renders the bar to an image so colours can be checked by column and row.
    QRgb At(int x, int y) { return Grab(bar).pixel(x, y); }
};

TEST_F(HorizontalBar, DrawsItsButtonsArrowsAndANarrowThumb)
{
    const int mid = 8;  // whole(17 / 2)
    // At 200 wide with the default range, the thumb is 5 wide and starts at column 17, right after
    // the left button.
    EXPECT_EQ(bar.ThumbWidth(), 5);
    EXPECT_EQ(bar.ThumbLeft(), 17);
    EXPECT_EQ(At(5, mid), Grey(140)) << "the left arrow's tip is shade 11";
    EXPECT_EQ(At(193, mid), qRgb(0, 0, 0)) << "the right arrow's tip is black";
    EXPECT_EQ(At(9, mid - 4), Grey(128)) << "the last arrow column is shade 10";
    EXPECT_EQ(At(8, mid + 3), Grey(140));
    EXPECT_EQ(At(8, mid + 4), Grey(230)) << "a line stops short of its end point: button face below";
    // The thumb is ThumbWidth + 5 = 10 pixels wide, framed in shade 11.
    EXPECT_EQ(At(17, 5), Grey(140));
    // The thumb's right frame column is 17 + 10 - 1 = 26.
    EXPECT_EQ(At(26, 5), Grey(140));
    EXPECT_EQ(At(21, 8), Grey(230)) << "thumb filling, shade 18";
}

TEST_F(HorizontalBar, ADisabledBarsThumbFillsTheTrack)
{
    // 161 matches the disabled rule SW - 39 with SW = 200. Refresh is called before reading, so
    // the test does not rely on SetEnabled recomputing the thumb.
    bar.SetEnabled(false);
    bar.Refresh();
    EXPECT_EQ(bar.ThumbWidth(), 161);
}

TEST_F(HorizontalBar, SettingTheValueBelowTheMinimumKeepsIt)
{
    // The value has no lower limit, so -10 is stored, the thumb sits at the track start 17, and
    // Change fires once.
    bar.SetValue(-10);
    EXPECT_EQ(bar.Value(), -10);
    EXPECT_EQ(bar.ThumbLeft(), 17);
    EXPECT_EQ(changes, 1);
}

TEST_F(HorizontalBar, HeldRightKeyStepsAtOnceThenEveryTickUpToTheMaximum)
{
    // From 97 the press steps at once to 98. Five ticks then reach 100 and stay there, yet changes
    // ends at 6 = 1 + 5, so every tick raises Change even at the maximum.
    bar.SetValue(97);
    changes = 0;
    QTest::keyPress(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.Value(), 98);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(bar.TimerRunning());
    EXPECT_EQ(bar.TimerInterval(), 10);
    for (int tick = 0; tick < 5; ++tick)
        bar.DragScroll();
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_EQ(changes, 6);
    // Releasing the key clears KeyScroll, stops the timer and leaves its interval back at 100.
    QTest::keyRelease(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.KeyScroll(), 0);
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_EQ(bar.TimerInterval(), 100);
}

TEST_F(HorizontalBar, PageKeyWaitsForTheFirstTick)
{
    // PageDown sets KeyScroll to 2 and starts the timer but moves nothing. The first tick then
    // pages by the default 5.
    QTest::keyPress(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.KeyScroll(), 2);
    EXPECT_TRUE(bar.TimerRunning());
    bar.DragScroll();
    EXPECT_EQ(bar.Value(), 5);
}

TEST_F(HorizontalBar, OnlyTheLeftButtonPressesAndDragsRaiseChange)
{
    Press(bar, QPointF(150, 8), Qt::RightButton);
    EXPECT_FALSE(bar.TimerRunning());
    Press(bar, QPointF(150, 8));
    EXPECT_TRUE(bar.TimerRunning());
    // A track press repeats at interval 50, slower than the key repeat of 10.
    EXPECT_EQ(bar.TimerInterval(), 50);
    Release(bar, QPointF(150, 8));
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_EQ(bar.Value(), 5) << "a click let go before the first repeat steps once";
    EXPECT_EQ(changes, 1);

    // A press 2 columns into the thumb grabs it instead of paging.
    Press(bar, QPointF(bar.ThumbLeft() + 2, 8));  // on the thumb
    ASSERT_TRUE(bar.ThumbGrabbed());
    Move(bar, QPointF(100, 8), Qt::LeftButton);
    // Left column 100 - 2.5 - 3 = 94.5 -> 94; value 77 / 156 x 100 = 49.4 -> 49, whose place
    // is 17 + 76.44 -> 93.
    EXPECT_EQ(bar.ThumbLeft(), 93);
    EXPECT_EQ(bar.Value(), 49);
    // The drag raised Change once, and releasing a grabbed thumb raises no further Change.
    EXPECT_EQ(changes, 2);
    Release(bar, QPointF(100, 8));
    EXPECT_FALSE(bar.ThumbGrabbed());
    EXPECT_EQ(changes, 2);
}

// The columns of the track right or left of the thumb, where a press pages; none when the
// thumb stands at that end.
std::optional<int> TrackRightOfThumb(const RealhScroll& bar)
{
    // The thumb covers ThumbWidth + 5 columns, so the track right of it starts just past that; the
    // right button takes the last ButtonColumns columns.
    const int first = bar.ThumbLeft() + bar.ThumbWidth() + 5;
    const int last = bar.width() - ButtonColumns;
    // Returns the middle column of that strip, so a press lands clear of both the thumb and the
    // button.
    return first <= last ? std::optional<int>((first + last) / 2) : std::nullopt;
}

std::optional<int> TrackLeftOfThumb(const RealhScroll& bar)
{
    // The strip runs from the end of the left button to the column just before the thumb.
    const int last = bar.ThumbLeft() - 1;
    return ButtonColumns <= last ? std::optional<int>((ButtonColumns + last) / 2) : std::nullopt;
}

// Clicks where `where` says until it finds no track or the value stops moving; gives the clicks.
int ClickTrack(RealhScroll& bar, const std::function<std::optional<int>(const RealhScroll&)>& where)
{
    int clicks = 0;
    // where is asked again after every click because the thumb moves. The break on an unchanged
    // value ends the loop even if a track strip remains that a click cannot shrink.
    for (std::optional<int> x = where(bar); x; x = where(bar)) {
        const int32_t before = bar.Value();
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(*x, bar.height() / 2));
        ++clicks;
        if (bar.Value() == before)
            break;
    }
    return clicks;
}

TEST(HorizontalBarTrack, ClicksOnTheTrackReachBothEndsAtEveryWidth)
{
    struct Case {
        int width;
        int32_t valueMax;
        int32_t page;
    };
    // Each case gives the width, the maximum and the page; the minimum stays at its default 0,
    // which the final check against 0 assumes.
    const Case cases[] = {{70, 40, 5}, {100, 3, 1}, {100, 2000, 5}, {200, 100, 5}, {200, 1995, 18}, {480, 2000, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, 0.." << c.valueMax << " by " << c.page);
        QWidget window;
        // Parented to the loop's window, so each case's bar is deleted when that window goes out
        // of scope.
        RealhScroll& bar = *new RealhScroll(&window);
        bar.SetValueMax(c.valueMax);
        bar.SetValueLargeChange(c.page);
        bar.resize(c.width, 17);
        window.show();
        ASSERT_EQ(bar.ThumbLeft(), ButtonColumns);
        ClickTrack(bar, TrackRightOfThumb);
        EXPECT_EQ(bar.Value(), c.valueMax) << "no track is left right of the thumb short of the end";
        // At the maximum the thumb must stand at the place ThumbFoot gives for this width and
        // thumb width.
        EXPECT_EQ(bar.ThumbLeft(), ThumbFoot(bar.width(), bar.ThumbWidth()));
        ClickTrack(bar, TrackLeftOfThumb);
        EXPECT_EQ(bar.Value(), 0) << "no track is left left of the thumb short of the start";
        EXPECT_EQ(bar.ThumbLeft(), ButtonColumns);
    }
}

TEST(HorizontalBarBadInput, ZeroSizeEmptyRangeAndNoPageNeverFail)
{
    QWidget window;
    RealhScroll& bar = *new RealhScroll(&window);
    // Zero size, zero page and an empty range are set first. Then Refresh, SetValue, a press, a
    // tick, a drag and a key are each called once, and the test passes if none of them crashes.
    bar.resize(0, 0);
    window.show();
    bar.SetValueLargeChange(0);
    bar.SetValueMax(0);
    bar.Refresh();
    bar.SetValue(4);
    Press(bar, QPointF(0, 0));
    bar.DragScroll();
    Move(bar, QPointF(3, 0), Qt::LeftButton);
    QTest::keyPress(&bar, Qt::Key_Left);
    SUCCEED();
}

}  // namespace

}  // namespace realh_scroll_test
