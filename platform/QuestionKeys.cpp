#include "platform/QuestionKeys.h"

#include "platform/HeldKeys.h"
#include "platform/TypingKey.h"
#include "platform/WindowSystemClock.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWindow>
#include <utility>

namespace {

// A character that would press the button it underlines; Space is the buttons' own key.
bool AnswersByLetter(const QKeyEvent& key)
{
    return key.key() != Qt::Key_Space && TypesCharacter(key);
}

// The events that carry a press: the shortcut check ahead of it, and the press itself.
bool IsPress(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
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
    for (QuestionKeys** link = &showing_; *link; link = &(*link)->shownBefore_) {
        if (*link == this) {
            *link = shownBefore_;
            break;
        }
    }
}

void QuestionKeys::Show()
{
    box_.setWindowModality(Qt::ApplicationModal);
    drawn_ = false;
    drawnAt_.reset();
    onScreen_.invalidate();
    // What is down now went down before the box could be read, wherever it was typed.
    shownAt_ = HeldKeys::Mark();
    refusedPresses_.clear();
    takenPresses_.clear();
    // A question asked while another is up stands in for it until it goes: the window system
    // hands the keys to the newest.
    if (showing_ != this) {
        shownBefore_ = showing_;
        showing_ = this;
    }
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
    drawnAt_ = WindowSystemClock::Now();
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

std::optional<ulong> QuestionKeys::DrawnAt()
{
    return showing_ ? showing_->drawnAt_ : std::nullopt;
}

// By the window system's stamp where it and the time of drawing are on one known clock; else
// by the time the program reads the key.
bool QuestionKeys::TypedOnceRead(const QKeyEvent& key) const
{
    if (drawnAt_ && key.timestamp() != 0)
        return WindowSystemClock::MsBetween(*drawnAt_, key.timestamp()) >= UnreadMs;
    return Read();
}

// Taking the shortcut check keeps an underlined letter typed ahead, even with Alt, from
// pressing its button; the press itself comes next and is refused.
bool QuestionKeys::RefusesTypedAhead(QObject* receiver, QEvent* event)
{
    NoteDrawn(receiver, *event);
    if (showing_ != this || !IsKeyEvent(event->type()) || !Refuses(*event))
        return false;
    Refuse(*event);
    event->accept();
    return true;
}

bool QuestionKeys::Refuses(const QEvent& event)
{
    if (!drawn_ || passing_)
        return true;
    // The toolkit's shortcut itself, once its check was let through: the press was taken.
    if (event.type() == QEvent::Shortcut)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const quint64 press = HeldKeys::PressOf(key.key());
    if (refusedPresses_.value(key.key()) == press || !HeldKeys::PressedSince(key.key(), shownAt_))
        return true;
    // A repeat and a release go as their press went: judged by when it was typed, not by when
    // the window system repeats it.
    if (!IsPress(event.type()) || HeldKeys::Repeats(key))
        return takenPresses_.value(key.key()) != press;
    if (!TypedOnceRead(key))
        return true;
    takenPresses_.insert(key.key(), press);
    return false;
}

void QuestionKeys::Refuse(const QEvent& event)
{
    if (!IsPress(event.type()))
        return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.key() == 0 || ChangesNextKeyOnly(key.key()))
        return;
    refusedPresses_.insert(key.key(), HeldKeys::PressOf(key.key()));
    // Once per press however long the key is held (Prompt::TellRefused), but for Alt or Shift
    // alone, which only change what the next key means.
    if (sound_)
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
