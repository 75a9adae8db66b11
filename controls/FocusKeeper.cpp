#include "controls/FocusKeeper.h"

#include <QHash>
#include <QObject>

namespace {
QHash<const QWidget*, FocusKeeper*>& Keepers()
{
    static QHash<const QWidget*, FocusKeeper*> keepers;
    return keepers;
}
}  // namespace

FocusKeeper* FocusKeeper::Of(const QWidget* window)
{
    return window ? Keepers().value(window) : nullptr;
}

void FocusKeeper::KeepFocusOf(QWidget& window)
{
    window_ = &window;
    Keepers().insert(window_, this);
    // A window gone first leaves no keeper behind for a successor at the same address.
    QObject::connect(&window, &QObject::destroyed, [key = window_] { Keepers().remove(key); });
}

FocusKeeper::~FocusKeeper()
{
    if (window_ && Keepers().value(window_) == this)
        Keepers().remove(window_);
}
