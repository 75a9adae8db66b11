/*
 * Tests the vertical scroll bar in two layers. The first is the pure VerticalScrollMath functions:
 * PlaceThumb maps a value to a thumb top, and AutoRepeat and Drag turn a Scroll state plus a
 * pointer row into a new value and top. The second is the widget, which clamps m_Value, places its
 * thumb through the same math, runs a repeat timer for arrow and track presses, and grabs the
 * thumb for drags, raising Change at each step and at release. On a 200-row bar the thumb top
 * moves from ArrowRows, 22, to the foot, height − 42 = 158, a travel of 136 rows.
 */
#include "controls/QelVerticalScroll.h"

#include "ControlTestSupport.h"
#include "tests/support/TrackClicks.h"

#include <QFocusEvent>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace qel_vertical_scroll_test {

namespace {

using namespace VerticalScrollMath;

TEST(VerticalScrollMath, ThumbPlacementOnA200RowBar)
{
    struct Case {
        int value;
        int top;
    };
    // 22 + (value / 100) x 136, whole; the ends alone at 22 and 158.
    const Case cases[] = {{0, 22},  {1, 23},   {50, 90},  {51, 91},  // 69.36 -> 69
                          {99, 157}, {100, 158}, {-40, 22}, {150, 158}};
    // The top is the value's share of the range times 136, rounded: 99 gives 134.64, so 22 + 135 =
    // 157.
    for (const Case& c : cases)
        EXPECT_EQ(PlaceThumb(c.value, 0, 100, 200, 20, 40), c.top) << c.value;
    // With min equal to max there is no share, so the top comes from the last argument, 500, held
    // to the foot 158.
    EXPECT_EQ(PlaceThumb(5, 7, 7, 200, 20, 500), 158) << "an empty range keeps the old top, limited";
    // The share (7 − 10) / (5 − 10) = 0.6 gives 22 + 81.6, which rounds to 104.
    EXPECT_EQ(PlaceThumb(7, 10, 5, 200, 20, 40), 104) << "a maximum below the minimum still places";
}

// Wherever the thumb stands, the value is known from it at the ends: the thumb reaches the foot
// of the track with the last value and only then, and leaves the top with the first step.
TEST(VerticalScrollMath, TheThumbIsAtAnEndOfTheTrackExactlyWhenTheValueIs)
{
    // Heights 64 and 65 leave no travel or one row of it, so the end checks below are skipped for
    // them; 66 leaves the least travel that still takes them.
    for (const int height : {64, 65, 66, 90, 150, 200, 600})
        for (const int32_t valueMax : {1, 2, 3, 40, 137, 1995, 2000, 1000000}) {
            SCOPED_TRACE(testing::Message() << height << " rows, 0.." << valueMax);
            const int foot = height - 42;
            // A stride keeps each case near 5000 steps: 0..1000000 goes by 200.
            const int32_t stride = std::max<int32_t>(1, valueMax / 5000);
            int previous = ArrowRows;
            // The value is held at valueMax for one pass, so the last value is always placed, and
            // it then steps past valueMax to end the loop.
            for (int64_t value = 0; value <= valueMax; value = value < valueMax ? std::min<int64_t>(value + stride, valueMax) : value + 1) {
                const int top = PlaceThumb(value, 0, valueMax, height, 20, 0);
                ASSERT_GE(top, previous) << value;
                previous = top;
                if (foot - ArrowRows < 2)
                    continue;
                ASSERT_EQ(top == ArrowRows, value == 0) << value;
                ASSERT_EQ(top == foot, value == valueMax) << value;
            }
            // Once the loop ends, previous is the top for valueMax, which must be the foot.
            EXPECT_EQ(previous, std::max(foot, ArrowRows));
        }
}

TEST(VerticalScrollMath, AutoRepeatStepsByTheRuleThePressPointHits)
{
    // The other fields keep their defaults, which the cases show to be a range of 0..100, an arrow
    // step of 1 and a track step of 5; thumbTop 90 is where PlaceThumb puts 50.
    Scroll s;
    s.scaleHeight = 200;
    s.value = 50;
    s.thumbTop = 90;
    struct Case {
        int pressY;
        bool idle;
        int value;
        int top;
    };
    const Case cases[] = {
        {10, false, 49, 89},    // up arrow: 22 + 0.49 x 136 = 88.64
        {21, false, 49, 89},    // the rows between the arrow and the track's start
        {195, false, 51, 91},   // down arrow
        {180, false, 51, 91},   // its first row, SH - 20
        {150, false, 55, 97},   // track below: + large
        {179, false, 55, 97},   // the last row of the track
        {112, false, 55, 97},   // the first row under the thumb's picture
        {30, false, 45, 83},    // track above, far: - large
        {22, false, 45, 83},    // the track's first row
        {90, true, 50, 90},     // the thumb's first row
        {111, true, 50, 90},    // its last: top + height + 1
    };
    // For each press row, both the new value and the top placed for it are checked, along with
    // whether the press falls on the thumb and does nothing.
    for (const Case& c : cases) {
        const RepeatStep step = AutoRepeat(s, c.pressY);
        EXPECT_EQ(step.idle, c.idle) << c.pressY;
        EXPECT_EQ(step.value, c.value) << c.pressY;
        EXPECT_EQ(step.thumbTop, c.top) << c.pressY;
    }
    // Above the thumb but within ThumbHeight + 6 rows: a step proportional to the distance.
    s.thumbTop = 100;
    const RepeatStep near = AutoRepeat(s, 80);  // 50 - 20 / 200 x 100 = 40
    EXPECT_EQ(near.value, 40);
    // In a range of 0..10, a one-row distance over 200 rows is a step of 0.05, which is rounded up
    // to a whole step.
    s.valueMax = 10;
    s.value = 5;
    EXPECT_EQ(AutoRepeat(s, 99).value, 4) << "a step of less than one row still moves one";
    // With a height of zero, the proportional step's formula has a zero divisor; the call must
    // still return.
    s.scaleHeight = 0;
    s.thumbTop = 100;
    EXPECT_NO_THROW(AutoRepeat(s, 80));
}

TEST(VerticalScrollMath, DragFollowsThePointerAndJumpsToTheEnds)
{
    Scroll s;
    s.scaleHeight = 200;
    struct Case {
        double y;
        int top;
        int value;
    };
    // The pointer row less 35 is the thumb's distance into the track, so 100 gives 65 rows. The
    // value is 65 / 136 of the range, rounded to 48, and the top is placed for that value: 22 +
    // 65.28 gives 87.
    const Case cases[] = {
        {100, 87, 48},   // 65 / 136 x 100 = 47.8, whose place is 87
        {20, 22, 0},     // above the track
        {195, 158, 100}, // the lowest position gives the maximum
        {170, 157, 99},  // 135 / 136 x 100 = 99.3
        {171, 158, 100}, // the foot
        {36, 23, 1},     // 1 / 136 x 100 = 0.7
    };
    for (const Case& c : cases) {
        const ThumbDrag step = Drag(s, c.y);
        EXPECT_EQ(step.position, c.top) << c.y;
        EXPECT_EQ(step.value, c.value) << c.y;
    }
    // At 32 rows the foot is above ArrowRows, so a drag leaves the value as it was.
    s.scaleHeight = 32;  // no room to move
    s.value = 7;
    EXPECT_EQ(Drag(s, 25).value, 7);
}

struct VerticalBar : ::testing::Test {
    QWidget window;
    // The bar is a child of window, which deletes it; the tests use it through this reference. Its
    // defaults give a range of 0..100.
    QelVerticalScroll& bar = *new QelVerticalScroll(&window);
    int changes = 0;
    void SetUp() override
    {
        bar.resize(20, 200);
        window.show();
        QObject::connect(&bar, &QelVerticalScroll::Change, [this] { ++changes; });
    }
    // Grabs a fresh image on each call, so it shows the bar as last painted.
    QRgb At(int x, int y) { return Grab(bar).pixel(x, y); }
};

TEST_F(VerticalBar, SettingTheValueLimitsItAndRaisesChangeEveryTime)
{
    bar.SetValue(150);
    EXPECT_EQ(bar.m_Value, 100);
    EXPECT_EQ(bar.ThumbTop(), 158);
    // Setting the value it already holds still raises Change.
    bar.SetValue(100);
    EXPECT_EQ(changes, 2);
    bar.SetValue(-5);
    EXPECT_EQ(bar.m_Value, 0);
    EXPECT_EQ(bar.ThumbTop(), 22);
}

TEST_F(VerticalBar, DownArrowStepsAndPlacesTheThumbAsSettingTheValueDoes)
{
    bar.SetValue(50);
    changes = 0;
    // Row 195 is in the down arrow; the press only starts the timer.
    Press(bar, QPointF(10, 195));
    EXPECT_TRUE(bar.TimerRunning());
    EXPECT_EQ(changes, 0) << "the first step waits for the first tick";
    bar.TimerTick();
    EXPECT_EQ(bar.m_Value, 51);
    EXPECT_EQ(bar.ThumbTop(), 91);
    EXPECT_EQ(changes, 1);
    bar.SetValue(51);
    EXPECT_EQ(bar.ThumbTop(), 91);
}

TEST_F(VerticalBar, ANewRangePlacesTheThumbForTheValue)
{
    bar.SetValue(50);
    // 50 of 200 is a quarter of the range; once the maximum is 50, the same value sits at the
    // foot.
    bar.SetValueMax(200);
    EXPECT_EQ(bar.ThumbTop(), 56);  // 22 + 0.25 x 136
    bar.SetValueMax(50);
    EXPECT_EQ(bar.ThumbTop(), 158);
}

TEST_F(VerticalBar, TrackPressBelowPagesUntilThePointerIsReachedThenIdles)
{
    // A press at row 100 lands in the track below the thumb, which stands at 22 for value 0; each
    // tick adds the large step of 5.
    Press(bar, QPointF(10, 100));
    for (int tick = 0; tick < 20; ++tick)
        bar.TimerTick();
    // 5, 10, ... 45: the thumb at 83 then covers the pointer and the ticks do nothing.
    EXPECT_EQ(bar.m_Value, 45);
    EXPECT_EQ(bar.ThumbTop(), 83);
    // One Change for each of the nine steps, 5 through 45.
    EXPECT_EQ(changes, 9);
    EXPECT_TRUE(bar.TimerRunning());
    Release(bar, QPointF(10, 100));
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_EQ(changes, 10) << "the release raises Change too";
    // Row 100 at column 1 is the track's left edge, black after the release and a different colour
    // once focus leaves.
    EXPECT_EQ(At(1, 100), qRgb(0, 0, 0)) << "the track is framed in black after a release";
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&bar, &focusOut);
    EXPECT_NE(At(1, 100), qRgb(0, 0, 0));
}

