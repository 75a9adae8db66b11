#pragma once
// The keys of a question (a message box). Its buttons are pressed by Space, Return and Enter
// (Return and Enter press the focused button, else the default one), Escape answers as closing
// the box does, and Alt with a button's underlined letter presses that button. A plain
// character, with or without Shift, answers nothing: the toolkit's box presses the button whose
// underlined letter is typed, so an "n" meant for a box of the window underneath threw a change
// away. It is refused with the sound.
//
// Keys typed before the question was shown answer nothing either. The window system hands a
// key to the window that has the focus when the program reads it, so keys typed ahead of a
// command that asks are read once the question is up, and answered it unseen. The question is
// shown, then every event already waiting is delivered with its keys refused (timers wait: they
// are the program's own, not the user's), and only then does it take keys. The keys refused so
// are not handed back to the window they were typed in: they were meant for what would follow
// the command (the name in an Open dialog), and typed into the document they would change it
// unasked.
#include <QObject>

class Prompt;
class QMessageBox;

class QuestionKeys : public QObject {
public:
    // Watches the keys of `box` while it lives; `prompt` sounds what it refuses.
    QuestionKeys(QMessageBox& box, Prompt& prompt);
    ~QuestionKeys() override;

    // Shows the box and delivers the events waiting for the program, refusing their keys.
    void ShowPastTypedAhead();

    // Whether `event` is a key typed ahead of the question being shown now, refused here; the
    // application object asks it before any other rule of keys can act on the key (a focused
    // button's Return).
    static bool DropsTypedAhead(QObject* receiver, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InBox(QObject* watched) const;
    bool RefusesTypedAhead(QObject* watched, QEvent* event);

    QMessageBox& box_;
    Prompt& prompt_;
    static QuestionKeys* showing_;
};
