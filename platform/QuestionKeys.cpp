#include "platform/QuestionKeys.h"

#include "platform/Prompt.h"
#include "platform/TypingKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>
#include <QScopedValueRollback>

namespace {

// A character that would press the button it underlines; Space is the buttons' own key.
bool AnswersByLetter(const QKeyEvent& key)
{
    return key.key() != Qt::Key_Space && TypesCharacter(key);
}

}  // namespace

QuestionKeys::QuestionKeys(QMessageBox& box, Prompt& prompt) : box_(box), prompt_(prompt)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QuestionKeys::~QuestionKeys()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QuestionKeys* QuestionKeys::showing_ = nullptr;

void QuestionKeys::ShowPastTypedAhead()
{
    box_.setWindowModality(Qt::ApplicationModal);
    box_.show();
    const QScopedValueRollback<QuestionKeys*> refusing(showing_, this);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

bool QuestionKeys::DropsTypedAhead(QObject* receiver, QEvent* event)
{
    return showing_ && receiver && event && showing_->RefusesTypedAhead(receiver, event);
}

bool QuestionKeys::InBox(QObject* watched) const
{
    if (watched == static_cast<QObject*>(box_.windowHandle()))
        return true;
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &box_;
}

// Taking the shortcut check keeps an underlined letter typed ahead, even with Alt, from
// pressing its button; the press itself comes next and is refused.
bool QuestionKeys::RefusesTypedAhead(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (showing_ != this || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !InBox(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && !key->text().isEmpty())
        prompt_.TellRefused();
    key->accept();
    return true;
}

bool QuestionKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (RefusesTypedAhead(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress || !InBox(watched))
        return false;
    if (AnswersByLetter(*static_cast<QKeyEvent*>(event))) {
        prompt_.TellRefused();
        return true;
    }
    return false;
}
