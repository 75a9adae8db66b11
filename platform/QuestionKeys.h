#pragma once
// The keys of a question: a message box, or a box that asks for a name.
//
// A message box's buttons are pressed by Space, Return and Enter (Return and Enter press the
// focused button, else the default one), Escape answers as closing the box does, and Alt with a
// button's underlined letter presses that button. A plain character, with or without Shift,
// answers nothing: the toolkit's box presses the button whose underlined letter is typed, so an
// "n" meant for a box of the window underneath threw a change away. It is refused with the
// sound, once per press however long the key is held.
//
// No question takes a key of any kind typed before it was on screen for the user: Alt with a
// letter, Return, Enter, Space and Escape as much as a letter. The window system hands a key to
// the window that has the focus when the program reads it, so keys typed after the command that
// leads to a question (a close, Ctrl+O) are read once the question is up, and answered it
// unseen. Shown is not on screen: under a real window system the box is mapped and drawn some
// time after the program shows it, and until then its keys, the toolkit's shortcuts of its
// buttons included, go to whichever window the window system has them for. So from the moment
// it is shown until it has been drawn, and the events already waiting then have been delivered
// (timers wait: they are the program's own, not the user's), and then for as long as nobody
// can read a box and react (a quarter of a second), every key is refused. The keys
// refused so are not handed back to the window they were typed in: they were meant for what
// would follow the command (the name in an Open dialog), and typed into the document they would
// change it unasked.
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <functional>

class QDialog;

class QuestionKeys : public QObject {
public:
    // What a plain character does in the box once it is on screen.
    enum class Characters { Refused, Typed };

    // Watches the keys of `box` while it lives; `sound` is the refusal sound.
    QuestionKeys(QDialog& box, Characters characters, std::function<void()> sound);
    ~QuestionKeys() override;

    // Shows the box; it takes keys once it is on screen.
    void Show();

    // Whether `event` is a key typed before the question being shown now was on screen, refused
    // here; the application object asks it before any other rule of keys can act on the key (a
    // focused button's Return).
    static bool DropsTypedAhead(QObject* receiver, QEvent* event);
    // The application object tells the end of each delivery: the one that drew the question
    // lets it take keys once the events waiting then have been delivered.
    static void Delivered(QEvent::Type type);

    // Whether the question up now, if any, takes keys: it has been on screen long enough to be
    // read. A test acts on a question once it does, as a user would.
    static bool TakesKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InBox(QObject* watched) const;
    void NoteDrawn(QObject* receiver, const QEvent& event);
    void TakeKeysFromNowOn();
    bool Read() const;
    bool RefusesTypedAhead(QObject* receiver, QEvent* event);
    void Refuse(const QEvent& event);

    QDialog& box_;
    Characters characters_;
    std::function<void()> sound_;
    bool drawn_ = false;
    bool passing_ = false;  // delivering the events waiting when it was drawn
    QElapsedTimer onScreen_;  // since those were delivered
    static QuestionKeys* showing_;
};
