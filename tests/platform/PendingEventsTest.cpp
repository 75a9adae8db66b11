#include "platform/PendingEvents.h"
#include "tests/support/RunInEventLoop.h"

#include <QApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Whether work queued just before Process() ran during it.
bool QueuedWorkRunsDuringProcess()
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    PendingEvents::Process();
    const bool during = ran;
    QCoreApplication::sendPostedEvents();  // nothing is left behind for the next test
    return during;
}

// A widget whose resize handler starts a job, as a scroll bar that lays itself out would.
class ResizeRunsJob : public QWidget {
public:
    std::function<void()> job;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (job)
            job();
    }
};

TEST(PendingEventsTest, AJobInTheEventLoopLetsQueuedWorkRun)
{
    bool ran = false;
    RunInEventLoop([&] { ran = QueuedWorkRunsDuringProcess(); });
    EXPECT_TRUE(ran);
}

TEST(PendingEventsTest, NothingRunsBeforeTheEventLoop)
{
    // Start-up and a file named on the command line: windows are still being built.
    EXPECT_FALSE(PendingEvents::MayProcess());
    EXPECT_FALSE(QueuedWorkRunsDuringProcess());
}

TEST(PendingEventsTest, NothingRunsUnderAHold)
{
    bool ran = true;
    RunInEventLoop([&] {
        const PendingEvents::Hold hold;
        ran = QueuedWorkRunsDuringProcess();
    });
    EXPECT_FALSE(ran);
    RunInEventLoop([&] { ran = QueuedWorkRunsDuringProcess(); });
    EXPECT_TRUE(ran);  // the hold ended with its scope
}

TEST(PendingEventsTest, NothingRunsWhileAWindowUpkeepEventIsDelivered)
{
    ResizeRunsJob widget;
    bool ran = true;
    widget.job = [&] { ran = QueuedWorkRunsDuringProcess(); };
    RunInEventLoop([&] {
        QResizeEvent resize(QSize(50, 50), QSize(10, 10));
        QApplication::sendEvent(&widget, &resize);
    });
    EXPECT_FALSE(ran);
}

TEST(PendingEventsTest, AJobIsNotEnteredAgainFromItsOwnPump)
{
    int depth = 0;
    int deepest = 0;
    std::function<void()> step = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        QTimer::singleShot(0, step);  // a second step already waiting when the pump runs
        PendingEvents::Process();
        --depth;
    };
    RunInEventLoop([&] {
        step();
        EXPECT_TRUE(PendingEvents::MayProcess());
    });
    EXPECT_EQ(deepest, 2);  // the queued step ran once inside the pump, and did not pump again
    QCoreApplication::removePostedEvents(nullptr);
}

}  // namespace
