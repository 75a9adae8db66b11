/*
 * Disables a widget for the life of a scope and, through Also, can set a busy flag, show the
 * hourglass and record the focus to give back at the end. Nested scopes on one widget share a
 * count in a static table, so only the outermost disables it and only the last to end enables it.
 * A scope begun while its busy flag is already set does nothing at either end. LentToPrompt
 * enables a disabled widget and the default pointer for as long as it lives.
 */
#include "controls/DisabledWhile.h"

#include "controls/FocusKeeper.h"
#include "platform/MousePointer.h"

#include <QApplication>
#include <QHash>
#include <QObject>

namespace {
// How many scopes hold each widget disabled.
QHash<const QWidget*, int>& Depths()
{
    static QHash<const QWidget*, int> depths;
    return depths;
}
}  // namespace

DisabledWhile::DisabledWhile(QWidget& widget) : DisabledWhile(widget, Also{}) {}

DisabledWhile::DisabledWhile(QWidget& widget, Also also) : DisabledWhile(also)
{
    if (!entered_)
        return;
    widget_ = &widget;
    // Read before the increment: counts going 0 to 1 disable and connect, while 1 to 2 leaves both
    // to the outer scope.
    outermost_ = Depths().value(widget_) == 0;
    ++Depths()[widget_];
    if (outermost_) {
        // A widget gone before the scope ends leaves no count behind to mislead its successor
        // at the same address.
        forget_ = QObject::connect(widget_, &QObject::destroyed, [key = widget_] { Depths().remove(key); });
        widget_->setEnabled(false);
    }
}

DisabledWhile::DisabledWhile(Also also) : also_(also)
{
    // A flag already true leaves entered_ false, so the destructor returns at once and does not
    // clear the flag.
    if (also_.busyFlag && *also_.busyFlag)
        return;
    entered_ = true;
    if (also_.busyFlag)
        *also_.busyFlag = true;
    if (FocusKeeper* keeper = FocusKeeper::Of(also_.keepFocusIn)) {
        focusWindow_ = also_.keepFocusIn;
        keeperKeeps_ = true;
        keeper->Keep();
    } else if (also_.keepFocusIn) {
        focusWindow_ = also_.keepFocusIn;
        // Within a focus change the application already names the box that gains the focus.
        QWidget* focus = QApplication::focusWidget();
        if (focus && also_.keepFocusIn->isAncestorOf(focus))
            focused_ = focus;
    }
    if (also_.hourglass)
        MousePointer::Set(PointerShape::Hourglass);
}

DisabledWhile::~DisabledWhile()
{
    if (!entered_)
        return;
    // widget_ is null after the Also-only constructor, so no count is touched, but focus, pointer
    // and flag are still restored.
    auto found = widget_ ? Depths().find(widget_) : Depths().end();
    if (found != Depths().end() && --found.value() == 0) {
        Depths().erase(found);
        QObject::disconnect(forget_);
        widget_->setEnabled(true);
    }
    GiveFocusBack();
    if (also_.hourglass)
        MousePointer::Set(PointerShape::Default);
    if (also_.busyFlag)
        *also_.busyFlag = false;
}

DisabledWhile::LentToPrompt::LentToPrompt(QWidget* widget)
    : pointer_(MousePointer::Current())
{
    if (widget && !widget->isEnabled()) {
        lent_ = widget;
        widget->setEnabled(true);
    }
    MousePointer::Set(PointerShape::Default);
}

DisabledWhile::LentToPrompt::~LentToPrompt()
{
    if (lent_)
        lent_->setEnabled(false);
    MousePointer::Set(pointer_);
}

void DisabledWhile::GiveFocusBack()
{
    // A window with a FocusKeeper hands the return to that keeper instead of using a recorded box.
    if (keeperKeeps_) {
        if (FocusKeeper* keeper = FocusKeeper::Of(focusWindow_))
            keeper->GiveBackSoon();
        return;
    }
    if (!focusWindow_ || !focused_ || !focusWindow_->isAncestorOf(focused_))
        return;
    if (!focused_->isEnabled() || !focused_->isVisible())
        return;
    QWidget* now = QApplication::focusWidget();
    // Focus is pulled back only when nothing holds it, or the window or another box inside it
    // does; focus already elsewhere stays.
    if (now == focused_ || (now && now != focusWindow_ && !focusWindow_->isAncestorOf(now)))
        return;
    focused_->setFocus(Qt::OtherFocusReason);
}
