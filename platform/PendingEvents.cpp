#include "platform/PendingEvents.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QPointer>
#include <exception>
#include <utility>
#include <vector>

namespace PendingEvents {

namespace {
int holds = 0;
bool pumping = false;

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> work;
};
std::vector<Waiting>& WaitingForUnheld()
{
    static std::vector<Waiting> waiting;
    return waiting;
}

// The last hold or pump has ended: what waited for it runs at the event loop's next turn.
void ReleaseWaiting()
{
    if (holds > 0 || pumping || WaitingForUnheld().empty())
        return;
    std::vector<Waiting> due = std::exchange(WaitingForUnheld(), {});
    for (Waiting& w : due)
        if (w.context)
            QTimer::singleShot(0, w.context, std::move(w.work));
}

bool InEventLoop()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && QThread::currentThread()->loopLevel() > 0;
}
}  // namespace

Hold::Hold() { ++holds; }

Hold::~Hold()
{
    --holds;
    ReleaseWaiting();
}

bool QueuedWhileHeld(QObject* context, std::function<void()> job)
{
    // Before the event loop runs (start-up, a file named on the command line) nothing waits
    // to be carried out, and the job runs at once.
    if (!InEventLoop() || (holds == 0 && !pumping))
        return false;
    QTimer::singleShot(0, context, std::move(job));
    return true;
}

void RunUnheld(QObject* context, std::function<void()> job)
{
    if (!QueuedWhileHeld(context, job))
        job();
}

bool EventLoopRunning() { return InEventLoop(); }

void WhenUnheld(QObject* context, std::function<void()> work)
{
    if (holds == 0 && !pumping)
        QTimer::singleShot(0, context, std::move(work));
    else
        WaitingForUnheld().push_back({context, std::move(work)});
}

bool MayProcess()
{
    return InEventLoop() && holds == 0 && !pumping;
}

namespace {
struct Pumping {
    Pumping() { pumping = true; }
    ~Pumping()
    {
        pumping = false;
        ReleaseWaiting();
    }
};
}  // namespace

void Process()
{
    if (!MayProcess())
        return;
    const Pumping scope;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ProcessHeldInput()
{
    // Not while an exception unwinds the job: a handler run here must not throw into it.
    if (!MayProcess() || std::uncaught_exceptions() > 0)
        return false;
    const Pumping scope;
    // Input the window system had queued comes out in a round or two; a few more rounds leave
    // nothing of it behind without spinning on timers that always have work.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 4; ++round) {
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
    return true;
}

bool IsWindowUpkeep(int eventType)
{
    switch (eventType) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Hide:
    case QEvent::HideToParent:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::LayoutRequest:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::Expose:
        return true;
    default:
        return false;
    }
}

}  // namespace PendingEvents
