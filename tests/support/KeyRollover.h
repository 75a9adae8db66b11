#pragma once
// Keys as a fast typist's keyboard sends them: each key's press and its release are separate
// events, the next key often goes down before the last comes up, and Ctrl is often let go
// before its letter. Each event is queued through the window system and reaches whatever box
// has the focus when it is delivered, as on a real screen.
#include "tests/support/WindowSystemInput.h"
#include <QApplication>
#include <QString>
#include <QWidget>

namespace KeyRollover {

// The text a key gives under `modifiers`, as the keyboard layout would: letters in lower case,
// Ctrl+letter its control character, figures and "-" as themselves.
inline QString TextOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (modifiers & Qt::ControlModifier) return QString(QChar(key - Qt::Key_A + 1));
        return QString(QChar(key - Qt::Key_A + 'a'));
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Minus || key == Qt::Key_Comma ||
        key == Qt::Key_Period || key == Qt::Key_Space)
        return QString(QChar(key));
    if (key == Qt::Key_Return) return QStringLiteral("\r");
    return {};
}

inline Qt::Key KeyOf(QChar c)
{
    const QChar upper = c.toUpper();
    return static_cast<Qt::Key>(upper.unicode());
}

// One key event, stamped `time`, delivered to the window of the box that has the focus now.
inline void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat,
                 ulong time = WindowSystemInput::NextKeyTime())
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = focus ? focus->window() : QApplication::activeWindow();
    if (!window || !window->windowHandle()) return;
    WindowSystemInput::QueueKeyEvent(window->windowHandle(), time, type, key, modifiers, text, autoRepeat);
    QApplication::processEvents();
    QApplication::processEvents();
}

// A held key's repeat: a release and a press stamped `time`, made by the window system at one
// instant and so both for the window of the box that has the focus now, even where the first
// of them moves the focus.
inline void SendRepeat(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool marked, ulong time)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = focus ? focus->window() : QApplication::activeWindow();
    if (!window || !window->windowHandle()) return;
    QWindow* handle = window->windowHandle();
    WindowSystemInput::QueueKeyEvent(handle, time, QEvent::KeyRelease, key, modifiers, text, marked);
    WindowSystemInput::QueueKeyEvent(handle, time, QEvent::KeyPress, key, modifiers, text, marked);
    QApplication::processEvents();
    QApplication::processEvents();
}

inline void Down(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    Send(QEvent::KeyPress, key, modifiers, TextOf(key, modifiers), autoRepeat);
}

inline void Up(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(QEvent::KeyRelease, key, modifiers, TextOf(key, modifiers), false);
}

// Typed one key after another, each let go before the next goes down.
inline void Type(const QString& text)
{
    for (QChar c : text) {
        const Qt::Key key = KeyOf(c);
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        const QString typed(c);
        Send(QEvent::KeyPress, key, shift, typed, false);
        Send(QEvent::KeyRelease, key, shift, typed, false);
    }
}

// `key` goes down, `next` goes down before `key` comes up, then both come up in that order.
inline void Rolled(int key, Qt::KeyboardModifiers modifiers, int next)
{
    Down(key, modifiers);
    Down(next);
    Up(key, modifiers);
    Up(next);
}

// Ctrl, then the letter; Ctrl comes up first, the letter last.
inline void CtrlLetGoFirst(int letter)
{
    Down(Qt::Key_Control, Qt::ControlModifier);
    Down(letter, Qt::ControlModifier);
    Up(Qt::Key_Control);
    Up(letter);
}

}  // namespace KeyRollover
