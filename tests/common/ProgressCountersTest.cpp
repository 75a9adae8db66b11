/*
 * Checks the counters a long read steps its progress bar with. Reset derives a step from the last
 * line and clears the bar. Each StepProgress then widens the bar by a hundredth of the given width
 * and moves the next line to report at, until a hundred steps have filled it. PercentText shows
 * how far the bar has filled.
 */
#include "common/ProgressCounters.h"

#include <gtest/gtest.h>

namespace {

// The step is the last line over a hundred, rounded half to even, and never below 1. For example,
// 150 gives 1.5, which becomes 2; 250 gives 2.5, which becomes 2; 350 gives 3.5, which becomes 4.
// Any count under 150, zero included, gives 1.
TEST(ProgressCounters, StepIsLastLineByAHundredRoundedHalfToEven) {
    const struct {
        int lastLine;
        int step;
    } cases[] = {{1, 1}, {0, 1}, {49, 1}, {50, 1}, {150, 2}, {250, 2}, {350, 4}, {1000000, 10000}};
    for (const auto& c : cases) {
        ProgressCounters p;
        p.ProgressWidth = 77;
        p.ProgressNext = 5;
        p.Reset(c.lastLine);
        EXPECT_EQ(p.ProgressStep, c.step) << c.lastLine;
        EXPECT_EQ(p.ProgressWidth, 0);
        EXPECT_EQ(p.ProgressNext, 0);
    }
}

// A thousand lines give a step of 10, and each step adds 30 to a 3000-wide bar. The
// hundred-and-first call returns false and leaves both counters where the hundredth put them.
TEST(ProgressCounters, FillsInHundredStepsThenStops) {
    ProgressCounters p;
    p.Reset(1000);
    for (int i = 1; i <= 100; ++i) {
        ASSERT_TRUE(p.StepProgress(3000));
        EXPECT_EQ(p.ProgressWidth, 30 * i);
        EXPECT_EQ(p.ProgressNext, 10 * i);
        EXPECT_EQ(p.PercentText(3000), QString::number(i) + u'%');
    }
    EXPECT_FALSE(p.StepProgress(3000));
    EXPECT_EQ(p.ProgressWidth, 3000);
    EXPECT_EQ(p.ProgressNext, 1000);
    EXPECT_FALSE(p.StepProgress(0));  // a bar without width never divides by zero
}

// Forty lines give a step of 1, so forty steps reach the last line after only forty of the hundred
// steps.
TEST(ProgressCounters, AFewLinesEndBelowAHundredPercent) {
    ProgressCounters p;
    p.Reset(40);
    for (int line = 0; line <= 40; ++line)
        if (line > p.ProgressNext) p.StepProgress(3000);
    EXPECT_EQ(p.ProgressNext, 40);
    EXPECT_EQ(p.PercentText(3000), QStringLiteral("40%"));
}

}  // namespace
