#pragma once
// Keys as the keyboard gives them to a calculator window: pressed and released on whatever has
// the focus then.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void WindowKey(Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// "\r" is Enter.
inline void WindowType(const QString& keys) {
    for (QChar c : keys) {
        if (c == u'\r') WindowKey(Qt::Key_Return);
        else WindowKey(static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
    }
}
