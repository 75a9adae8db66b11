#include "platform/JobInput.h"

#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/TypedAhead.h"
#include "platform/TypingKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace JobInput {

namespace {
Job* innermost = nullptr;
int drainsDue = 0;  // jobs ended where their held input could not be dropped at once
TypeAhead drainsTypeAhead = TypeAhead::Kept;  // Dropped when any of them drops the keys
Qt::MouseButtons droppedButtons;
QSet<int> droppedKeys;
TypedAhead typedAhead;
bool deliveryPosted = false;

bool IsPress(int type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// A prompt the job shows (a password, an error) is modal and newer than the job.
bool ForAPromptOfTheJob(QWidget* modalAtStart)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != modalAtStart;
}

// The window system's request is carried out as if it came once the job has returned.
void CloseLater(QObject* window)
{
    QTimer::singleShot(0, window, [guard = QPointer<QWindow>(static_cast<QWindow*>(window))] {
        if (guard)
            guard->close();
    });
}

// Drops the release of a press that was dropped, so that no control sees half a click.
bool DropsRelease(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::NonClientAreaMouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (!(droppedButtons & button))
            return false;
        droppedButtons &= ~button;
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The key stays dropped: a held key's repeats come as a release and a press, and only
        // the press tells whether the key was let go (ForgetDroppedPress).
        return droppedKeys.contains(key->key());
    }
    return Running() && (event->type() == QEvent::TabletRelease || event->type() == QEvent::TouchEnd);
}


// A press let through starts afresh: its release is the user's, whatever was dropped before.
void ForgetDroppedPress(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::NonClientAreaMouseButtonPress)
        droppedButtons &= ~static_cast<QMouseEvent*>(event)->button();
    else if (event->type() == QEvent::KeyPress && !HeldKeys::Repeats(*static_cast<QKeyEvent*>(event)))
        droppedKeys.remove(static_cast<QKeyEvent*>(event)->key());
}

QWidget* ModalAtStart() { return innermost ? innermost->ModalAtStart() : nullptr; }

bool KeepsTypeAhead() { return (innermost ? innermost->Keys() : drainsTypeAhead) == TypeAhead::Kept; }

// Keys typed while a job that keeps them runs: a typing key's every press is kept, as it
// would have typed, and an act-once key's press unless it is a held key's repeat; a release with
// its press. True when `event` was kept, or is a key event to drop here.
//
// A typing key's press is not asked whether it repeats: two equal letters typed within one
// tick of the clock (a remote desktop, a scanner) look just like a held key's repeat.
bool KeepsTyped(QObject* receiver, QEvent* event)
{
    if (!KeepsTypeAhead())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The press itself comes next, and is kept.
        return true;
    case QEvent::KeyPress: {
        const auto& press = *static_cast<QKeyEvent*>(event);
        if (!IsTypingKey(press) && HeldKeys::Repeats(press)) {
            droppedKeys.insert(press.key());
            return true;
        }
        // Its release is the user's, whatever was dropped before.
        droppedKeys.remove(press.key());
        typedAhead.KeepPress(receiver, press);
        return true;
    }
    case QEvent::KeyRelease:
        return typedAhead.KeepRelease(receiver, *static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

// The kept keys go out once the job's window has given the focus back: the guard that disabled
// it ends after the job, and gives the focus back on the event loop's next turn at the latest.
void DeliverTypedAheadSoon()
{
    if (typedAhead.Empty() || deliveryPosted)
        return;
    deliveryPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            deliveryPosted = false;
            // Another job began meanwhile: they go out after it, behind nothing typed later.
            if (!Running())
                typedAhead.Deliver();
        });
    });
}

void NoteDroppedPress(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::NonClientAreaMouseButtonPress ||
        event->type() == QEvent::MouseButtonDblClick)
        droppedButtons |= static_cast<QMouseEvent*>(event)->button();
    else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        droppedKeys.insert(static_cast<QKeyEvent*>(event)->key());
}
}  // namespace

Job::Job(TypeAhead typeAhead)
    : modalAtStart_(QApplication::activeModalWidget()),
      outer_(innermost),
      typeAhead_(outer_ && outer_->typeAhead_ == TypeAhead::Dropped ? TypeAhead::Dropped : typeAhead)
{
    innermost = this;
}

Job::~Job()
{
    if (!outer_) {
        // Still dropped: this job is innermost until it goes.
        // Before the event loop runs nothing is held back for a job; its input is the user's.
        if (!PendingEvents::ProcessHeldInput() && PendingEvents::EventLoopRunning())
            DropHeldInputLater(typeAhead_);
    }
    innermost = outer_;
    if (!Running())
        DeliverTypedAheadSoon();
}

void Job::DropHeldInputLater(TypeAhead typeAhead)
{
    drainsTypeAhead = drainsDue > 0 && drainsTypeAhead == TypeAhead::Dropped ? TypeAhead::Dropped : typeAhead;
    ++drainsDue;
    // Once the holder has returned: under a key's hold a dialog may run its own event loop for
    // as long as it is up, and a drain tried at each of its turns would only hand itself on.
    PendingEvents::WhenUnheld(QCoreApplication::instance(), [typeAhead = drainsTypeAhead] {
        // A job of its own, so that its end drops what is held, or hands it on once more.
        {
            const Job drain(typeAhead);
            --drainsDue;
        }
    });
}

bool Running() { return innermost != nullptr || drainsDue > 0; }

bool Drops(QObject* receiver, QEvent* event)
{
    if (!event || !receiver)
        return false;
    // The window's own bookkeeping (which control holds the pointer) goes on; its controls
    // and shortcuts are what the input does not reach.
    if (receiver->isWindowType()) {
        if (Running() && event->type() == QEvent::Close && event->spontaneous() &&
            !ForAPromptOfTheJob(ModalAtStart())) {
            CloseLater(receiver);
            return true;
        }
        return false;
    }
    if (DropsRelease(event))
        return true;
    if (Running() && !ForAPromptOfTheJob(ModalAtStart()) && KeepsTyped(receiver, event))
        return true;
    if (!IsPress(event->type()))
        return false;
    if (!Running() || ForAPromptOfTheJob(ModalAtStart())) {
        ForgetDroppedPress(event);
        return false;
    }
    NoteDroppedPress(event);
    return true;
}

}  // namespace JobInput
