/*
 * Checks the two exits. ProcessExit ends the process at once with the given code and skips atexit
 * handlers, while RecordingExit only counts requests and keeps the last code.
 */
#include "platform/ProgramExit.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(ProgramExitDeathTest, EndNowLeavesWithTheCodeAndRunsNoExitHandlers)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // An exit handler that ran would change the exit code.
            std::atexit([] { std::_Exit(9); });
            ProcessExit().EndNow(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ProgramExit, RecordingExitOnlyCountsRequests)
{
    RecordingExit exit;
    exit.EndNow(2);
    // Called with no code, EndNow records 0 as the last code.
    exit.EndNow();
    EXPECT_EQ(exit.requests, 2);
    EXPECT_EQ(exit.lastCode, 0);
}
