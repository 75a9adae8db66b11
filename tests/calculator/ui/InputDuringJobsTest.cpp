#include "TapeTyping.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/WindowSystemInput.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CalculatorInputDuringJobsTest, AKeypadClickMadeWhileAJobRunsIsDroppedAndTheNextOneCounts)
{
    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
    CalculatorServices services{vars, clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15), QStringLiteral("1,000.10"),
                                PointLocale(), QString(), {}, {}, {}};
    Rolling_Caculator window(std::move(services));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SuperButton* seven = window.CalC_Button(7);
    RunJobWithProgress(&window, [&] { WindowSystemInput::QueueClick(seven); });
    EXPECT_EQ(window.CalAmount(0)->text(), QString());
    WindowSystemInput::QueueClick(seven);
    WindowSystemInput::Deliver();
    EXPECT_EQ(window.CalAmount(0)->text(), QStringLiteral("7"));
}

}  // namespace
