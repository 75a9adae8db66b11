#pragma once
// Input as the window system gives it: queued, to be delivered when the event loop fetches it,
// not sent at once as QTest sends it. A long job's progress steps leave such input waiting.
//
// The toolkit's platform plugins queue input through QWindowSystemInterface, whose header is not
// installed with the toolkit; these are the few of its entry points the tests use, declared as
// the toolkit exports them.
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointF>
#include <QStyleHints>
#include <QString>
#include <QWidget>
#include <QWindow>

class Q_GUI_EXPORT QWindowSystemInterface {
public:
    struct AsynchronousDelivery {};
    template <typename Delivery>
    static bool handleMouseEvent(QWindow* window, ulong timestamp, const QPointF& local, const QPointF& global,
                                 Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                 Qt::KeyboardModifiers mods, Qt::MouseEventSource source);
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                               const QString& text, bool autorep, ushort count);
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, ulong timestamp, QEvent::Type type, int key,
                               Qt::KeyboardModifiers modifiers, const QString& text, bool autorep, ushort count);
    template <typename Delivery>
    static bool handleCloseEvent(QWindow* window);
    template <typename Delivery>
    static void handleWindowActivated(QWindow* window, Qt::FocusReason reason);
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global, QPoint pixelDelta,
                                 QPoint angleDelta, Qt::KeyboardModifiers mods, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
    static bool flushWindowSystemEvents(QEventLoop::ProcessEventsFlags flags);
};

namespace WindowSystemInput {

// When each queued click happens, as the window system stamps it: every one longer after the
// one before than a double click lasts, so that no two of them make a double click, however
// fast or slow the machine runs the test.
inline ulong NextClickTime()
{
    static ulong time = 1000000;
    time += static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
    return time;
}

// When each queued key event happens, as the window system stamps it: every one later than the
// one before, so that a key typed again is never taken for a held key's repeat, which carries
// the stamp of the release just before it.
inline ulong NextKeyTime()
{
    static ulong time = 1000;
    return time += 10;
}

// A key event queued for `window` with the stamp `time`; `marked` marks it as a repeat's.
inline void QueueKeyEvent(QWindow* window, ulong time, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                          const QString& text, bool marked = false)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, time, type, key,
                                                                                          modifiers, text, marked, 1);
}

// A left press and release on `widget` at `pos`, queued with the stamps `time` and `time + 1`.
inline void QueueClickAt(QWidget* widget, QPoint pos, ulong time)
{
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), pos);
    const QPointF global = widget->mapToGlobal(pos);
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Async>(window, time, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress, Qt::NoModifier,
                                                    Qt::MouseEventNotSynthesized);
    QWindowSystemInterface::handleMouseEvent<Async>(window, time + 1, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease, Qt::NoModifier,
                                                    Qt::MouseEventNotSynthesized);
}

// A left click on `widget` at `pos` (its middle when not given), queued.
inline void QueueClick(QWidget* widget, QPoint pos = {})
{
    QueueClickAt(widget, pos.isNull() ? widget->rect().center() : pos, NextClickTime());
}

// `count` left clicks on `widget` at `pos` (its middle when not given), queued in quick
// succession: each within a double click's time of the one before, as a user clicking fast
// makes them, so that the toolkit makes every second one a double click.
inline void QueueQuickClicks(QWidget* widget, int count, QPoint pos = {})
{
    const ulong start = NextClickTime();
    for (int k = 0; k < count; ++k)
        QueueClickAt(widget, pos.isNull() ? widget->rect().center() : pos, start + 2 * static_cast<ulong>(k));
    // A click queued next is no double click with the last of these.
    NextClickTime();
}

// A key pressed and let go in the active window, queued.
inline void QueueKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QWindow* window = widget->window()->windowHandle();
    QueueKeyEvent(window, NextKeyTime(), QEvent::KeyPress, key, modifiers, text);
    QueueKeyEvent(window, NextKeyTime(), QEvent::KeyRelease, key, modifiers, text);
}

// One press or release in the active window, queued with the window system's stamp `time`. A
// held key comes as releases and presses stamped alike, only some of them marked as repeats.
inline void QueueStampedKey(QWidget* widget, QEvent::Type type, int key, ulong time, const QString& text = {},
                            bool markedRepeat = false)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        widget->window()->windowHandle(), time, type, key, Qt::NoModifier, text, markedRepeat, 1);
}

// `text` typed so fast that every press and release carries the same stamp, as remote desktops,
// scanners and typing tools send it: two equal letters in a row look just like a held key's
// repeat. Letters, figures and spaces.
inline void QueueTypedInOneTick(QWidget* widget, const QString& text)
{
    const ulong time = NextKeyTime();
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QueueStampedKey(widget, QEvent::KeyPress, key, time, QString(c));
        QueueStampedKey(widget, QEvent::KeyRelease, key, time, QString(c));
    }
}

// A turn of the wheel by `angleDelta` eighths of a degree (120 a notch, positive away from the
// user) with the pointer over `widget` at `pos` (its middle when not given), queued: the turn
// goes to whatever lies on top there.
inline void QueueWheel(QWidget* widget, int angleDelta, QPoint pos = {})
{
    if (pos.isNull())
        pos = widget->rect().center();
    QWidget* window = widget->window();
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), widget->mapTo(window, pos), widget->mapToGlobal(pos),
                                             QPoint(), QPoint(0, angleDelta), Qt::NoModifier, Qt::NoScrollPhase,
                                             Qt::MouseEventNotSynthesized);
}

// The widget on top at `pos` of `widget`, as a click or a wheel turn there reaches it.
inline QWidget* WidgetOnTop(QWidget* widget, QPoint pos = {})
{
    if (pos.isNull())
        pos = widget->rect().center();
    QWidget* window = widget->window();
    QWidget* hit = window->childAt(widget->mapTo(window, pos));
    return hit ? hit : window;
}

// The window manager's request to close `widget`'s window, queued.
inline void QueueClose(QWidget* widget)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        widget->window()->windowHandle());
}

// Delivers what is queued now, as the event loop would on its next turn, and what those
// events post in turn.
inline void Deliver()
{
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

}  // namespace WindowSystemInput
