#include "platform/TypedAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {
QWidget* WindowOf(QObject* receiver)
{
    QWidget* widget = receiver && receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
    return widget ? widget->window() : nullptr;
}

// No other window of the program has come to the front since: a dialog the command went on to
// show takes no keys typed for the window under it. (Where the window system hands the
// activation to nothing as the progress window goes, the window typed in is still the one.)
bool StillTheWindowTypedIn(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &window)
        return false;
    const QWidget* active = QApplication::activeWindow();
    return !active || active == &window;
}
}  // namespace

TypedAhead::TypedAhead() = default;
TypedAhead::~TypedAhead() = default;

void TypedAhead::Keep(QObject* receiver, const QKeyEvent& key)
{
    keys_.push_back({WindowOf(receiver), std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key.clone()))});
}

void TypedAhead::KeepPress(QObject* receiver, const QKeyEvent& press)
{
    Keep(receiver, press);
    pressed_.push_back(press.key());
}

bool TypedAhead::KeepRelease(QObject* receiver, const QKeyEvent& release)
{
    const auto found = std::find(pressed_.begin(), pressed_.end(), release.key());
    if (found == pressed_.end())
        return false;
    pressed_.erase(found);
    Keep(receiver, release);
    return true;
}

void TypedAhead::Deliver()
{
    std::vector<Key> due = std::exchange(keys_, {});
    pressed_.clear();
    for (Key& key : due) {
        if (!key.window || !StillTheWindowTypedIn(*key.window))
            continue;
        // The box that has the focus now: a Tab typed ahead moves the letters after it on.
        if (QWidget* focus = key.window->focusWidget())
            QCoreApplication::sendEvent(focus, key.event.get());
    }
}
