#include "platform/GuardedApplication.h"

#include "platform/ButtonKeys.h"
#include "platform/EscapeCancels.h"
#include "platform/EscapedErrors.h"
#include "platform/HeldIntoDialog.h"
#include "platform/HeldKeys.h"
#include "platform/JobInput.h"
#include "platform/PendingEvents.h"
#include "platform/PlaceKeeper.h"
#include "platform/QuestionKeys.h"
#include "platform/StrayAltChords.h"
#include "platform/WheelRule.h"

#include <QEvent>
#include <optional>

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
    if (StrayAltChords::Drops(receiver, event)) return true;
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
