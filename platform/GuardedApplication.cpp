#include "platform/GuardedApplication.h"

#include "platform/ButtonKeys.h"
#include "platform/EscapeCancels.h"
#include "platform/EscapedErrors.h"
#include "platform/HeldIntoDialog.h"
#include "platform/HeldKeys.h"
#include "platform/JobInput.h"
#include "platform/PendingEvents.h"
#include "platform/PlaceKeeper.h"
#include "platform/ProgramPrompt.h"
#include "platform/QuestionKeys.h"
#include "platform/WheelRule.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <optional>

namespace {

// A press of Alt with a character that no shortcut took: the toolkit's boxes would type the
// character as if Alt were not held. A menu open or the menu bar in its keyboard mode reads the
// letter as its underlined one, a command. AltGr types: it comes as a group switch, or as Ctrl
// with Alt, and is left alone.
bool IsStrayAltChord(QObject* receiver, QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)) ||
        key.key() == Qt::Key_AltGr)
        return false;
    const QString text = key.text();
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); })) return false;
    return !qobject_cast<QMenu*>(receiver) && !qobject_cast<QMenuBar*>(receiver);
}

// The chord is refused aloud, and its release goes with it: a window that acts as a key comes
// up (a figure box settling its total) would act on a key it never saw go down.
bool DropsStrayAltChord(QObject* receiver, QEvent* event)
{
    static int refusedKey = 0;
    if (event && event->type() == QEvent::KeyRelease && refusedKey != 0) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != refusedKey) return false;
        if (!key.isAutoRepeat()) refusedKey = 0;
        return true;
    }
    if (!IsStrayAltChord(receiver, event)) return false;
    refusedKey = static_cast<const QKeyEvent*>(event)->key();
    ProgramPrompt::TellRefused();
    return true;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // A dropped release still tells whether the press after it repeats a held key.
    const HeldKeys::Delivery keyDelivery(event);
    if (event)
        HeldIntoDialog::Note(receiver, *event);
    // A question hears of a key held from before it, to sound its refusal, before the rule of
    // every dialog drops it unheard.
    if (JobInput::Drops(receiver, event) || QuestionKeys::DropsTypedAhead(receiver, event) ||
        HeldIntoDialog::Drops(receiver, event))
        return true;
    if (DropsStrayAltChord(receiver, event)) return true;
    if (ButtonKeys::Takes(receiver, event) || EscapeCancels::Takes(receiver, event))
        return true;
    if (WheelRule::Redirects(receiver, event) || PlaceKeeper::Takes(receiver, event))
        return true;
    const QEvent::Type type = event ? event->type() : QEvent::None;
    bool delivered = false;
    {
        std::optional<PendingEvents::Hold> hold;
        if (PendingEvents::IsWindowUpkeep(type))
            hold.emplace();
        delivered = DeliverGuarded(escapePrompt_, [&] { return QApplication::notify(receiver, event); });
    }
    QuestionKeys::Delivered(type);
    return delivered;
}
