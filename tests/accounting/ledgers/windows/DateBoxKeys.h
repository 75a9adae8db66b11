#pragma once
// Delete and Tab as the keyboard gives them (the keys with the DEL and TAB characters as their
// texts) in a date box.
#include "controls/CalanderForm.h"

#include <QApplication>
#include <QTest>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

inline void PressEditingKey(QLineEdit* box, Qt::Key key, QChar text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(text));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(text));
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : box, &release);
    QApplication::processEvents();
}

// Delete takes the character after the caret out of `text`.
inline void ExpectDeleteDeletes(CalanderForm& date, const QString& text)
{
    QLineEdit* box = date.DateX();
    date.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(date.window()));
    box->setFocus(Qt::MouseFocusReason);  // clicked into
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    box->setText(text);
    box->setCursorPosition(0);
    PressEditingKey(box, Qt::Key_Delete, QChar(0x7F));
    EXPECT_EQ(box->text(), text.mid(1));
}

// Whether the window holds a box the Tab key can move to besides `date`: a scroll bar, say,
// that shows only when the window's contents do not fit it.
inline bool HasAnotherTabStop(const CalanderForm& date)
{
    QWidget* window = date.window();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w == &date || date.isAncestorOf(w) || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            return true;
    }
    return false;
}

// Tab leaves the focused date box for the window's next box, and stays in it when the window
// has no other box to go to.
inline void ExpectTabActs(CalanderForm& date)
{
    QLineEdit* box = date.DateX();
    ASSERT_TRUE(box->hasFocus());
    const bool another = HasAnotherTabStop(date);
    PressEditingKey(box, Qt::Key_Tab, QChar(u'\t'));
    // The window's own focus: a rebuild that leaving the box runs may show its wait screen,
    // which the test platform does not hand the activation back from.
    const QWidget* focus = date.window()->focusWidget();
    if (another)
        EXPECT_TRUE(focus && !date.isAncestorOf(focus)) << "Tab stays in the box";
    else
        EXPECT_EQ(focus, box) << "Tab leaves the box for no other";
}

inline void ExpectDeleteDeletesAndTabActs(CalanderForm& date, const QString& text)
{
    ExpectDeleteDeletes(date, text);
    if (!::testing::Test::HasFatalFailure())
        ExpectTabActs(date);
}
