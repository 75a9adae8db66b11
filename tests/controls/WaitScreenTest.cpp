/*
 * Exercises the wait screen's progress bar and what surrounds it. Each test builds a WaitScreen
 * over the fixture's ProgressCounters, which the screen and StepProgress share: ProgressStep and
 * ProgressNext decide when a journal line moves the bar, and ProgressWidth shows whether a step
 * moved it. Other tests check that building the window pumps no pending messages while Start and
 * each step do, that the hourglass pointer lasts exactly as long as the screen, that widths in
 * twips follow the screen's twips per pixel, and how the background band is shaded.
 */
#include "controls/WaitScreen.h"
#include "platform/MousePointer.h"

#include "ControlTestSupport.h"
#include "tests/support/RunInEventLoop.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace wait_screen_test {

namespace {

// Counters and shades are fixture members, so every test starts fresh and can read the values the
// screen writes into the counters.
struct ProgressJob : ::testing::Test {
    ProgressCounters counters;
    GreyShadeTable shades = GreyShades();

    // A job over journal lines 0..lastLine that steps whenever the index passes ProgressNext;
    // returns the number of steps that moved the bar.
    int Run(WaitScreen& screen, int32_t lastLine)
    {
        int moves = 0;
        for (int32_t i = 0; i <= lastLine; ++i)
            if (i > counters.ProgressNext) {
                const int32_t before = counters.ProgressWidth;
                StepProgress(screen);
                // Only steps that changed ProgressWidth are counted, so steps taken after the bar
                // is full add nothing.
                moves += counters.ProgressWidth != before;
            }
        return moves;
    }
};

TEST_F(ProgressJob, ALongJobFillsTheBarIn100StepsAndNoMore)
{
    WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 1000, shades, {}, ScreenMetrics(QSize(800, 600), 15));
    // 1000 lines spread over a bar of 100 moves give a step of 10 lines.
    EXPECT_EQ(counters.ProgressStep, 10);
    EXPECT_EQ(Run(screen, 1000), 100);
    EXPECT_EQ(counters.Percent(screen.BarWidthTwips()), 100);
    EXPECT_EQ(screen.Shape2()->width(), screen.Shape1()->width());
    // Once the bar is full, further steps leave ProgressNext where it was, so no later line can
    // move the bar.
    const int32_t next = counters.ProgressNext;
    StepProgress(screen);
    StepProgress(screen);
    EXPECT_EQ(counters.ProgressNext, next);
}

TEST_F(ProgressJob, AShortJobStepsOncePerLineAndEndsBelowFull)
{
    WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 50, shades, {}, ScreenMetrics(QSize(800, 600), 15));
    // 50 lines give a step of 1, so each line moves the bar once and the 50 moves reach half of
    // the 100.
    EXPECT_EQ(counters.ProgressStep, 1);
    EXPECT_EQ(Run(screen, 50), 50);
    EXPECT_EQ(counters.PercentText(screen.BarWidthTwips()), "50%");
    // Shape1 is the track and Shape2 the fill: half of the moves give half the track's width.
    EXPECT_EQ(screen.Shape2()->width(), screen.Shape1()->width() / 2);
}

TEST_F(ProgressJob, ThePercentageReadsWhiteOverTheFillAndBlackOverTheTrack)
{
    WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 50, shades, {}, ScreenMetrics(QSize(800, 600), 15));
    // Text pixels: near black on the light track, near white on the blue fill.
    auto count = [](const QImage& image, int fromX, bool light) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Light means every channel above 200; dark means a grey value under 90.
                n += light ? (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) : qGray(p) < 90;
            }
        return n;
    };
    // Half full, the part of the track right of the fill must show the percentage in dark pixels.
    Run(screen, 50);
    const int filled = screen.Shape2()->width();
    EXPECT_GT(count(Grab(*screen.Shape1()), filled, false), 5) << "black text right of the half-filled bar";
    Run(screen, 100);
    EXPECT_GT(count(Grab(*screen.Shape2()), 0, true), 5) << "white text over the full bar";
    EXPECT_EQ(count(Grab(*screen.Shape1()), screen.Shape2()->width(), false), 0);
}

TEST_F(ProgressJob, EachStepLetsPendingMessagesRun)
{
    WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 1000, shades, {}, ScreenMetrics(QSize(800, 600), 15));
    bool ran = false;
    QObject context;
    // The queued call is posted from inside the loop just before the step; it can have run by the
    // time the lambda returns only if StepProgress itself processed pending events.
    RunInEventLoop([&] {
        QMetaObject::invokeMethod(&context, [&] { ran = true; }, Qt::QueuedConnection);
        StepProgress(screen);
    });
    EXPECT_TRUE(ran);
}

// Made from inside the event loop, the window shows named but runs nothing that waits: a pump
// there could run handlers under whatever is building it. Start() lets it paint.
TEST_F(ProgressJob, MakingTheWindowRunsNoPendingMessagesAndStartingItDoes)
{
    // Starts true so the check fails if the lambda never ran.
    bool ranWhenMade = true;
    bool ranWhenStarted = false;
    bool ran = false;
    QObject context;
    RunInEventLoop([&] {
        QMetaObject::invokeMethod(&context, [&] { ran = true; }, Qt::QueuedConnection);
        // No metrics are passed here, so the constructor's defaults are used.
        WaitScreen screen(nullptr, QStringLiteral("Saving"), counters, 1000, shades);
        ranWhenMade = ran;
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(screen.Label2()->text(), "Saving");
        screen.Start();
        ranWhenStarted = ran;
    });
    EXPECT_FALSE(ranWhenMade);
    EXPECT_TRUE(ranWhenStarted);
}

TEST_F(ProgressJob, LoadingShowsTheHourglassAndUnloadingRestoresThePointer)
{
    {
        // The screen lives only in this block, so its destructor must have put the pointer back by
        // the check that follows the block.
        WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 10, shades);
        EXPECT_EQ(MousePointer::Current(), PointerShape::Hourglass);
        EXPECT_EQ(screen.Label2()->text(), "Processing");
        EXPECT_TRUE(screen.isVisible());
    }
    EXPECT_EQ(MousePointer::Current(), PointerShape::Default);
}

TEST_F(ProgressJob, WidthsKeepTheirPixelsOnOtherScreens)
{
    WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 10, shades, {}, ScreenMetrics(QSize(800, 600), 12));
    // At 12 twips per pixel, 2568 twips are 214 pixels and the label's 2376 twips are 198, the
    // same pixel sizes the window has on other screens.
    EXPECT_EQ(screen.WidthTwips(), 2568);
    EXPECT_EQ(screen.LabelWidthTwips(), 2376);
    EXPECT_EQ(screen.width(), 214);
}

TEST_F(ProgressJob, TheBandDarkensThenLightens)
{
    WaitScreen screen(nullptr, QStringLiteral("Processing"), counters, 10, shades, {}, ScreenMetrics(QSize(800, 600), 15));
    // The whole window is rendered, so single pixels can be compared with the grey of a shade
    // level.
    const QImage image = Grab(screen);
    // Left of the label and the bar; the window is 55 rows high, so the band ends above the border in row 54.
    EXPECT_EQ(image.pixel(2, 1), Grey(shades.Level(1)));
    EXPECT_EQ(image.pixel(2, 30), Grey(shades.Level(30)));
    // Row 31 repeats the level of row 30, and by row 53 the level has come back to 8.
    EXPECT_EQ(image.pixel(2, 31), Grey(shades.Level(30)));
    EXPECT_EQ(image.pixel(2, 53), Grey(shades.Level(8)));
}

}  // namespace

}  // namespace wait_screen_test
