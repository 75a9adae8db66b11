/*
 * Closes a pop-up panel on any key press, or on a mouse press outside the panel and its opener,
 * within the panel's window. Watch installs an application-wide event filter. The filter removes
 * itself before calling close, and also when the panel has been deleted or hidden.
 */
#include "accounting/ui/PanelCloser.h"

#include <QApplication>
#include <QEvent>

PanelCloser::PanelCloser(QWidget& panel, QWidget& opener, std::function<void()> close)
    : QObject(&panel), panel_(&panel), opener_(&opener), close_(std::move(close))
{
}

PanelCloser::~PanelCloser() { Unwatch(); }

void PanelCloser::Watch()
{
    if (watching_) return;
    // Only while the panel is up: every event of the program passes here meanwhile.
    qApp->installEventFilter(this);
    watching_ = true;
}

void PanelCloser::Unwatch()
{
    if (!watching_) return;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    watching_ = false;
}

bool PanelCloser::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
    // QPointer turns null once the panel is deleted.
    if (!panel_ || !panel_->isVisible()) {
        Unwatch();
        return false;
    }
    if (!watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // Events for other top-level windows leave the panel open.
    if (widget->window() != panel_->window()) return false;
    const auto within = [widget](const QWidget* w) { return w && (w == widget || w->isAncestorOf(widget)); };
    // Only mouse presses are spared inside the panel or the opener; a key press closes the panel
    // wherever it goes.
    if (type == QEvent::MouseButtonPress && (within(panel_) || within(opener_))) return false;
    Unwatch();
    close_();
    // The event is passed on as usual, so the key or press still reaches its target.
    return false;
}
