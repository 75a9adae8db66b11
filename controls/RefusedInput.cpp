/*
 * Ties a line edit's inputRejected to the prompt's refusal notice, using an event filter that
 * remembers whether the latest edit came from a paste; it also drops typed characters that a date
 * box does not take.
 */
#include "controls/RefusedInput.h"

#include "platform/DateStyles.h"
#include "platform/Prompt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

// Notes whether the edit the box is about to make comes from a paste (the paste key, the
// context menu or a drop) or from a typed key.
class PasteWitness : public QObject {
public:
    explicit PasteWitness(QLineEdit& box) : QObject(&box) { box.installEventFilter(this); }
    bool Pasting() const { return pasting_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Every key press resets the flag, and only the paste shortcut sets it.
            pasting_ = static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
            break;
        case QEvent::ContextMenu:
        case QEvent::Drop:
            pasting_ = true;
            break;
        default:
            break;
        }
        // Returning false lets the box still receive every event.
        return false;
    }

private:
    bool pasting_ = false;
};

}  // namespace

void TellRefusedInput(QLineEdit& box, Prompt& prompt)
{
    TellRefusedInput(box, prompt, {});
}

void TellRefusedInput(QLineEdit& box, Prompt& prompt, std::function<std::optional<QString>()> checkRefusal)
{
    // The witness is parented to the box and lives as long as it; the lambda holds box and prompt
    // by reference, so the prompt must outlive the box.
    auto* witness = new PasteWitness(box);
    QObject::connect(&box, &QLineEdit::inputRejected, witness, [&box, &prompt, witness, checkRefusal] {
        // A string from the check is told unless it is empty; nullopt falls through to the limit's
        // notice.
        if (const std::optional<QString> checked = checkRefusal ? checkRefusal() : std::nullopt) {
            if (!checked->isEmpty()) prompt.TellRefused(*checked);
            return;
        }
        prompt.TellRefused(witness->Pasting() ? PasteCutShortNotice(box.maxLength()) : QString());
    });
}

bool RefuseDateKey(int16_t& keyAscii, const LocaleInfo& locale, Prompt& prompt)
{
    const QChar typed(static_cast<char16_t>(keyAscii));
    // Control characters below 0x20 and characters a date takes pass untouched.
    if (typed.unicode() < 0x20 || DateBoxTakes(typed, locale))
        return false;
    keyAscii = 0;
    prompt.TellRefused();
    return true;
}
