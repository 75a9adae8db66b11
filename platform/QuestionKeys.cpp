#include "platform/QuestionKeys.h"

#include "platform/HeldKeys.h"
#include "platform/TypingKey.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWindow>
#include <utility>

namespace {

// How long a question is on screen before it takes a key. A box is mapped and drawn within a
// few hundredths of a second of the command that asks it, sooner than anyone can read it, let
// alone react: a key that comes sooner was typed for something else (a close followed at once
// by Alt+N meant for the next window), not as an answer.
constexpr qint64 UnreadMs = 250;

// A character that would press the button it underlines; Space is the buttons' own key.
bool AnswersByLetter(const QKeyEvent& key)
{
    return key.key() != Qt::Key_Space && TypesCharacter(key);
}

bool IsKeyEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

}  // namespace

QuestionKeys* QuestionKeys::showing_ = nullptr;

QuestionKeys::QuestionKeys(QDialog& box, Characters characters, std::function<void()> sound)
    : box_(box), characters_(characters), sound_(std::move(sound))
{
    QCoreApplication::instance()->installEventFilter(this);
}

QuestionKeys::~QuestionKeys()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (showing_ == this)
        showing_ = nullptr;
}

void QuestionKeys::Show()
{
    box_.setWindowModality(Qt::ApplicationModal);
    drawn_ = false;
    onScreen_.invalidate();
    // A question asked while another is still being put on screen stands in for it: the
    // window system hands the keys to the newest.
    showing_ = this;
    box_.show();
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

// The box is on screen once it has been drawn on its exposed window: under a real window
// system the exposure, and so the first drawing, comes only once the box is mapped.
void QuestionKeys::NoteDrawn(QObject* receiver, const QEvent& event)
{
    if (drawn_ || event.type() != QEvent::Paint || receiver != &box_ || !box_.windowHandle() ||
        !box_.windowHandle()->isExposed())
        return;
    drawn_ = true;
    // Not from within the drawing: once it is done (Delivered), or from the event loop where no
    // application object tells when a delivery ends.
    QMetaObject::invokeMethod(this, [this] { TakeKeysFromNowOn(); }, Qt::QueuedConnection);
}

void QuestionKeys::Delivered(QEvent::Type type)
{
    if (showing_ && showing_->drawn_ && type != QEvent::Paint)
        showing_->TakeKeysFromNowOn();
}

void QuestionKeys::TakeKeysFromNowOn()
{
    if (showing_ != this || passing_ || onScreen_.isValid())
        return;
    passing_ = true;
    // The keys typed before the box was drawn that the program has not read yet.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    passing_ = false;
    onScreen_.start();
}

bool QuestionKeys::Read() const
{
    return onScreen_.isValid() && onScreen_.elapsed() >= UnreadMs;
}

bool QuestionKeys::TakesKeys()
{
    return !showing_ || showing_->Read();
}

// Taking the shortcut check keeps an underlined letter typed ahead, even with Alt, from
// pressing its button; the press itself comes next and is refused.
bool QuestionKeys::RefusesTypedAhead(QObject* receiver, QEvent* event)
{
    NoteDrawn(receiver, *event);
    if (showing_ != this || !IsKeyEvent(event->type()))
        return false;
    if (Read()) {
        showing_ = nullptr;
        return false;
    }
    Refuse(*event);
    event->accept();
    return true;
}

void QuestionKeys::Refuse(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // One sound per press, however long the key is held.
    if (!key.text().isEmpty() && !HeldKeys::Repeats(key) && sound_)
        sound_();
}

bool QuestionKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (RefusesTypedAhead(watched, event))
        return true;
    if (characters_ == Characters::Typed || event->type() != QEvent::KeyPress || !InBox(watched))
        return false;
    if (AnswersByLetter(*static_cast<QKeyEvent*>(event))) {
        Refuse(*event);
        return true;
    }
    return false;
}
