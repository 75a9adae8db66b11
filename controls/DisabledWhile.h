#pragma once
// A control or window disabled for a piece of work, and enabled again however the work ends.
//
// Disabling a window takes the focus from the box that holds it, and that box's lost-focus
// handler may disable and enable the same window again while the first disabling is still
// walking its children. Enabled in the middle of that walk, the window counted as enabled
// while the children after that point stayed disabled, and the closing enable then did
// nothing: the window's boxes stayed grey for good. So only the outermost scope on a widget
// disables and enables it; scopes opened inside it leave it alone.
#include <QMetaObject>

class QWidget;

class DisabledWhile {
public:
    explicit DisabledWhile(QWidget& widget);
    ~DisabledWhile();
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    QWidget* widget_;
    bool outermost_;
    QMetaObject::Connection forget_;
};
