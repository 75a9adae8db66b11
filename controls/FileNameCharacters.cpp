#include "controls/FileNameCharacters.h"

#include "controls/EditChecks.h"
#include "controls/RefusedInput.h"

#include <QLineEdit>
#include <QValidator>
#include <utility>

namespace {

// Whether `after` holds more of some refused character than `before`: the edit between them
// brought it in.
bool BringsInRefused(const QString& before, const QString& after)
{
    for (const QChar c : RefusedNameCharacters)
        if (after.count(c) > before.count(c))
            return true;
    return false;
}

// The box's check of every change: the toolkit runs it for keys, pastes, drops and input-method
// text alike, and undoes the change it refuses before anyone hears of it.
class NameCharacterCheck : public QValidator {
public:
    explicit NameCharacterCheck(QLineEdit& box) : QValidator(&box), box_(box) {}

    State validate(QString& input, int&) const override
    {
        if (box_.isModified() && BringsInRefused(before_, input)) {
            refused_ = true;
            return Invalid;
        }
        before_ = input;
        return Acceptable;
    }

    // Whether the last refusal was this check's; asked once per refusal.
    bool TakeRefusal() const { return std::exchange(refused_, false); }

private:
    QLineEdit& box_;
    mutable QString before_;  // the box's text before the change being checked
    mutable bool refused_ = false;
};

}  // namespace

void RefuseNameCharacters(QLineEdit& box, Prompt& prompt)
{
    auto* check = new NameCharacterCheck(box);
    AddEditCheck(box, check);
    TellRefusedInput(box, prompt, [check]() -> std::optional<QString> {
        if (check->TakeRefusal()) return RefusedNameCharacterNotice;
        return std::nullopt;
    });
}
