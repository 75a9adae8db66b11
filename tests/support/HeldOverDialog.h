#pragma once
// A key held on the box that has the focus, whose first press brings up a dialog, a message box
// or a menu, as X sends it: the first press; once the dialog shows, repeats as releases and
// presses stamped alike and none marked, then the key's release; then the key pressed afresh and
// let go, as a user who has read the dialog answers it. Each event reaches the box that has the
// focus as it is delivered, as on a real screen.
#include "platform/QuestionKeys.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/ProgressWatch.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

struct HeldOverDialog {
    bool shown = false;              // the dialog came up under the held key
    bool upAfterRelease = false;     // still up once the repeats and the release were delivered
    bool upAfterFreshPress = false;  // still up once the key was pressed and let go again
};

// `dialog` finds the dialog the first press brings up, nullptr until then.
inline HeldOverDialog HoldOverDialog(int key, const std::function<QWidget*()>& dialog, int repeats = 20)
{
    const QString text = KeyRollover::TextOf(key, Qt::NoModifier);
    const auto send = [&](QEvent::Type type, ulong time) { KeyRollover::Send(type, key, Qt::NoModifier, text, false, time); };
    HeldOverDialog seen;
    bool done = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QPointer<QWidget> shown = dialog();
        // A question takes keys once it has been on screen long enough to be read.
        if (!shown || !shown->isVisible() || !QuestionKeys::TakesKeys())
            return;
        poll.stop();
        seen.shown = true;
        for (int i = 0; i < repeats; ++i)
            KeyRollover::SendRepeat(key, Qt::NoModifier, text, false, WindowSystemInput::NextKeyTime());
        send(QEvent::KeyRelease, WindowSystemInput::NextKeyTime());
        seen.upAfterRelease = shown && shown->isVisible();
        send(QEvent::KeyPress, WindowSystemInput::NextKeyTime());
        send(QEvent::KeyRelease, WindowSystemInput::NextKeyTime());
        seen.upAfterFreshPress = shown && shown->isVisible();
        done = true;
    });
    poll.start(1);
    RunInEventLoopUntil([&] { send(QEvent::KeyPress, WindowSystemInput::NextKeyTime()); }, [&] { return done; });
    return seen;
}

// The message box up now, if any; its text goes to `text`.
inline QWidget* MessageBoxShown(QString& text)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box)
        text = box->text();
    return box;
}
