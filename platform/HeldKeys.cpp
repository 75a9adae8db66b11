#include "platform/HeldKeys.h"

#include <QHash>
#include <QKeyEvent>
#include <QSet>

namespace HeldKeys {

namespace {
// The stamp of each key's last release; one entry per key ever let go, a few dozen at most.
QHash<int, quint64>& ReleasedAt()
{
    static QHash<int, quint64> releasedAt;
    return releasedAt;
}

// The keys pressed and not let go since; a handful at most.
QSet<int>& DownKeys()
{
    static QSet<int> down;
    return down;
}

// Each key's last press: its number, its stamp, whether it came as the shortcut check ahead of
// a press, whether a release of it came since, whether it is held (pressed and not let go for
// good: the release of a held key's repeat is followed by its press), and whether the program
// saw it go down.
struct LastPress {
    quint64 number = 0;
    quint64 stamp = 0;
    bool check = false;
    bool released = false;
    bool held = false;
    bool unseen = false;
};

QHash<int, LastPress>& Presses()
{
    static QHash<int, LastPress> presses;
    return presses;
}

quint64& PressNumbers()
{
    static quint64 number = 0;
    return number;
}

quint64 NextPressNumber() { return ++PressNumbers(); }

// The number of each key's press that a refusal was told for last.
QHash<int, quint64>& ToldPresses()
{
    static QHash<int, quint64> told;
    return told;
}

// The key event being delivered now, innermost, if any.
const QKeyEvent*& Delivering()
{
    static const QKeyEvent* key = nullptr;
    return key;
}

bool IsKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// A press's shortcut check comes before the press itself, both stamped alike, with no release
// between; a repeat comes after a release (HeldKeys::Repeats). Of the presses the program makes
// itself, unstamped, each is a press of its own but for the one after its shortcut check.
//
// A repeat goes on with the press before it only while that press is held. A repeat of a key
// not known to be down went down where the program could not see it (the window manager held the
// keyboard for a shortcut of its own, another program had it): a press of its own, which went
// down before anything the program has seen since.
void NotePress(const QKeyEvent& key)
{
    LastPress& last = Presses()[key.key()];
    const bool stamped = key.timestamp() != 0;
    const bool itsCheckBefore = !last.released && ((stamped && last.stamp == key.timestamp()) ||
                                                   (last.check && key.type() == QEvent::KeyPress));
    const bool repeats = Repeats(key);
    if (last.number == 0 || !((repeats && last.held) || itsCheckBefore)) {
        last.number = NextPressNumber();
        last.unseen = repeats;
    }
    last.stamp = key.timestamp();
    last.check = key.type() == QEvent::ShortcutOverride;
    last.released = false;
    last.held = true;
}

// A release after a release let its key go for good: no press came between. One release is
// delivered to the window first and then to its box: the same stamp twice is the same release.
void NoteRelease(const QKeyEvent& key)
{
    LastPress& last = Presses()[key.key()];
    const auto releasedAt = ReleasedAt().constFind(key.key());
    const bool again = last.released && key.timestamp() != 0 && releasedAt != ReleasedAt().cend() &&
                       *releasedAt == key.timestamp();
    if (last.released && !again)
        last.held = false;
    last.released = true;
    ReleasedAt().insert(key.key(), key.timestamp());
}
}  // namespace

bool Repeats(const QKeyEvent& key)
{
    if (key.isAutoRepeat())
        return true;
    if (key.type() == QEvent::KeyRelease || key.timestamp() == 0)
        return false;
    const auto released = ReleasedAt().constFind(key.key());
    return released != ReleasedAt().cend() && *released == key.timestamp();
}

void Note(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    // A shortcut's key comes as this alone when the shortcut takes it.
    case QEvent::ShortcutOverride:
        NotePress(static_cast<const QKeyEvent&>(event));
        DownKeys().insert(static_cast<const QKeyEvent&>(event).key());
        return;
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        NoteRelease(key);
        if (!key.isAutoRepeat())
            DownKeys().remove(key.key());
        return;
    }
    default:
        return;
    }
}

QList<int> Down() { return DownKeys().values(); }

Delivery::Delivery(const QEvent* event) : outer_(Delivering())
{
    if (!event)
        return;
    Note(*event);
    if (IsKeyEvent(event->type()))
        Delivering() = static_cast<const QKeyEvent*>(event);
}

Delivery::~Delivery() { Delivering() = outer_; }

quint64 PressOf(int key) { return Presses().value(key).number; }

quint64 Mark() { return PressNumbers(); }

bool PressedSince(int key, quint64 mark)
{
    const LastPress press = Presses().value(key);
    return press.number > mark && !press.unseen;
}

bool FirstRefusalOfPress()
{
    const QKeyEvent* key = Delivering();
    if (!key)
        return true;
    const quint64 press = PressOf(key->key());
    quint64& told = ToldPresses()[key->key()];
    if (press != 0 && told == press)
        return false;
    told = press;
    return true;
}

}  // namespace HeldKeys
