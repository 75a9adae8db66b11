#include "platform/HeldIntoDialog.h"

#include "platform/HeldKeys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace HeldIntoDialog {

namespace {

// A dialog shown and when, in the order of presses (HeldKeys::Mark): a key that went down
// before waits for a fresh press. Only dialogs up are kept, a few at most.
struct Waiting {
    QPointer<QWidget> dialog;
    quint64 shownAt = 0;
};

std::vector<Waiting>& Dialogs()
{
    static std::vector<Waiting> dialogs;
    return dialogs;
}

// The keys down when a dialog went, held as it was answered or while it was up; a handful at
// most, each until it is pressed afresh.
QList<int>& KeysOfGoneDialogs()
{
    static QList<int> keys;
    return keys;
}

bool IsDialog(const QWidget& window)
{
    switch (window.windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Popup:
        return true;
    default:
        return window.isModal();
    }
}

// The window of a box the event is for; a window-system window stands for itself.
QObject* WindowOf(QObject* receiver)
{
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->window();
    return receiver;
}

Waiting* WaitingFor(const QObject* receiver)
{
    auto& dialogs = Dialogs();
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [](const Waiting& w) { return !w.dialog; }),
                  dialogs.end());
    const auto found = std::find_if(dialogs.begin(), dialogs.end(), [receiver](const Waiting& w) {
        return w.dialog == receiver || (receiver->isWindowType() && w.dialog->windowHandle() == receiver);
    });
    return found == dialogs.end() ? nullptr : &*found;
}

void Shown(QWidget& dialog)
{
    if (Waiting* waiting = WaitingFor(&dialog)) {
        // Shown again: what is down now counts.
        waiting->shownAt = HeldKeys::Mark();
        return;
    }
    Dialogs().push_back({&dialog, HeldKeys::Mark()});
}

// A menu or list that drops down is no dialog here: it comes and goes as the user types into
// the box it belongs to, and the letter then held is the user's for that box.
void Gone(QWidget& dialog)
{
    if (Waiting* waiting = WaitingFor(&dialog))
        waiting->dialog = nullptr;
    if (dialog.windowType() == Qt::Popup)
        return;
    for (const int key : HeldKeys::Down())
        if (!KeysOfGoneDialogs().contains(key))
            KeysOfGoneDialogs().append(key);
}

// A repeat or the release of a key held as a dialog went, wherever it now goes; its fresh
// press ends the wait.
bool DropsHeldFromGoneDialog(QEvent::Type type, QKeyEvent& key)
{
    QList<int>& keys = KeysOfGoneDialogs();
    if (keys.isEmpty() || !keys.contains(key.key()))
        return false;
    if (type == QEvent::KeyRelease || HeldKeys::Repeats(key))
        return true;
    // A fresh press; the shortcut check ahead of it leaves the wait to the press itself.
    if (type == QEvent::KeyPress)
        keys.removeAll(key.key());
    return false;
}

}  // namespace

void Note(QObject* receiver, const QEvent& event)
{
    if ((event.type() != QEvent::Show && event.type() != QEvent::Hide) || !receiver || !receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    if (!widget->isWindow() || !IsDialog(*widget))
        return;
    if (event.type() == QEvent::Show)
        Shown(*widget);
    else
        Gone(*widget);
}

bool Drops(QObject* receiver, QEvent* event)
{
    if (!event || !receiver || (Dialogs().empty() && KeysOfGoneDialogs().isEmpty()))
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (DropsHeldFromGoneDialog(type, *key)) {
        key->accept();
        return true;
    }
    const Waiting* waiting = Dialogs().empty() ? nullptr : WaitingFor(WindowOf(receiver));
    // Only a press that went down after the dialog came up is its own; its shortcut check and
    // its repeats go with it. The window system may have handed the release of a key held
    // before to the window under the dialog, which drops it unseen.
    if (!waiting || HeldKeys::PressedSince(key->key(), waiting->shownAt))
        return false;
    // Taken, so that no shortcut of the dialog acts on it either.
    key->accept();
    return true;
}

}  // namespace HeldIntoDialog
