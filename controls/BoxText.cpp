#include "controls/BoxText.h"

#include "controls/EditChecks.h"

#include <QValidator>
#include <algorithm>

namespace {

// Refuses an edit of the user's that makes the box longer than its limit allows; the box then
// undoes the edit before its owner hears of it. A text the program sets passes, however long.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int maxLength) : QValidator(box), box_(box), maxLength_(maxLength) {}

    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    State validate(QString& input, int&) const override
    {
        if (box_->isModified() && input.size() > std::max<qsizetype>(maxLength_, length_))
            return Invalid;
        length_ = input.size();
        return Acceptable;
    }

private:
    QLineEdit* box_;
    int maxLength_;
    mutable qsizetype length_ = 0;  // the box's text before the edit being checked
};

}  // namespace

void ShowUncut(QLineEdit* box, const QString& text, int maxLength)
{
    auto* limit = EditCheckOf<TypingLimit>(*box);
    if (!limit) {
        limit = new TypingLimit(box, maxLength);
        AddEditCheck(*box, limit);
    }
    limit->SetMaxLength(maxLength);
    box->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box->setText(text);
}
