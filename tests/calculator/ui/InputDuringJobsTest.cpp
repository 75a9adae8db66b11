#include "TapeTyping.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/SuperButton.h"
#include "controls/WaitScreen.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/WindowSystemInput.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CalculatorInputDuringJobsTest : public ::testing::Test {
protected:
    CalculatorInputDuringJobsTest()
        : window(CalculatorServices{vars, clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15),
                                    QStringLiteral("1,000.10"), PointLocale(), QString(), {}, {}, {}}) {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Runs `command` from the event loop as a menu runs it; the first time the event loop gets a
    // turn while a progress window shows, a click on the keypad's 7 and a typed 5 are queued as
    // the window system queues a user's input. Whether a progress window showed is returned.
    bool RunWithInputDuringItsJob(QAction* command) {
        bool queued = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (queued) return;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (qobject_cast<WaitScreen*>(top) && top->isVisible()) {
                    WindowSystemInput::QueueClick(window.CalC_Button(7));
                    WindowSystemInput::QueueKey(window.CalAmount(0), Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
                    queued = true;
                }
            }
        });
        watch.start();
        RunInEventLoop([&] { command->trigger(); });
        watch.stop();
        return queued;
    }

    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
    Rolling_Caculator window;
};

TEST_F(CalculatorInputDuringJobsTest, AKeypadClickMadeWhileAJobRunsIsDroppedAndTheNextOneCounts) {
    SuperButton* seven = window.CalC_Button(7);
    RunJobWithProgress(&window, [&] { WindowSystemInput::QueueClick(seven); });
    EXPECT_EQ(window.CalAmount(0)->text(), QString());
    WindowSystemInput::QueueClick(seven);
    WindowSystemInput::Deliver();
    EXPECT_EQ(window.CalAmount(0)->text(), QStringLiteral("7"));
}

// Paste Numbers, Sort Numbers and the Mean and Mode totals run over the whole tape: each shows
// its progress window, what the user clicks and types meanwhile is not carried out afterwards,
// and the next click counts.
TEST_F(CalculatorInputDuringJobsTest, TapeJobsDropTheInputMadeWhileTheyRun) {
    clipboard.SetText(QStringLiteral("3\r\n1\r\n2"));
    const struct {
        const char* name;
        QAction* command;
        const char* firstRow;
        const char* total;
    } jobs[] = {
        {"Paste Numbers", window.P_m(), "3", "6"},
        {"Sort Numbers", window.SortNm(), "1", "6"},
        {"Mean", window.CalcFuntions(2), "1", "Mean : 2"},
        {"Mode", window.CalcFuntions(3), "1", "Mode : 1"},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        EXPECT_TRUE(RunWithInputDuringItsJob(job.command));
        EXPECT_EQ(window.CalAmount(0)->text(), QString::fromLatin1(job.firstRow));
        EXPECT_EQ(window.TotalAmount()->text(), QString::fromLatin1(job.total));
    }
    window.CalcFuntions(0)->trigger();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WindowSystemInput::QueueClick(window.CalAmount(3));
    WindowSystemInput::Deliver();
    WindowSystemInput::QueueClick(window.CalC_Button(7));
    WindowSystemInput::Deliver();
    EXPECT_EQ(window.CalAmount(3)->text(), QStringLiteral("7"));
    EXPECT_EQ(window.TotalAmount()->text(), QStringLiteral("13"));
}

}  // namespace
