#pragma once
// A held key's repeats. The window system repeats a held key as a release and a press stamped
// with the same time, and the toolkit marks only some of those presses as repeats: which ones
// depends on how busy the program is. So a press is a repeat when it is marked as one, or when
// it carries the stamp of the release of the same key just before it. Events the program makes
// itself carry no stamp and are never repeats.
//
// Ask it wherever a key acts once however long it is held: a command (delete, insert, save,
// open, print, new, a search started by Enter) and a key that adds or removes rows. Typing keys
// (TypingKey.h) do not ask: they repeat.
//
// It must see every key press and release, whichever window or box it reaches and whether or not it is
// then dropped: the focus may move to another box, even another window, while a key is held,
// and the repeats that follow are repeats there too. The application object hands it every
// event before anything else looks at it (GuardedApplication).
#include <QList>
#include <QtGlobal>

class QEvent;
class QKeyEvent;

namespace HeldKeys {

// Whether the press `key` repeats a held key rather than being a press of its own. Of a
// release it tells only whether it is marked as a repeat's: the press that would tell by its
// stamp has not come yet.
bool Repeats(const QKeyEvent& key);

// Takes note of the key presses and releases among the events the application delivers.
void Note(const QEvent& event);

// Notes `event` and, while it lives, that the event being delivered is that key event, if it is
// one: a refusal made meanwhile is the refusal of its press.
class Delivery {
public:
    explicit Delivery(const QEvent* event);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    const QKeyEvent* outer_;
};

// Which press of `key` its events delivered now belong to: a number that changes with each
// press that is no repeat, and that a press's shortcut check, its repeats and its release share.
quint64 PressOf(int key);

// A point in the order of presses: what went down after it is newer than anything down then.
quint64 Mark();

// Whether the press of `key` being delivered went down after `mark`, as the program saw it go
// down. A key pressed before, its repeats and its release, and a key held where the program could
// not see it go down (its first event here a repeat), went down before: the window shown at the
// mark could not have been read when it was pressed.
bool PressedSince(int key, quint64 mark);

// Whether a refusal made now is the first of the press being delivered: a press and all its
// repeats are one press for the user, told of once. A refusal made outside the delivery of a
// key (a paste by the mouse, a drop, a job's end) is always the first.
bool FirstRefusalOfPress();

// The keys that are down now, as far as the events delivered tell: pressed, and not let go
// since but for a release marked as a repeat's. A release the program never saw (the key was
// let go over another program) leaves its key here until it is pressed and let go again.
QList<int> Down();

}  // namespace HeldKeys
