#pragma once
// The keys of a focused button, in every program and for every kind of button, as on every
// desktop: Space, Return and Enter press it. Escape goes on to the window, where a dialog's
// cancel takes it. Any other character is refused with the warning sound: it was meant for a
// box, and pressing the button on it acts where the user meant to type (a Tab too many, then
// a figure, would open a window or delete an account). Keys that type nothing (arrows, Tab,
// Delete, function keys) and characters held with Ctrl or Alt (TypesCharacter) are no typing
// and are left to the control and the window.
//
// A press acts once however long the key is held, unless the button types (a calculator's
// figure key): a toggle changes once per press.
//
// The application object gives the toolkit's buttons the rule (GuardedApplication), so that no
// button of any window can miss it; our drawn buttons (controls/SuperButton) follow the same
// meaning in their own key handler, as their hosts hear each of their keys first.
class QEvent;
class QKeyEvent;
class QObject;

namespace ButtonKeys {

enum class Meaning {
    Press,   // Space, Return, Enter
    PassOn,  // Escape, and characters held with Ctrl or Alt: the window's
    Refuse,  // a typed character, Backspace included
    Other,   // a key that types nothing: the control's own
};

Meaning Of(const QKeyEvent& key);

// Applies the rule to a key press for a toolkit button, sounding what it refuses through the
// program's prompt (ProgramPrompt); true when the press was taken here. Check boxes and option
// buttons are pressed by Space alone: Return and Enter go on to the dialog, as they always have
// on those.
bool Takes(QObject* receiver, QEvent* event);

}  // namespace ButtonKeys
