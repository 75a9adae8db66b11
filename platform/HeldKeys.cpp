#include "platform/HeldKeys.h"

#include <QHash>
#include <QKeyEvent>

namespace HeldKeys {

namespace {
// The stamp of each key's last release; one entry per key ever let go, a few dozen at most.
QHash<int, quint64>& ReleasedAt()
{
    static QHash<int, quint64> releasedAt;
    return releasedAt;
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
    if (event.type() != QEvent::KeyRelease)
        return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    ReleasedAt().insert(key.key(), key.timestamp());
}

}  // namespace HeldKeys
