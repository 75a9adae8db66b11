#include "controls/SuperButton.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/ProgressWatch.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Space or Enter on a button (the journal window's, the calculator's, a dialog's) clicks it; what
// the click starts ran under the key's handler, where nothing repaints: its progress window
// stayed blank until the job ended.
TEST(KeyStartedJobsTest, AJobAButtonStartsFromAKeyShowsItsProgressAndStepsIt)
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new SuperButton(&window);
    button->setGeometry(10, 10, 80, 30);
    bool ended = false;
    QObject::connect(button, &SuperButton::Click, [&] {
        RunJobWithProgress(&window, [] {});
        ended = true;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    ProgressWatch watch;
    RunInEventLoopUntil([&] { QTest::keyClick(button, Qt::Key_Space, Qt::NoModifier); }, [&] { return ended; });
    ASSERT_TRUE(ended);
    EXPECT_GE(watch.widths.size(), 3u);
}

}  // namespace
