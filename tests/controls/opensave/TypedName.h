#pragma once
// A name typed into a shown open/save dialog as the keyboard delivers it: every letter goes to
// whatever holds the focus, then Enter twice (from the name box to OK, then OK pressed), when
// the letters have not already ended the dialog.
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
    for (int i = 0; i < 2 && dialog.isVisible(); ++i)
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
}
