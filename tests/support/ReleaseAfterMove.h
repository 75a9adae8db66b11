#pragma once
// Typing at speed: the last key of a value is let go only after Tab, Enter or an arrow has gone
// down. Each press and release goes, as the keyboard sends it, to whatever box has the focus
// at that moment.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

inline QWidget* KeyboardFocus()
{
    return QApplication::focusWidget();
}

// Types `text` into the focused box; the last character comes up after `move` went down.
inline void TypeThenMoveBeforeLettingGo(const QString& text, Qt::Key move)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        QTest::keyClick(KeyboardFocus(), text.at(i).toLatin1());
    const char last = text.back().toLatin1();
    QTest::keyPress(KeyboardFocus(), last);
    QTest::keyPress(KeyboardFocus(), move);
    QTest::keyRelease(KeyboardFocus(), last);
    QTest::keyRelease(KeyboardFocus(), move);
    QApplication::processEvents();
}

inline const char* KeyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Tab: return "Tab";
    case Qt::Key_Return: return "Enter";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Up: return "Up";
    case Qt::Key_Insert: return "Insert";
    default: return "key";
    }
}
