#pragma once
// A window or control kept busy for a piece of work (a rebuild, an export, a computation), and
// given back however the work ends, also when it throws: the one guard every window uses.
//
// Besides disabling the widget it may
//  - keep the focus: disabling a window takes the keyboard focus from whatever box had it, also
//    from the box the user has just clicked into to leave another; the focus goes back to that
//    box when the work is done, so that what the user types next reaches it (unless the work
//    put another window in front on purpose: a message, a drill-down). A window with a
//    FocusKeeper of its own is handed the work: it keeps the box and gives it back;
//  - hold a busy flag: a second piece of work started meanwhile (a key, a timer, a focus change
//    the work caused) finds it set and is refused; the guard then does nothing at all and
//    converts to false;
//  - show the hourglass, and the default pointer after.
//
// Disabling a window takes the focus from the box that holds it, and that box's lost-focus
// handler may disable and enable the same window again while the first disabling is still
// walking its children. Enabled in the middle of that walk, the window counted as enabled
// while the children after that point stayed disabled, and the closing enable then did
// nothing: the window's boxes stayed grey for good. So only the outermost scope on a widget
// disables and enables it; scopes opened inside it leave it alone.
#include "platform/MousePointer.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class DisabledWhile {
public:
    // A prompt the work shows over the widget it keeps disabled (a password asked during an
    // open): the widget enabled, so that the prompt it owns takes keys (being modal, the prompt
    // keeps every other input away), and the default pointer, while it lives; both as they were
    // after. Without a widget, the pointer alone.
    class LentToPrompt {
    public:
        explicit LentToPrompt(QWidget* widget);
        ~LentToPrompt();
        LentToPrompt(const LentToPrompt&) = delete;
        LentToPrompt& operator=(const LentToPrompt&) = delete;

    private:
        QPointer<QWidget> lent_;
        PointerShape pointer_;
    };

    struct Also {
        QWidget* keepFocusIn = nullptr;  // the window whose focused box gets the focus back
        bool* busyFlag = nullptr;        // set for the work; already set refuses it
        bool hourglass = false;
    };

    explicit DisabledWhile(QWidget& widget);
    DisabledWhile(QWidget& widget, Also also);
    // The rest without disabling anything: for work that shows the window's own dialogs.
    explicit DisabledWhile(Also also);
    ~DisabledWhile();
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

    // False when the busy flag was already set: the work is refused.
    explicit operator bool() const { return entered_; }

private:
    void GiveFocusBack();

    QWidget* widget_ = nullptr;
    bool entered_ = false;
    bool outermost_ = false;
    QMetaObject::Connection forget_;
    Also also_;
    QPointer<QWidget> focusWindow_;
    QPointer<QWidget> focused_;
    bool keeperKeeps_ = false;  // the window's own FocusKeeper gives the focus back
};
