#pragma once
// A name typed into a shown open/save dialog as the keyboard delivers it: every letter goes to
// whatever holds the focus, then one Enter, which presses OK, when the letters have not already
// ended the dialog.
#include <QString>
#include <QTest>
#include <QWidget>

inline void TypeOnFocus(QWidget& dialog, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, c.toLatin1());
}

inline void TypeNameAndEnter(QWidget& dialog, const QString& name)
{
    TypeOnFocus(dialog, name);
    if (dialog.isVisible())
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
}
