/*
 * Lets a line box run several validators. The first check is set on the box directly. A second one
 * wraps both in a chain validator parented to the box, and any later check is appended to that
 * chain.
 */
#include "controls/EditChecks.h"

#include <QList>
#include <QPointer>

namespace {

// The box's validator where it has more than one check.
class EditCheckChain : public QValidator {
public:
    EditCheckChain(QLineEdit& box, QValidator* first) : QValidator(&box) { checks_.append(first); }

    void Add(QValidator* check) { checks_.append(check); }

    State validate(QString& input, int& position) const override
    {
        State worst = Acceptable;
        // A deleted check reads as null through QPointer and is skipped. Any Invalid ends the run;
        // otherwise the lowest state wins, so one Intermediate makes the whole answer
        // Intermediate.
        for (const QPointer<QValidator>& check : checks_) {
            if (!check) continue;
            const State state = check->validate(input, position);
            if (state == Invalid) return Invalid;
            worst = std::min(worst, state);
        }
        return worst;
    }

private:
    QList<QPointer<QValidator>> checks_;
};

}  // namespace

void AddEditCheck(QLineEdit& box, QValidator* check)
{
    auto* current = const_cast<QValidator*>(box.validator());
    if (!current) {
        box.setValidator(check);
    } else if (auto* chain = dynamic_cast<EditCheckChain*>(current)) {
        chain->Add(check);
    } else {
        auto* newChain = new EditCheckChain(box, current);
        newChain->Add(check);
        box.setValidator(newChain);
    }
}
