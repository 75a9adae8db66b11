#include "tests/support/ModalGuard.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <chrono>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace modal_guard_test {

namespace {

using namespace std::chrono_literals;

// The failures recorded while `run` runs, kept out of the running test's own result.
std::vector<std::string> FailuresWhile(const std::function<void()>& run)
{
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i)
        failures.emplace_back(results.GetTestPartResult(i).message());
    return failures;
}

// Runs the event loop until `window` is hidden, as a test waiting on a window shown by open().
void WaitUntilHidden(QWidget& window)
{
    QEventLoop loop;
    struct HideWatch : QObject {
        QEventLoop* loop;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                loop->quit();
            return false;
        }
    } watch;
    watch.loop = &loop;
    window.installEventFilter(&watch);
    loop.exec();
    window.removeEventFilter(&watch);
}

// A window nobody answers, however shown, and whether or not an event loop ran before: the
// test fails, naming the window and the test, the window is closed and the test goes on. Once
// the test has failed, a further window left in it is given up on sooner. The suite's own guard
// waits far longer; these guards of a few ticks each show the one that closed the window.
TEST(ModalGuardTest, AWindowLeftUnansweredFailsTheTestAndIsClosed)
{
    const std::string test = "(shown in ModalGuardTest.AWindowLeftUnansweredFailsTheTestAndIsClosed)";
    const std::string patient = "gave up after 0.2 s";
    const std::string afterFailure = "gave up after 0.05 s";
    QDialog dialog, second;
    dialog.setWindowTitle(QStringLiteral("Left open"));
    second.setWindowTitle(QStringLiteral("Left after"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Left asking"), QStringLiteral("Replace it?"),
                    QMessageBox::Yes | QMessageBox::No);
    QMenu menu;
    menu.addAction(QStringLiteral("Cut"));
    menu.addAction(QStringLiteral("Paste"));
    const struct {
        const char* name;
        std::function<void()> leave;
        std::vector<QWidget*> windows;
        std::vector<std::string> failures;  // what each failure says, in order
    } cases[] = {
        {"a dialog by exec, no event loop running before", [&] { dialog.exec(); }, {&dialog},
         {"QDialog \"Left open\""}},
        {"a dialog by open, waited on", [&] { dialog.open(); WaitUntilHidden(dialog); }, {&dialog},
         {"QDialog \"Left open\""}},
        {"a message box with no button Escape presses", [&] { box.exec(); }, {&box},
         {"QMessageBox \"Left asking\" saying \"Replace it?\""}},
        {"a menu by exec", [&] { menu.exec(QPoint(10, 10)); }, {&menu}, {"QMenu \"\" of \"Cut\", \"Paste\""}},
        {"a menu by popup, waited on", [&] { menu.popup(QPoint(10, 10)); WaitUntilHidden(menu); }, {&menu},
         {"QMenu \"\" of \"Cut\", \"Paste\""}},
        {"two dialogs by exec, one after the other", [&] { dialog.exec(); second.exec(); }, {&dialog, &second},
         {"QDialog \"Left open\"", "QDialog \"Left after\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModalGuard guard(50ms, 4, 1);
        const std::vector<std::string> failures = FailuresWhile(c.leave);
        ASSERT_EQ(failures.size(), c.failures.size());
        for (size_t i = 0; i < failures.size(); ++i) {
            EXPECT_NE(failures[i].find(c.failures[i]), std::string::npos) << failures[i];
            EXPECT_NE(failures[i].find(test), std::string::npos) << failures[i];
            EXPECT_NE(failures[i].find(i == 0 ? patient : afterFailure), std::string::npos) << failures[i];
        }
        for (const QWidget* window : c.windows)
            EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace

}  // namespace modal_guard_test
