#include "platform/HeldKeys.h"
#include "platform/JobInput.h"
#include "platform/PendingEvents.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/WakeUpCounter.h"
#include "tests/support/WindowSystemInput.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace job_input_test {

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
            WaitScreen screen(&window, QStringLiteral("Sorting"), counters, 10, GreyShadeTable{});
            screen.Start();
            StepProgress(screen);
            WindowSystemInput::QueueClose(&window);
            StepProgress(screen);
        }
        closedDuringJob = window.closed;
    });
    EXPECT_FALSE(closedDuringJob);
    // Carried out at the event loop's next turn, which the test gives it.
    RunInEventLoopUntil([] {}, [&] { return window.closed; });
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
    WindowSystemInput::Deliver();
    EXPECT_EQ(box->text(), QStringLiteral("b"));
}

// A box that counts the presses of keys of their own and the releases it sees.
class KeyCounter : public QWidget {
public:
    int ownPresses = 0;
    int releases = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!HeldKeys::Repeats(*event))
            ++ownPresses;
    }
    void keyReleaseEvent(QKeyEvent*) override { ++releases; }
};

// A key that went down during a job and is still held after it: its repeats, which the window
// system sends as releases and presses stamped alike and mostly unmarked, are no new press;
// only the key's next press of its own counts.
TEST_F(JobInputTest, AKeyHeldFromAJobOnCountsOnlyWhenPressedAgain)
{
    auto* box = new KeyCounter;
    box->setParent(&window);
    box->setFocusPolicy(Qt::StrongFocus);
    box->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QWindow* handle = window.windowHandle();
    const auto queue = [handle](QEvent::Type type, ulong time, bool marked = false) {
        WindowSystemInput::QueueKeyEvent(handle, time, type, Qt::Key_Insert, Qt::NoModifier, {}, marked);
    };
    RunJobWithProgress(&window, [&] { queue(QEvent::KeyPress, WindowSystemInput::NextKeyTime()); });
    for (int repeat = 0; repeat < 4; ++repeat) {
        const ulong time = WindowSystemInput::NextKeyTime();
        queue(QEvent::KeyRelease, time, repeat == 1);
        queue(QEvent::KeyPress, time, repeat == 1);
    }
    queue(QEvent::KeyRelease, WindowSystemInput::NextKeyTime());
    WindowSystemInput::Deliver();
    EXPECT_EQ(box->ownPresses, 0);
    EXPECT_EQ(box->releases, 0);
    WindowSystemInput::QueueKey(box, Qt::Key_Insert);
    WindowSystemInput::Deliver();
    EXPECT_EQ(box->ownPresses, 1);
    EXPECT_EQ(box->releases, 1);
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

namespace {

struct ProgressWindowCheckTest : JobInputTest {
    static inline QStringList reported;
    ProgressWindowCheck::Handler before = nullptr;
    void SetUp() override
    {
        JobInputTest::SetUp();
        reported.clear();
        before = ProgressWindowCheck::SetHandler([](const QString& caption) { reported << caption; });
    }
    void TearDown() override { ProgressWindowCheck::SetHandler(before); }
};

// The job object shows its progress window from its start; a step taken while it is hidden is
// reported (the tests fail on it) and the window comes back.
TEST_F(ProgressWindowCheckTest, AJobSteppingWithItsProgressWindowHiddenIsReported)
{
    ProgressCounters counters;
    WaitScreen screen(&window, QStringLiteral("Sorting"), counters, 10, GreyShadeTable{});
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.Label2()->text(), QStringLiteral("Sorting"));
    StepProgress(screen);
    EXPECT_TRUE(reported.isEmpty());
    screen.hide();
    StepProgress(screen);
    EXPECT_EQ(reported, QStringList{QStringLiteral("Sorting (QWidget)")});
    EXPECT_TRUE(screen.isVisible());
}

// A job that ends where events may not run (under a constructor's or a key's hold) cannot fetch
// the input held back meanwhile at once; it is dropped at the event loop's next turn all the
// same, and the click after it counts.
TEST_F(JobInputTest, InputHeldBackByAJobEndingUnderAHoldIsDroppedAllTheSame)
{
    auto* box = new QLineEdit(&window);
    box->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    RunInEventLoop([&] {
        const PendingEvents::Hold hold;
        ProgressCounters counters;
        WaitScreen screen(&window, QStringLiteral("Sorting"), counters, 10, GreyShadeTable{});
        screen.Start();
        WindowSystemInput::QueueKey(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        StepProgress(screen);
    });
    WindowSystemInput::Deliver();
    EXPECT_EQ(box->text(), QString());
    RunInEventLoopUntil([] {}, [] { return !JobInput::Running(); });
    WindowSystemInput::QueueKey(box, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    WindowSystemInput::Deliver();
    EXPECT_EQ(box->text(), QStringLiteral("b"));
}

// A job reached under a hold (a constructor, a key, a focus change) is queued to the event loop
// and runs once the holder has returned.
TEST(JobStartTest, AJobStartedUnderAHoldRunsOnceTheHolderHasReturned)
{
    QObject context;
    bool ranUnderHold = false;
    bool ran = false;
    RunInEventLoopUntil(
        [&] {
            const PendingEvents::Hold hold;
            PendingEvents::RunUnheld(&context, [&] { ran = true; });
            ranUnderHold = ran;
        },
        [&] { return ran; });
    EXPECT_FALSE(ranUnderHold);
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// Turns of the event loop, as a program idle after a job gives it.
void TurnEventLoop(int turns = 5)
{
    for (int turn = 0; turn < turns; ++turn)
        QCoreApplication::processEvents();
}

struct TypeAheadTest : JobInputTest {
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QPushButton* button = nullptr;
    int clicks = 0;
    void SetUp() override
    {
        JobInputTest::SetUp();
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        second->move(0, 40);
        button = new QPushButton(QStringLiteral("Go"), &window);
        button->move(0, 80);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        for (QWidget* child : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(button)})
            child->show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }
};

void QueueTyping(QWidget* box, const QString& letters)
{
    for (const QChar letter : letters)
        WindowSystemInput::QueueKey(box, QKeySequence(QString(letter))[0].key(), Qt::NoModifier, QString(letter));
}

// A key held from `time` on: pressed, repeated twice (stamped like the release before, the
// second marked), and let go.
void QueueHeld(QWidget* box, int key, const QString& text, ulong time)
{
    using WindowSystemInput::QueueStampedKey;
    QueueStampedKey(box, QEvent::KeyPress, key, time, text);
    QueueStampedKey(box, QEvent::KeyRelease, key, time + 500, text);
    QueueStampedKey(box, QEvent::KeyPress, key, time + 500, text);
    QueueStampedKey(box, QEvent::KeyRelease, key, time + 530, text, true);
    QueueStampedKey(box, QEvent::KeyPress, key, time + 530, text, true);
    QueueStampedKey(box, QEvent::KeyRelease, key, time + 600, text);
}

// A job that leaves what is shown as it was (a save, a print) keeps the keys typed meanwhile and
// types them once it is over, each into the box that has the focus then; a click made meanwhile
// is still dropped. A held letter types what it would have typed; a held Return acts once.
TEST_F(TypeAheadTest, KeysTypedDuringAJobThatKeepsThemAreTypedAfterIt)
{
    int returns = 0;
    QObject::connect(first, &QLineEdit::returnPressed, [&] { ++returns; });
    const struct {
        const char* name;
        std::function<void()> typing;
        QString first;
        QString second;
        int returns = 0;
    } cases[] = {
        {"letters, in their order", [this] { QueueTyping(first, QStringLiteral("[nabc]")); },
         QStringLiteral("[nabc]"), QString()},
        {"a Tab moves the letters after it on",
         [this] {
             QueueTyping(first, QStringLiteral("ab"));
             WindowSystemInput::QueueKey(first, Qt::Key_Tab);
             QueueTyping(first, QStringLiteral("cd"));
         },
         QStringLiteral("ab"), QStringLiteral("cd")},
        {"a held letter's repeats, stamped like the release before them, marked or not",
         [this] {
             QueueHeld(first, Qt::Key_X, QStringLiteral("x"), 5000);
             QueueTyping(first, QStringLiteral("y"));
         },
         QStringLiteral("xxxy"), QString()},
        {"equal letters typed within one tick of the clock",
         [this] { WindowSystemInput::QueueTypedInOneTick(first, QStringLiteral("allo seed")); },
         QStringLiteral("allo seed"), QString()},
        {"a held Return's repeats, stamped like the release before them, marked or not",
         [this] {
             QueueHeld(first, Qt::Key_Return, QStringLiteral("\r"), 6000);
             QueueTyping(first, QStringLiteral("y"));
         },
         QStringLiteral("y"), QString(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        first->clear();
        second->clear();
        first->setFocus();
        clicks = 0;
        returns = 0;
        RunJobWithProgress(
            &window,
            [&] {
                c.typing();
                WindowSystemInput::QueueClick(button);
            },
            KeepingTypeAhead(QStringLiteral("Saving")));
        TurnEventLoop();
        EXPECT_EQ(first->text(), c.first);
        EXPECT_EQ(second->text(), c.second);
        EXPECT_EQ(returns, c.returns);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(JobInput::Running());
    }
}

// The keys go back only into the window they were typed in: a dialog the command shows after
// the job does not take them.
TEST_F(TypeAheadTest, KeysTypedAheadDoNotReachAnotherWindowThatHasTheFocusByThen)
{
    QDialog dialog(&window);
    auto* name = new QLineEdit(&dialog);
    QString typedInDialog = QStringLiteral("none");
    RunJobWithProgress(&window, [&] { QueueTyping(first, QStringLiteral("ab")); }, KeepingTypeAhead(QStringLiteral("Saving")));
    QTimer::singleShot(0, &dialog, [&] {
        TurnEventLoop();
        typedInDialog = name->text();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(typedInDialog, QString());
    TurnEventLoop();
    EXPECT_EQ(first->text(), QString());
}

// A job ended under a key's hold, and the command went on to show a dialog under the same hold:
// the input held back by the job waits to be dropped until the key's handler has returned,
// instead of trying at every turn of the dialog's event loop and keeping a processor busy.
TEST_F(JobInputTest, ADialogShownAfterAJobUnderAHoldLeavesTheEventLoopIdle)
{
    auto* box = new QLineEdit(&window);
    box->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    int wakeUpsWhileUp = -1;
    RunInEventLoop([&] {
        const PendingEvents::Hold hold;
        {
            ProgressCounters counters;
            WaitScreen screen(&window, QStringLiteral("Processing"), counters, 10, GreyShadeTable{});
            screen.Start();
            WindowSystemInput::QueueKey(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            StepProgress(screen);
        }
        QDialog dialog(&window);
        QTimer::singleShot(0, &dialog, [&] {
            const WakeUpCounter counter;
            TurnEventLoop(100);
            wakeUpsWhileUp = counter.count;
            dialog.reject();
        });
        dialog.exec();
    });
    EXPECT_LT(wakeUpsWhileUp, 10);
    RunInEventLoopUntil([] {}, [] { return !JobInput::Running(); });
    EXPECT_EQ(box->text(), QString());
    WindowSystemInput::QueueKey(box, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    WindowSystemInput::Deliver();
    EXPECT_EQ(box->text(), QStringLiteral("b"));
}

}  // namespace

}  // namespace job_input_test
