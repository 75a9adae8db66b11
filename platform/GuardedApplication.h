#pragma once
// The programs' application object. It counts the delivery of window-upkeep events (resize, paint,
// show, focus, keys) as a PendingEvents::Hold, so that a long job reached from such a handler runs
// to its end without pumping events under the handler's feet. It shows every key event to
// HeldKeys, so that every window can tell a held key's repeats, and keeps a held key's repeats
// from a dialog shown while it was down (HeldIntoDialog). Once given a prompt, it also shows
// any error that a handler let through, and the program goes on (EscapedErrors.h).
//
// The rules of input that hold for every window live here, once, so that a new window cannot
// miss them:
// - a held key's repeats are told apart (HeldKeys), and a dialog shown while a key is held takes
//   none of its repeats (HeldIntoDialog);
// - input made during a job is dropped, keys typed during a save, export or print kept for after
//   it (JobInput);
// - a question takes no key typed before it was on screen (QuestionKeys), and a key held as a
//   dialog goes gives the window under it none of its repeats (HeldIntoDialog);
// - a focused button is pressed by Space, Return and Enter only, once per press, and refuses a
//   typed character with the sound of the program's prompt (ButtonKeys, ProgramPrompt). What a
//   typed character is, one rule tells for all (TypingKey);
// - a chord with Alt is a command or nothing: a character typed with Alt that no shortcut or
//   open menu took types nothing anywhere and sounds (AltGr, which types, is no Alt chord);
// - Escape cancels every dialog, as its Cancel button does, whatever box has the focus
//   (EscapeCancels);
// - a wheel turn changes no box that lacks the focus and no box of a scrolled page: it goes on
//   to the page (WheelRule);
// - a window's keyboard place is kept through every move of the focus the user did not aim, and
//   a key typed while no widget shows it brings it back (PlaceKeeper).
#include <QApplication>

class Prompt;

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // The prompt must outlive the event loop; nullptr lets errors through again.
    void ReportEscapesThrough(Prompt* prompt) { escapePrompt_ = prompt; }

private:
    Prompt* escapePrompt_ = nullptr;
};
