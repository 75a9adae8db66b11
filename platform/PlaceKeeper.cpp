#include "platform/PlaceKeeper.h"

#include "platform/TypingKey.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace {

constexpr const char* KeeperOfWindow = "placeKeeper";
constexpr const char* ToolMark = "placeKeeperTool";

bool MayConcernKeeper(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::FocusAboutToChange:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::Wheel:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

// A move the user aimed at the widget: a click, or the keys that move the focus on.
bool IsAimed(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

}  // namespace

PlaceKeeper::PlaceKeeper(QWidget& window, KeyboardPlace& place, QObject* owner)
    : QObject(owner), window_(&window), place_(place)
{
    window.setProperty(KeeperOfWindow, QVariant::fromValue(QPointer<QObject>(this)));
}

PlaceKeeper::~PlaceKeeper()
{
    if (window_ && Of(window_) == this) window_->setProperty(KeeperOfWindow, QVariant());
}

PlaceKeeper* PlaceKeeper::Of(const QWidget* window)
{
    if (!window) return nullptr;
    const QVariant kept = window->property(KeeperOfWindow);
    if (!kept.isValid()) return nullptr;
    return qobject_cast<PlaceKeeper*>(kept.value<QPointer<QObject>>().data());
}

void PlaceKeeper::MarkTool(QWidget& widget)
{
    widget.setProperty(ToolMark, true);
}

bool PlaceKeeper::IsTool(const QWidget& widget)
{
    for (const QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->property(ToolMark).toBool() || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QAbstractSlider*>(w))
            return true;
    return false;
}

bool PlaceKeeper::HandToPlace(QWidget& window, const QKeyEvent& key)
{
    PlaceKeeper* keeper = Of(&window);
    return keeper && keeper->place_.HasPlace() && keeper->HandKey(key);
}

bool PlaceKeeper::Takes(QObject* receiver, QEvent* event)
{
    if (!event || !receiver || !receiver->isWidgetType() || !MayConcernKeeper(event->type())) return false;
    auto* widget = static_cast<QWidget*>(receiver);
    PlaceKeeper* keeper = Of(widget->window());
    return keeper && keeper->Notes(*widget, *event);
}

bool PlaceKeeper::Notes(QWidget& widget, QEvent& event)
{
    if (!window_) return false;
    const bool onWindow = &widget == window_;
    // Only a place chosen, or one about to be left, matters to a window that keeps none.
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusAboutToChange && !place_.HasPlace())
        return false;
    switch (event.type()) {
    case QEvent::FocusAboutToChange:
        if (!onWindow && !restoring_) place_.FocusLeaving(widget);
        return false;
    case QEvent::KeyPress:
        return onWindow && Holds() && HandKey(static_cast<const QKeyEvent&>(event));
    case QEvent::FocusIn: {
        if (restoring_ || onWindow) return false;
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        if (IsAimed(reason) && window_->isEnabled() && !IsTool(widget)) {
            holding_ = false;
            place_.PlaceChosen(widget);
        }
        return false;
    }
    case QEvent::WindowActivate:
    case QEvent::Resize:
        if (onWindow) RestoreSoon();
        return false;
    case QEvent::EnabledChange:
        if (onWindow && window_->isEnabled()) RestoreSoon();
        return false;
    case QEvent::Wheel:
        RestoreSoon();
        return false;
    case QEvent::MouseButtonRelease:
        if (IsTool(widget)) RestoreSoon();
        return false;
    default:
        return false;
    }
}

bool PlaceKeeper::MayMoveFocus() const
{
    if (!window_ || !window_->isEnabled() || !window_->isVisible()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window_;
}

void PlaceKeeper::Restore()
{
    if (!place_.HasPlace() || !MayMoveFocus()) return;
    QWidget* widget = place_.PlaceGone() ? nullptr : place_.WidgetShowingPlace();
    if (!widget) {
        Hold();
        return;
    }
    holding_ = false;
    if (window_->focusWidget() == widget && (!window_->isActiveWindow() || widget->hasFocus())) return;
    restoring_ = true;
    place_.FocusPlace(*widget);
    restoring_ = false;
}

void PlaceKeeper::RestoreSoon()
{
    if (restorePosted_) return;
    restorePosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            restorePosted_ = false;
            Restore();
        },
        Qt::QueuedConnection);
}

bool PlaceKeeper::Holds() const
{
    return holding_ && window_ && window_->focusWidget() == window_;
}

void PlaceKeeper::Hold()
{
    holding_ = true;
    if (window_->focusWidget() == window_ && (!window_->isActiveWindow() || window_->hasFocus())) return;
    restoring_ = true;
    // An inactive window takes it as the focus it gives back when it is activated.
    window_->setFocus(Qt::OtherFocusReason);
    restoring_ = false;
}

bool PlaceKeeper::HandKey(const QKeyEvent& key)
{
    if (ChangesNextKeyOnly(key.key())) return false;
    const bool gone = place_.PlaceGone();
    if (!gone) {
        place_.BringPlaceIntoViewFor(key);
        Restore();
    }
    QWidget* focus = window_ ? window_->focusWidget() : nullptr;
    if (gone || !focus || focus == window_) {
        if (!place_.ActsWithoutPlace(key)) place_.Refuse();
        return true;
    }
    const std::unique_ptr<QEvent> again(key.clone());
    QApplication::sendEvent(focus, again.get());
    return true;
}
