#pragma once
// The programs' application object. It counts the delivery of window-upkeep events (resize, paint,
// show, focus, keys) as a PendingEvents::Hold, so that a long job reached from such a handler runs
// to its end without pumping events under the handler's feet. It shows every key event to
// HeldKeys, so that every window can tell a held key's repeats, and keeps a held key's repeats
// from a dialog shown while it was down (HeldIntoDialog). A wheel turn changes no box that lacks
// the focus and no box of a scrolled page: it goes on to the page (WheelRule). Once given a
// prompt, it also shows any error that a handler let through, and the program goes on
// (EscapedErrors.h).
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
