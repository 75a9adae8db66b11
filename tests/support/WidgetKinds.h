#pragma once
// The widgets of a window that a click reaches and that the keeper of the keyboard's place
// cannot tell the kind of (PlaceKeeper::KindOf): whether a click there chooses a place or runs
// a command, nothing says. Found by walking the window's whole widget tree, so that a widget
// added to the window is looked at without anyone listing it.
#include "platform/PlaceKeeper.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace WidgetKinds {

// Whether a click at the widget reaches it, once it is shown and enabled (a panel's button, a
// box opened over a row): it is not see-through for the mouse.
inline bool TakesClicks(const QWidget& widget)
{
    return !widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Every widget of `window` a click reaches now or once shown, the window included.
inline QList<QWidget*> Clickable(QWidget& window)
{
    QList<QWidget*> widgets{&window};
    widgets += window.findChildren<QWidget*>();
    QList<QWidget*> clickable;
    for (QWidget* widget : widgets)
        if (widget->window() == &window && TakesClicks(*widget)) clickable.append(widget);
    return clickable;
}

// A widget named for a failure: its class, object name and place in its window.
inline QString Describe(const QWidget& widget)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    return QStringLiteral("%1 '%2' at %3,%4 (%5x%6)")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(widget.width())
        .arg(widget.height());
}

// The widgets of `window` that take clicks and are of no kind, named.
inline QStringList OfNoKind(QWidget& window)
{
    QStringList named;
    for (const QWidget* widget : Clickable(window))
        if (PlaceKeeper::KindOf(*widget) == PlaceKeeper::Kind::Unknown) named << Describe(*widget);
    return named;
}

// How many of the widgets of `window` that take clicks are of `kind`.
inline int CountOf(QWidget& window, PlaceKeeper::Kind kind)
{
    int count = 0;
    for (const QWidget* widget : Clickable(window))
        if (PlaceKeeper::KindOf(*widget) == kind) ++count;
    return count;
}

}  // namespace WidgetKinds
