#include "platform/PendingEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

namespace PendingEvents {

namespace {
int holds = 0;
bool pumping = false;
}  // namespace

Hold::Hold() { ++holds; }

Hold::~Hold() { --holds; }

bool MayProcess()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && QThread::currentThread()->loopLevel() > 0 &&
           holds == 0 && !pumping;
}

void Process()
{
    if (!MayProcess())
        return;
    struct Pumping {
        Pumping() { pumping = true; }
        ~Pumping() { pumping = false; }
    } scope;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
