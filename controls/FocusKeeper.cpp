#include "controls/FocusKeeper.h"

#include <QApplication>

FocusKeeper::FocusKeeper(QWidget& window) : window_(&window)
{
    // Within a focus change the application already names the box that gains the focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus && window.isAncestorOf(focus))
        focused_ = focus;
}

FocusKeeper::~FocusKeeper()
{
    if (!window_ || !focused_ || !window_->isAncestorOf(focused_))
        return;
    if (!focused_->isEnabled() || !focused_->isVisible())
        return;
    // The work may have put another box or window in front on purpose (a message, a drill-down).
    QWidget* now = QApplication::focusWidget();
    if (now == focused_ || (now && now != window_ && !window_->isAncestorOf(now)))
        return;
    focused_->setFocus(Qt::OtherFocusReason);
}
