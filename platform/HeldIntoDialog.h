#pragma once
// A dialog, message box or menu shown while a key is held waits for a fresh press of that key.
//
// A key whose first press opens a dialog is usually still down when the dialog comes up, and
// its repeats would answer it before the user has read it: a held Return on Print set the
// printer up and printed unseen, a held Return on Save As answered "replace it?", a notice went
// as soon as it came. So a dialog, a message box, a menu or any modal window, however shown
// (exec, open, show), takes only the presses that went down after it was shown
// (HeldKeys::PressedSince): the keys then down, their repeats and their release do not reach it,
// nor does a key whose press the program never saw (held as it got the keyboard back from the
// window manager). A press of such a key that is no repeat, which comes only after the key was
// let go, reaches it as usual. Keys pressed after it came up are its own from the first.
//
// The same holds the other way: a key held as a dialog or message box goes (the Return that
// answered it, still down) gives the window under it none of its repeats, nor its release,
// until it is pressed afresh. A held Return that answered a question went on to move the
// current cell of the sheet under it fifty rows down. A menu or list that drops down is not
// counted: it comes and goes under the user's typing.
//
// The application object hands it every event after HeldKeys has seen it (GuardedApplication).
class QEvent;
class QObject;

namespace HeldIntoDialog {

// Takes note of the dialogs shown among the events the application delivers.
void Note(QObject* receiver, const QEvent& event);

// Whether `event` for `receiver` is a held key's repeat or release for a dialog shown while the
// key was down, to be dropped here and now.
bool Drops(QObject* receiver, QEvent* event);

}  // namespace HeldIntoDialog
