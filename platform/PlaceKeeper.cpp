#include "platform/PlaceKeeper.h"

#include "platform/TypingKey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaClassInfo>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Which widgets an event of `type` can concern: none, any widget of a window that keeps a place,
// or only such a window itself. Asked first for every event the application delivers, so that
// an event of any other type costs nothing more.
enum class Concerns { Nothing, AnyWidget, WindowOnly, MenuOnly };

Concerns WhatConcernsKeeper(QEvent::Type type)
{
    switch (type) {
    case QEvent::FocusAboutToChange:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::MouseButtonRelease:
        return Concerns::AnyWidget;
    case QEvent::KeyPress:
    case QEvent::WindowActivate:
    case QEvent::Resize:
    case QEvent::EnabledChange:
        return Concerns::WindowOnly;
    case QEvent::Hide:
        return Concerns::MenuOnly;
    default:
        return Concerns::Nothing;
    }
}

// The keepers alive, a handful at most: found by their window without asking it for a property.
std::vector<PlaceKeeper*>& Keepers()
{
    static std::vector<PlaceKeeper*> keepers;
    return keepers;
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
    Keepers().push_back(this);
}

PlaceKeeper::~PlaceKeeper()
{
    std::vector<PlaceKeeper*>& keepers = Keepers();
    keepers.erase(std::remove(keepers.begin(), keepers.end(), this), keepers.end());
}

PlaceKeeper* PlaceKeeper::Of(const QWidget* window)
{
    if (!window) return nullptr;
    // The latest keeper made for a window is its keeper.
    const std::vector<PlaceKeeper*>& keepers = Keepers();
    for (auto it = keepers.rbegin(); it != keepers.rend(); ++it)
        if ((*it)->window_ == window) return *it;
    return nullptr;
}

bool PlaceKeeper::TakesTyping(const QWidget& widget)
{
    // A read-only box, or a list that chooses by the letters typed, still holds keys of its own.
    if (widget.testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<const QLineEdit*>(&widget) ||
        qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
        qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
        qobject_cast<const QAbstractItemView*>(&widget))
        return true;
    const QWidget* proxy = widget.focusProxy();
    return proxy && proxy != &widget && TakesTyping(*proxy);
}

bool PlaceKeeper::TypesNothing(const QWidget& widget)
{
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget)) return true;
    const QMetaObject* meta = widget.metaObject();
    const int info = meta->indexOfClassInfo("KeyboardKind");
    return info >= 0 && std::strcmp(meta->classInfo(info).value(), "Tool") == 0;
}

PlaceKeeper::Kind PlaceKeeper::KindOf(const QWidget& widget)
{
    if (const PlaceKeeper* keeper = Of(widget.window()); keeper && keeper->place_.ShowsPlace(widget))
        return Kind::Place;
    if (TakesTyping(widget)) return Kind::OwnBox;
    // A click gives such a widget no focus: it can only run a command, or do nothing.
    if (!(widget.focusPolicy() & Qt::ClickFocus)) return Kind::Tool;
    // A part of a tool is the tool's.
    for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (TypesNothing(*w)) return Kind::Tool;
    return Kind::Unknown;
}

bool PlaceKeeper::HandToPlace(QWidget& window, const QKeyEvent& key)
{
    PlaceKeeper* keeper = Of(&window);
    return keeper && keeper->place_.HasPlace() && keeper->HandKey(key);
}

bool PlaceKeeper::Takes(QObject* receiver, QEvent* event)
{
    if (!event || !receiver) return false;
    const Concerns concerns = WhatConcernsKeeper(event->type());
    if (concerns == Concerns::Nothing || !receiver->isWidgetType() || Keepers().empty()) return false;
    auto* widget = static_cast<QWidget*>(receiver);
    if (concerns == Concerns::MenuOnly) {
        MenuClosed(*widget);
        return false;
    }
    if (concerns == Concerns::WindowOnly && !widget->isWindow()) return false;
    PlaceKeeper* keeper = Of(widget->window());
    return keeper && keeper->Notes(*widget, *event);
}

void PlaceKeeper::MenuClosed(const QWidget& widget)
{
    // A menu of a window's menu bar closed, by a command chosen, by Escape or by a click on its
    // title: the keys go back to the place at once. Escape would leave them with the menu bar,
    // waiting for a menu's letter, and the figure typed next would be lost there.
    // A box's own menu (a right click) belongs to that box, which keeps the keys.
    const auto* menu = qobject_cast<const QMenu*>(&widget);
    const auto* bar = menu ? qobject_cast<const QMenuBar*>(menu->parentWidget()) : nullptr;
    if (PlaceKeeper* keeper = bar ? Of(bar->window()) : nullptr; keeper && keeper->place_.HasPlace())
        keeper->RestoreSoon();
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
        // The toolkit hands the focus on from a widget being hidden or disabled as Tab would,
        // with Tab's reason: no move the user aimed.
        handedOn_ = !onWindow && (!widget.isVisible() || !widget.isEnabled());
        if (!onWindow && !restoring_) place_.FocusLeaving(widget);
        return false;
    case QEvent::KeyPress:
        return onWindow && Holds() && HandKey(static_cast<const QKeyEvent&>(event));
    case QEvent::FocusIn: {
        const bool handedOn = std::exchange(handedOn_, false);
        if (restoring_ || onWindow) return false;
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        if (IsAimed(reason) && !handedOn && window_->isEnabled() && !IsTool(widget)) {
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

// A question up over the window needs no rule of its own here: the window is not the active one
// then, and a focus set in it only marks the box that the window's activation hands the keys to.
bool PlaceKeeper::MayMoveFocus() const
{
    return window_ && window_->isEnabled() && window_->isVisible();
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
