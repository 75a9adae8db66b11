/*
 * An event filter that turns a double click on a watched widget into a second press, so the second
 * click of a quick pair acts like the first.
 */
#include "calculator/ui/EveryClickCounts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

void EveryClickCounts::Watch(QWidget& button) { button.installEventFilter(this); }

bool EveryClickCounts::eventFilter(QObject* watched, QEvent* event) {
    // Every other event passes through untouched.
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    const auto* click = static_cast<QMouseEvent*>(event);
    QMouseEvent press(QEvent::MouseButtonPress, click->position(), click->scenePosition(), click->globalPosition(),
                      click->button(), click->buttons(), click->modifiers(), click->pointingDevice());
    QCoreApplication::sendEvent(watched, &press);
    // Returning true drops the double click once the made-up press has been delivered.
    return true;
}
