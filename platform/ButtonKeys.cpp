#include "platform/ButtonKeys.h"

#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/ProgramPrompt.h"
#include "platform/TypingKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace ButtonKeys {

Meaning Of(const QKeyEvent& key)
{
    const bool held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!held) {
        switch (key.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return Meaning::Press;
        case Qt::Key_Escape: return Meaning::PassOn;
        case Qt::Key_Backspace: return Meaning::Refuse;
        default: break;
        }
    }
    if (TypesCharacter(key))
        return Meaning::Refuse;
    // Tab and Delete carry characters of their own, yet they move and edit rather than type.
    return held && !key.text().isEmpty() ? Meaning::PassOn : Meaning::Other;
}

namespace {

// The toolkit's buttons click on the release of Space, so each repeat of a held Space, which
// the window system sends as a release and a press, clicked again and flipped a toggle; they
// ignore other characters without a sound, and a focused button that is not the dialog's
// default let Return press the default instead.
Meaning MeaningFor(const QAbstractButton& button, const QKeyEvent& key)
{
    const Meaning meaning = Of(key);
    const bool pushButton = qobject_cast<const QPushButton*>(&button) != nullptr;
    if (meaning == Meaning::Press && key.key() != Qt::Key_Space && !pushButton)
        return Meaning::PassOn;
    return meaning;
}

}  // namespace

bool Takes(QObject* receiver, QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    switch (MeaningFor(*button, key)) {
    case Meaning::Press:
        // What the click starts may be a long job; it runs once the key has been handled.
        if (!HeldKeys::Repeats(key))
            PendingEvents::RunUnheld(button, [button] { button->click(); });
        return true;
    case Meaning::Refuse:
        ProgramPrompt::TellRefused();
        return true;
    default: return false;
    }
}

}  // namespace ButtonKeys
