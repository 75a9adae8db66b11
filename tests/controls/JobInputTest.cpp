#include "platform/JobInput.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/WindowSystemInput.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ClosingWindow : public QWidget {
public:
    bool closed = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        event->accept();
    }
};

struct JobInputTest : ::testing::Test {
    ClosingWindow window;
    void SetUp() override
    {
        window.resize(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

// Closing is not input the job drops: the window closes, but only once the job has returned.
TEST_F(JobInputTest, ACloseRequestedDuringAJobIsCarriedOutAfterIt)
{
    bool closedDuringJob = true;
    RunInEventLoop([&] {
        {
            ProgressCounters counters;
            WaitScreen screen(&window, counters, 10, GreyShadeTable{});
            screen.show();
            StepProgress(screen);
            WindowSystemInput::QueueClose(&window);
            StepProgress(screen);
        }
        closedDuringJob = window.closed;
    });
    EXPECT_FALSE(closedDuringJob);
    QTest::qWait(20);
    EXPECT_TRUE(window.closed);
    EXPECT_FALSE(window.isVisible());
}

// Keys count as clicks do: typed while a job runs, they are gone once it ends.
TEST_F(JobInputTest, KeysTypedWhileAJobRunsAreDroppedAndTheNextOnesCount)
{
    auto* box = new QLineEdit(&window);
    box->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    RunJobWithProgress(&window, [&] { WindowSystemInput::QueueKey(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); });
    EXPECT_EQ(box->text(), QString());
    WindowSystemInput::QueueKey(box, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QTest::qWait(20);
    EXPECT_EQ(box->text(), QStringLiteral("b"));
}

// A prompt the job shows (a password, an error) takes the user's keys as usual.
TEST_F(JobInputTest, APromptTheJobShowsTakesItsInput)
{
    QString typed;
    RunJobWithProgress(&window, [&] {
        QDialog prompt(&window);
        auto* box = new QLineEdit(&prompt);
        QTimer::singleShot(0, &prompt, [&] {
            QTest::keyClicks(box, QStringLiteral("pw"));
            prompt.accept();
        });
        prompt.exec();
        typed = box->text();
    });
    EXPECT_EQ(typed, QStringLiteral("pw"));
}

}  // namespace
