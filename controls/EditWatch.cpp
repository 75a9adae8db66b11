#include "controls/EditWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// A window that closes (a dialog taking its edits home) may have edited; a control hidden
// within a window, as pages are drawn, has not.
bool MayEdit(const QEvent* event, const QWidget& widget)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    case QEvent::Hide:
        return widget.isWindow();
    default:
        return false;
    }
}
}  // namespace

EditWatch::EditWatch(std::function<bool(const QWidget*)> editsDocument, std::function<void()> look, QObject* parent)
    : QObject(parent), editsDocument_(std::move(editsDocument)), look_(std::move(look))
{
    QCoreApplication::instance()->installEventFilter(this);
}

EditWatch::~EditWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool EditWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!lookPending_ && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (MayEdit(event, *widget) && editsDocument_(widget->window()))
            LookSoon();
    }
    return QObject::eventFilter(watched, event);
}

void EditWatch::LookSoon()
{
    // The handlers of the input run first; the look sees what they left.
    lookPending_ = true;
    QTimer::singleShot(0, this, [this] {
        lookPending_ = false;
        look_();
    });
}
