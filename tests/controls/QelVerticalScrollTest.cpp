#include "controls/QelVerticalScroll.h"

#include "ControlTestSupport.h"

#include <QFocusEvent>
#include <gtest/gtest.h>

namespace {

using namespace VerticalScrollMath;

TEST(VerticalScrollMath, ThumbPlacementOnA200RowBar)
{
    struct Case {
        int value;
        int offset;
        int top;
    };
    // (value / 100) x 157 + offset, whole, kept between 22 and 158.
    const Case cases[] = {{0, 0, 22},  {14, 0, 22},  {15, 0, 24},   {50, 0, 78},  // 78.5 -> 78
                          {100, 0, 157}, {51, 22, 102}, {100, 22, 158}, {-40, 0, 22}};
    for (const Case& c : cases)
        EXPECT_EQ(PlaceThumb(c.value, 0, 100, 200, 20, c.offset, 40), c.top) << c.value << " +" << c.offset;
    EXPECT_EQ(PlaceThumb(5, 7, 7, 200, 20, 0, 500), 158) << "an empty range keeps the old top, limited";
    EXPECT_EQ(PlaceThumb(7, 10, 5, 200, 20, 0, 40), 94) << "a maximum below the minimum still places";
}

TEST(VerticalScrollMath, AutoRepeatStepsByTheRuleThePressPointHits)
{
    Scroll s;
    s.scaleHeight = 200;
    s.value = 50;
    s.thumbTop = 78;
    struct Case {
        int pressY;
        bool idle;
        int value;
        int top;
    };
    const Case cases[] = {
        {10, false, 49, 77},    // up arrow: 0.49 x 157 = 76.93
        {195, false, 51, 102},  // down arrow, offset 22
        {150, false, 55, 108},  // track below: + large, offset 22
        {30, false, 45, 71},    // track above, far: - large
        {80, true, 50, 78},     // within the thumb's zone
        {104, true, 50, 78},    // thumb top + height + 6
        {105, false, 55, 108},  // just below the zone
    };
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
    const Case cases[] = {
        {100, 87, 46},   // 78 / 168 x 100 = 46.43
        {20, 22, 0},     // above the track
        {195, 158, 100}, // the lowest position gives the maximum
        {170, 157, 88},  // 148 / 168 x 100 = 88.1
    };
    for (const Case& c : cases) {
        const ThumbDrag step = Drag(s, c.y);
        EXPECT_EQ(step.position, c.top) << c.y;
        EXPECT_EQ(step.value, c.value) << c.y;
    }
    s.scaleHeight = 32;  // the span the value is scaled by is zero
    s.value = 7;
    EXPECT_EQ(Drag(s, 25).value, 7);
}

struct VerticalBar : ::testing::Test {
    QWidget window;
    QelVerticalScroll& bar = *new QelVerticalScroll(&window);
    int changes = 0;
    void SetUp() override
    {
        bar.resize(20, 200);
        window.show();
        QObject::connect(&bar, &QelVerticalScroll::Change, [this] { ++changes; });
    }
    QRgb At(int x, int y) { return Grab(bar).pixel(x, y); }
};

TEST_F(VerticalBar, SettingTheValueLimitsItAndRaisesChangeEveryTime)
{
    bar.SetValue(150);
    EXPECT_EQ(bar.m_Value, 100);
    EXPECT_EQ(bar.ThumbTop(), 157);
    bar.SetValue(100);
    EXPECT_EQ(changes, 2);
    bar.SetValue(-5);
    EXPECT_EQ(bar.m_Value, 0);
    EXPECT_EQ(bar.ThumbTop(), 22);
}

TEST_F(VerticalBar, DownArrowStepsWithTheAutoRepeatOffset)
{
    bar.SetValue(50);
    changes = 0;
    Press(bar, QPointF(10, 195));
    EXPECT_TRUE(bar.TimerRunning());
    EXPECT_EQ(changes, 0) << "the first step waits for the first tick";
    bar.TimerTick();
    EXPECT_EQ(bar.m_Value, 51);
    EXPECT_EQ(bar.ThumbTop(), 102);
    EXPECT_EQ(changes, 1);
    bar.SetValue(51);
    EXPECT_EQ(bar.ThumbTop(), 80);
}

TEST_F(VerticalBar, TrackPressBelowPagesUntilThePointerIsReachedThenIdles)
{
    Press(bar, QPointF(10, 100));
    for (int tick = 0; tick < 20; ++tick)
        bar.TimerTick();
    // 5, 10, ... 35: the thumb at 77 then reaches within 26 rows of the pointer and the
    // ticks do nothing.
    EXPECT_EQ(bar.m_Value, 35);
    EXPECT_EQ(changes, 7);
    EXPECT_TRUE(bar.TimerRunning());
    Release(bar, QPointF(10, 100));
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_EQ(changes, 8) << "the release raises Change too";
    EXPECT_EQ(At(1, 100), qRgb(0, 0, 0)) << "the track is framed in black after a release";
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&bar, &focusOut);
    EXPECT_NE(At(1, 100), qRgb(0, 0, 0));
}

TEST_F(VerticalBar, ALargeStepThatPassesThePointerStopsTheTimer)
{
    bar.SetValueLargeChange(20);
    Press(bar, QPointF(10, 50));
    bar.TimerTick();
    EXPECT_EQ(bar.m_Value, 20);
    EXPECT_EQ(bar.ThumbTop(), 53);
    EXPECT_FALSE(bar.TimerRunning());
}

TEST_F(VerticalBar, ThumbPressAndReleaseKeepsTheValueButRaisesOneChange)
{
    bar.SetValue(30);
    changes = 0;
    const int top = bar.ThumbTop();
    Press(bar, QPointF(10, top + 5));
    EXPECT_TRUE(bar.ThumbGrabbed());
    EXPECT_FALSE(bar.TimerRunning());
    Release(bar, QPointF(10, top + 5));
    EXPECT_EQ(bar.m_Value, 30);
    EXPECT_EQ(changes, 1);
}

TEST_F(VerticalBar, DraggingTheThumbRaisesChangePerStep)
{
    Press(bar, QPointF(10, 30));
    ASSERT_TRUE(bar.ThumbGrabbed());
    Move(bar, QPointF(10, 100), Qt::LeftButton);
    EXPECT_EQ(bar.m_Value, 46);
    EXPECT_EQ(bar.ThumbTop(), 87);
    Move(bar, QPointF(10, 100), Qt::LeftButton);  // same row: nothing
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

TEST(VerticalBarBadInput, ZeroSizeAndInvertedRangeNeverFail)
{
    QelVerticalScroll bar;
    bar.resize(0, 0);
    bar.show();
    bar.SetValueMin(10);
    bar.SetValueMax(5);
    bar.SetValue(7);
    EXPECT_EQ(bar.m_Value, 5);
    Press(bar, QPointF(0, 0));
    bar.TimerTick();
    Move(bar, QPointF(0, 0), Qt::LeftButton);
    Release(bar, QPointF(0, 0));
    bar.resize(20, 32);
    bar.SetValueMin(0);
    bar.SetValueMax(0);
    bar.SetValue(3);
    Press(bar, QPointF(10, 12));
    bar.Refresh();
    SUCCEED();
}

}  // namespace
