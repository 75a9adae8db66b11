#pragma once
// A window activated and deactivated as a desktop's window system does it: the activation
// queued through the platform's own entry point and delivered on the event loop's next turn,
// where the toolkit moves the focus and tells the windows, instead of a test setting the active
// window itself. And the window manager's habit that the offscreen screen lacks: once the
// active dialog or message goes, the window it was shown over is activated again.
#include "tests/support/WindowSystemInput.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace WindowActivation {

// The activation of `widget`'s window (a title-bar click, Alt+Tab, a window restored), or of no
// window of the program where null (another program's window in front), queued.
inline void Queue(QWidget* widget)
{
    QWindow* window = widget ? widget->window()->windowHandle() : nullptr;
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
        window, Qt::ActiveWindowFocusReason);
}

// `widget`'s window activated, and what that posts delivered.
inline void Activate(QWidget& widget)
{
    Queue(&widget);
    WindowSystemInput::Deliver();
}

// Another program's window activated: no window of the program is active.
inline void Deactivate()
{
    Queue(nullptr);
    WindowSystemInput::Deliver();
}

// While it lives, a dialog or message that goes while it is the active window hands the
// activation to the window it was shown over, as the window manager does.
class ParentActivatedOnClose : public QObject {
public:
    ParentActivatedOnClose() { QApplication::instance()->installEventFilter(this); }
    ~ParentActivatedOnClose() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
        auto* window = static_cast<QWidget*>(watched);
        // The toolkit takes the activation from a window as it hides it, before it says so.
        if (event->type() == QEvent::WindowActivate) active_ = window;
        if (event->type() == QEvent::Hide && window == active_ && window->parentWidget()) {
            active_ = nullptr;
            Queue(window->parentWidget());
        }
        return false;
    }

private:
    QPointer<QWidget> active_;
};

}  // namespace WindowActivation
