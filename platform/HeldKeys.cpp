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
        DownKeys().insert(static_cast<const QKeyEvent&>(event).key());
        return;
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        ReleasedAt().insert(key.key(), key.timestamp());
        if (!key.isAutoRepeat())
            DownKeys().remove(key.key());
        return;
    }
    default:
        return;
    }
}

QList<int> Down() { return DownKeys().values(); }

}  // namespace HeldKeys