TEST_F(VerticalBar, ALargeStepThatPassesThePointerStopsTheTimer)
{
    bar.SetValueLargeChange(20);
    // Row 45 is just below the thumb's rows 22..43. One tick moves it to value 20, top 22 + 27.2 =
    // 49, which is past the pointer.
    Press(bar, QPointF(10, 45));
    bar.TimerTick();
    EXPECT_EQ(bar.m_Value, 20);
    EXPECT_EQ(bar.ThumbTop(), 49);
    EXPECT_FALSE(bar.TimerRunning());
}

TEST_F(VerticalBar, ThumbPressAndReleaseKeepsTheValueButRaisesOneChange)
{
    bar.SetValue(30);
    changes = 0;
    const int top = bar.ThumbTop();
    // A press inside the thumb grabs it instead of starting the timer.
    Press(bar, QPointF(10, top + 5));
    EXPECT_TRUE(bar.ThumbGrabbed());
    EXPECT_FALSE(bar.TimerRunning());
    Release(bar, QPointF(10, top + 5));
    EXPECT_EQ(bar.m_Value, 30);
    EXPECT_EQ(changes, 1);
}

TEST_F(VerticalBar, DraggingTheThumbRaisesChangePerStep)
{
    // With the value at 0, row 30 is on the thumb at 22, so the press grabs it.
    Press(bar, QPointF(10, 30));
    ASSERT_TRUE(bar.ThumbGrabbed());
    Move(bar, QPointF(10, 100), Qt::LeftButton);
    EXPECT_EQ(bar.m_Value, 48);
    EXPECT_EQ(bar.ThumbTop(), 87);
    Move(bar, QPointF(10, 100), Qt::LeftButton);  // same row: nothing
    // Row 199 is past the foot, so the value is held at the maximum.
    Move(bar, QPointF(10, 199), Qt::LeftButton);
    EXPECT_EQ(bar.m_Value, 100);
    EXPECT_EQ(changes, 2);
    Release(bar, QPointF(10, 199));
    EXPECT_EQ(changes, 3);
    Move(bar, QPointF(10, 120));  // no button held: drag mode ends
    EXPECT_FALSE(bar.ThumbGrabbed());
    EXPECT_EQ(changes, 3);
}

