/*
 * Fails the running test and closes any modal window or popup left up too long. The event filter
 * adds an entry, tagged with the running test, each time such a window is shown, and drops a
 * window's entry whenever it is shown again or hidden. Each timer tick counts up the entries still
 * visible. Once an entry reaches the patience, it is reported through gtest and closed.
 */
#include "tests/support/ModalGuard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A window the user must answer before anything else goes on.
bool WaitsForAnswer(const QWidget& window)
{
    // Modal covers dialogs and message boxes shown by exec or open; Qt::Popup covers menus.
    return window.isWindow() && (window.isModal() || window.windowType() == Qt::Popup);
}

std::string RunningTest()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test gtest gives null here, so the entry still gets a readable tag.
    if (!test)
        return "no test";
    return std::string(test->test_suite_name()) + "." + test->name();
}

std::string Described(const QWidget& window)
{
    std::string described = std::string(window.metaObject()->className()) + " \"" +
                            window.windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(&window))
        described += " saying \"" + box->text().toStdString() + "\"";
    // For a menu with items "Open" and "Save", this adds: of "Open", "Save".
    if (const auto* menu = qobject_cast<const QMenu*>(&window)) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        described += " of \"" + items.join(QStringLiteral("\", \"")).toStdString() + "\"";
    }
    return described;
}

// As the user's Escape would, and failing that, as the window system's close.
void Close(QWidget& window)
{
    // Rejecting first lets a nested exec return Rejected; close and then hide follow in case the
    // window stays up.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    if (window.isVisible())
        window.close();
    if (window.isVisible())
        window.hide();
}

}  // namespace

ModalGuard::ModalGuard(std::chrono::milliseconds tick, int patience, int afterFailure)
    : patience_(patience), afterFailure_(afterFailure)
{
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, &ModalGuard::Tick);
    timer_.start(tick);
}

ModalGuard::~ModalGuard()
{
    qApp->removeEventFilter(this);
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // Shown again or hidden, it is not the window that was left up: its count starts afresh.
    std::erase_if(waiting_, [window](const Waiting& w) { return !w.window || w.window == window; });
    if (type == QEvent::Show && WaitsForAnswer(*window))
        waiting_.push_back({window, 0, RunningTest()});
    return false;
}

int ModalGuard::PatienceNow() const
{
    // With the main's 1 s tick, 20 and 2, a first window waits 20 s and later ones in the same
    // failed test wait 2 s.
    return failedTest_ == RunningTest() ? afterFailure_ : patience_;
}

void ModalGuard::Tick()
{
    std::erase_if(waiting_, [](const Waiting& w) { return !w.window || !w.window->isVisible(); });
    const int patience = PatienceNow();
    std::vector<Waiting> leftWaiting;
    // Windows due for closing are gathered before any is closed, because closing fires Show/Hide
    // events that edit waiting_.
    for (Waiting& w : waiting_)
        if (++w.ticksUp >= patience)
            leftWaiting.push_back(w);
    // Closing one may show or hide others, which changes the list.
    for (const Waiting& w : leftWaiting)
        if (w.window && w.window->isVisible())
            CloseLeftWaiting(*w.window, w, patience);
}

void ModalGuard::CloseLeftWaiting(QWidget& window, const Waiting& waiting, int patience)
{
    // With a 1000 ms interval and patience 20, this gives 20.0, printed as "20".
    const double seconds = std::chrono::duration<double>(timer_.intervalAsDuration() * patience).count();
    const std::string waited = QString::number(seconds).toStdString();
    failedTest_ = RunningTest();
    ADD_FAILURE() << "the test left a " << Described(window) << " waiting for an answer that never came"
                  << " (shown in " << waiting.shownIn << "); the test guard gave up after " << waited
                  << " s of the event loop and closed it";
    Close(window);
}
