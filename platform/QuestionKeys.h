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
// buttons included, go to whichever window the window system has them for. So every key is
// refused from the moment the box is shown until it has been drawn, and the events already
// waiting then have been delivered (timers wait: they are the program's own, not the user's).
// After that a press is taken only once the box has been on screen for as long as nobody can
// read a box and react (UnreadMs), judged by when the key was typed: the window system stamps
// each key with its own clock (WindowSystemClock), and the box notes that clock's time as it is
// drawn, so a key typed early and read late by a busy program is refused all the same. Where
// the clock of the stamps is not known, the time the key is read stands for it.
//
// A press refused so is refused with all its repeats, marked or not (HeldKeys), and its release,
// until the key is pressed afresh: a key pressed as the box came up and held answered it by its
// repeats once the quarter second was past. So is a key that went down before the box was
// shown, wherever its press went (the window that asks, no window, or the window manager, which
// holds the keyboard for its own Alt+F4 and lets the program see the key only from its first
// repeat): what is down is known application-wide from its first press (HeldKeys), and a repeat
// is judged by the press it repeats, never by its own stamp, which the window system makes new
// at every repeat. Every refused press sounds once, with its repeats, before the box is mapped
// or after, whatever the key (Alt with a letter, Return, Escape, Space, a letter): also the
// shortcut check the toolkit makes of a key typed before the box is mapped, which is all that
// reaches the program of it, and the first repeat of a key held from before. The keys refused
// are not handed back to the window they were typed in: they were meant for what would follow
// the command (the name in an Open dialog), and typed into the document they would change it
// unasked.
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

class QDialog;
class QKeyEvent;

class QuestionKeys : public QObject {
public:
    // How long a question is on screen before it takes a key. A box is mapped and drawn within a
    // few hundredths of a second of the command that asks it, sooner than anyone can read it, let
    // alone react: a key typed sooner was typed for something else (a close followed at once by
    // Alt+N meant for the next window), not as an answer.
    static constexpr qint64 UnreadMs = 250;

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
    // read, by the time the program reads keys. A test acts on a question once it does, as a
    // user would.
    static bool TakesKeys();
    // The window system's time at which the question up now was drawn, once it was and where
    // the clock of the window system is known.
    static std::optional<ulong> DrawnAt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InBox(QObject* watched) const;
    void NoteDrawn(QObject* receiver, const QEvent& event);
    void TakeKeysFromNowOn();
    bool Read() const;
    bool TypedOnceRead(const QKeyEvent& key) const;
    bool RefusesTypedAhead(QObject* receiver, QEvent* event);
    bool Refuses(const QEvent& event);
    void Refuse(const QEvent& event);

    QDialog& box_;
    Characters characters_;
    std::function<void()> sound_;
    bool drawn_ = false;
    std::optional<ulong> drawnAt_;  // on the window system's clock
    bool passing_ = false;  // delivering the events waiting when it was drawn
    QElapsedTimer onScreen_;  // since those were delivered
    quint64 shownAt_ = 0;  // in the order of presses (HeldKeys::Mark)
    QHash<int, quint64> refusedPresses_;  // key, and its press refused (HeldKeys::PressOf)
    QHash<int, quint64> takenPresses_;    // key, and its press taken
    QuestionKeys* shownBefore_ = nullptr;  // the question this one stands in for
    static QuestionKeys* showing_;
};