TEST_F(VerticalBar, AnEmptyRangeDrawsNoThumbAndIgnoresPresses)
{
    // With min and max both 0 the range is empty: the thumb is not drawn and presses start
    // nothing.
    bar.SetValueMax(0);
    EXPECT_NE(At(10, 10), At(10, 100)) << "arrows are still drawn";
    Press(bar, QPointF(10, 195));
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_FALSE(bar.ThumbGrabbed());
    // No thumb: the rows where it stood show the track.
    EXPECT_EQ(At(10, 30), At(10, 130));
}

TEST_F(VerticalBar, WhiteBackColourGivesTheDocumentedShades)
{
    // Entries of the shade table made from the white back colour; the pixels below check where
    // four of them land on the track.
    EXPECT_EQ(bar.Shades()[11], Grey(140));
    EXPECT_EQ(bar.Shades()[14], Grey(178));
    EXPECT_EQ(bar.Shades()[16], Grey(204));
    EXPECT_EQ(bar.Shades()[20], Grey(255));
    bar.SetValueMax(0);
    EXPECT_EQ(At(0, 100), Grey(140));
    EXPECT_EQ(At(1, 100), Grey(204));
    EXPECT_EQ(At(4, 100), Grey(178));  // checker dot on an even row and column
    EXPECT_EQ(At(5, 100), Grey(255));
    EXPECT_EQ(At(5, 101), Grey(178));
    EXPECT_FALSE(bar.mask().contains(QPoint(0, 0))) << "the arrow's rounded corner is outside the shape";
    EXPECT_FALSE(bar.mask().contains(QPoint(0, 199)));
    EXPECT_TRUE(bar.mask().contains(QPoint(10, 100)));
}

