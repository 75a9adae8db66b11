#include "controls/ButtonKeys.h"

#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/Prompt.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ButtonKeys {

Meaning Of(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return key.text().isEmpty() ? Meaning::Other : Meaning::PassOn;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return Meaning::Press;
    case Qt::Key_Escape: return Meaning::PassOn;
    case Qt::Key_Backspace: return Meaning::Refuse;
    default: break;
    }
    const QString text = key.text();
    if (text.isEmpty())
        return Meaning::Other;
    // Tab and Delete carry characters of their own, yet they move and edit rather than type.
    const char16_t c = text.front().unicode();
    return c >= 32 && c != 127 ? Meaning::Refuse : Meaning::Other;
}

namespace {

// The toolkit's buttons click on the release of Space, so each repeat of a held Space, which
// the window system sends as a release and a press, clicked again and flipped a toggle; they
// ignore other characters without a sound, and a focused button that is not the dialog's
// default let Return press the default instead.
class ToolkitButtonKeys : public QObject {
public:
    ToolkitButtonKeys(QAbstractButton& button, Prompt& prompt) : QObject(&button), button_(button), prompt_(prompt) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        switch (MeaningHere(key)) {
        case Meaning::Press:
            // What the click starts may be a long job; it runs once the key has been handled.
            if (!HeldKeys::Repeats(key))
                PendingEvents::RunUnheld(&button_, [button = &button_] { button->click(); });
            return true;
        case Meaning::Refuse:
            prompt_.TellRefused();
            return true;
        default: return false;
        }
    }

private:
    Meaning MeaningHere(const QKeyEvent& key) const
    {
        const Meaning meaning = Of(key);
        const bool pushButton = qobject_cast<const QPushButton*>(&button_) != nullptr;
        if (meaning == Meaning::Press && key.key() != Qt::Key_Space && !pushButton)
            return Meaning::PassOn;
        return meaning;
    }

    QAbstractButton& button_;
    Prompt& prompt_;
};

}  // namespace

void Apply(QAbstractButton& button, Prompt& prompt)
{
    button.installEventFilter(new ToolkitButtonKeys(button, prompt));
}

}  // namespace ButtonKeys