TEST(VerticalBarTrack, ClicksOnTheTrackReachBothEndsAtEveryHeight)
{
    struct Case {
        int height;
        int32_t valueMax;
        int32_t page;
    };
    // Heights run from 66, which leaves two rows of travel, up to 480, against ranges both smaller
    // and far larger than the travel.
    const Case cases[] = {{66, 40, 5},    {80, 3, 1},       {90, 2000, 5},   {150, 1995, 5},
                          {150, 1995, 7}, {200, 100, 5},    {280, 2000, 18}, {480, 37, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " high, 0.." << c.valueMax << " by " << c.page);
        QWidget window;
        QelVerticalScroll& bar = *new QelVerticalScroll(&window);
        bar.resize(20, c.height);
        bar.SetValueMax(c.valueMax);
        bar.SetValueLargeChange(c.page);
        window.show();
        ASSERT_EQ(bar.ThumbTop(), ArrowRows);
        // Clicks the track under the thumb for as long as any of it shows; each click must advance
        // until the value reaches the maximum.
        ClickTrackWhileAny(bar, TrackBelowThumb);
        EXPECT_EQ(bar.Value(), c.valueMax) << "no track is left below the thumb short of the end";
        EXPECT_EQ(bar.ThumbTop(), c.height - 42);
        ClickTrackWhileAny(bar, TrackAboveThumb);
        EXPECT_EQ(bar.Value(), 0) << "no track is left above the thumb short of the start";
        EXPECT_EQ(bar.ThumbTop(), ArrowRows);
    }
}

TEST(VerticalBarBadInput, ZeroSizeAndInvertedRangeNeverFail)
{
    QelVerticalScroll bar;
    bar.resize(0, 0);
    bar.show();
    // With an inverted range, 7 is held to the maximum, 5. Each mouse call and the timer tick on
    // this zero-sized bar must return without failing.
    bar.SetValueMin(10);
    bar.SetValueMax(5);
    bar.SetValue(7);
    EXPECT_EQ(bar.m_Value, 5);
    Press(bar, QPointF(0, 0));
    bar.TimerTick();
    Move(bar, QPointF(0, 0), Qt::LeftButton);
    Release(bar, QPointF(0, 0));
    // A 32-row bar with an empty range leaves no room for a thumb; the press and the refresh must
    // still run.
    bar.resize(20, 32);
    bar.SetValueMin(0);
    bar.SetValueMax(0);
    bar.SetValue(3);
    Press(bar, QPointF(10, 12));
    bar.Refresh();
    SUCCEED();
}

}  // namespace

}  // namespace qel_vertical_scroll_test
