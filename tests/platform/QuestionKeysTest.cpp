// Every question the programs ask is a message box of one of the button sets below. No plain
// letter answers it, typed or typed ahead: the toolkit's box pressed the button whose underlined
// letter was typed. Escape, Return and Alt with the underlined letter answer it as they always
// have.
#include "tests/support/HeardPrompt.h"
#include "platform/Prompt.h"
#include "platform/QuestionKeys.h"
#include "platform/WindowSystemClock.h"
#include "tests/support/HeldKey.h"
#include "tests/support/WindowSystemInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QExposeEvent>
#include <QInputDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

namespace {


struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

enum class When { Typed, TypedAhead };

// What a question made of the keys.
struct Outcome {
    MessageAnswer answer = MessageAnswer::Ok;
    bool answeredByKeys = false;  // a button went down or the box closed on the keys
    bool guardClosed = false;     // the box was still up long after the keys: closed by the guard
    int sounds = 0;
};

bool AnyButtonDown(const QMessageBox& box)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    return std::any_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton* b) { return b->isDown(); });
}

// Queues `keys` for the box the moment it is shown, as keys typed before it came up wait for it.
class TypeAhead : public QObject {
public:
    explicit TypeAhead(QList<Key> keys) : keys_(std::move(keys)) { qApp->installEventFilter(this); }
    ~TypeAhead() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box && !keys_.isEmpty()) {
            for (const Key& k : std::exchange(keys_, {})) {
                using WindowSystemInput::NextKeyTime;
                WindowSystemInput::QueueKeyEvent(box->windowHandle(), NextKeyTime(), QEvent::KeyPress, k.key,
                                                 k.modifiers, k.text);
                WindowSystemInput::QueueKeyEvent(box->windowHandle(), NextKeyTime(), QEvent::KeyRelease, k.key,
                                                 k.modifiers, k.text);
            }
        }
        return false;
    }

private:
    QList<Key> keys_;
};

// Closes a box still up long after the keys, so that no failure hangs; tells it did.
class BoxGuard {
public:
    explicit BoxGuard(bool& closed)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [&closed] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                closed = true;
                box->done(-1);
            }
        });
        timer_.start(10000);
    }

private:
    QTimer timer_;
};

// Asks `buttons` and gives it `keys`, typed once the box is up or typed ahead of it. Keys that
// are to answer nothing (`answers` false) are followed by a look at the box, which is then
// closed; a guard closes a box still up long after, so that no failure hangs.
Outcome Ask(MessageButtons buttons, const QList<Key>& keys, When when, bool answers)
{
    HeardPrompt prompt;
    Outcome outcome;
    std::optional<TypeAhead> typeAhead;
    if (when == When::TypedAhead)
        typeAhead.emplace(keys);
    // Both end with the question: nothing of them is left to run after it.
    const BoxGuard guard(outcome.guardClosed);
    QTimer whenUp;
    QObject::connect(&whenUp, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box || !QuestionKeys::TakesKeys())
            return;
        whenUp.stop();
        const QPointer<QMessageBox> shown = box;
        if (when == When::Typed) {
            for (const Key& k : keys) {
                QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
                QTest::keyClick(focus, static_cast<Qt::Key>(k.key), k.modifiers);
                if (!shown)
                    break;
            }
        }
        WindowSystemInput::Deliver();
        outcome.answeredByKeys = !shown || !shown->isVisible() || AnyButtonDown(*shown);
        if (!answers && shown && shown->isVisible())
            shown->done(-1);
    });
    whenUp.start(0);
    outcome.answer = prompt.Message(QStringLiteral("Save changes to Books.cvn?"), buttons, MessageIcon::Question,
                                    QStringLiteral("Calvorn"));
    outcome.sounds = prompt.sounds;
    return outcome;
}

struct Question {
    const char* name;
    MessageButtons buttons;
    QList<QMessageBox::StandardButton> shown;
    MessageAnswer byReturn;  // the default button
    MessageAnswer byEscape;
};

const QList<Question>& Questions()
{
    static const QList<Question> questions{
        {"OK", MessageButtons::Ok, {QMessageBox::Ok}, MessageAnswer::Ok, MessageAnswer::Ok},
        {"OK, Cancel", MessageButtons::OkCancel, {QMessageBox::Ok, QMessageBox::Cancel}, MessageAnswer::Ok,
         MessageAnswer::Cancel},
        {"Yes, No", MessageButtons::YesNo, {QMessageBox::Yes, QMessageBox::No}, MessageAnswer::Yes, MessageAnswer::No},
        {"Yes, No, Cancel", MessageButtons::YesNoCancel, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         MessageAnswer::Yes, MessageAnswer::Cancel},
        {"Retry, Cancel", MessageButtons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel},
         MessageAnswer::Retry, MessageAnswer::Cancel},
        {"Yes, No; No by default", MessageButtons::YesNoDefaultNo, {QMessageBox::Yes, QMessageBox::No},
         MessageAnswer::No, MessageAnswer::No},
        {"Yes, No, Cancel; Cancel by default", MessageButtons::YesNoCancelDefaultCancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, MessageAnswer::Cancel, MessageAnswer::Cancel},
    };
    return questions;
}

MessageAnswer AnswerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    default: return MessageAnswer::Ok;
    }
}

// The letter a button's caption underlines, or its first letter when it underlines none.
QChar LetterOf(QMessageBox::StandardButton button)
{
    QMessageBox box;
    const QString caption = box.addButton(button)->text();
    const qsizetype amp = caption.indexOf(u'&');
    const QChar letter = amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1] : caption[0];
    return letter.toLower();
}

bool Underlines(QMessageBox::StandardButton button)
{
    QMessageBox box;
    return !QKeySequence::mnemonic(box.addButton(button)->text()).isEmpty();
}

Key Letter(QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QString text = modifiers & Qt::ShiftModifier ? QString(c.toUpper()) : QString(c);
    return {c.toUpper().unicode(), modifiers, text};
}

TEST(QuestionKeys, APlainLetterTypedOrTypedAheadAnswersNoQuestionAndSounds)
{
    for (const Question& q : Questions()) {
        for (const QMessageBox::StandardButton button : q.shown) {
            const QChar letter = LetterOf(button);
            for (const When when : {When::Typed, When::TypedAhead}) {
                for (const Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                          Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                    SCOPED_TRACE(QStringLiteral("%1: \"%2\"%3%4")
                                     .arg(q.name, letter, shift ? " with Shift" : "",
                                          when == When::TypedAhead ? ", typed ahead" : "")
                                     .toStdString());
                    const Outcome outcome = Ask(q.buttons, {Letter(letter, shift)}, when, false);
                    EXPECT_FALSE(outcome.answeredByKeys);
                    EXPECT_EQ(outcome.sounds, 1);
                }
            }
        }
    }
}

// Return and Space typed before the box came up were meant for the window underneath.
TEST(QuestionKeys, KeysThatAnswerTypedAheadAnswerNothing)
{
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
                        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
                        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")}};
    for (const Question& q : Questions()) {
        for (const Key& key : keys) {
            SCOPED_TRACE(QStringLiteral("%1: key %2").arg(q.name).arg(key.key).toStdString());
            const Outcome outcome = Ask(q.buttons, {key}, When::TypedAhead, false);
            EXPECT_FALSE(outcome.answeredByKeys);
            EXPECT_EQ(outcome.sounds, 1);
        }
    }
}

TEST(QuestionKeys, EscapeReturnAndAltWithTheUnderlinedLetterAnswer)
{
    for (const Question& q : Questions()) {
        SCOPED_TRACE(q.name);
        const Outcome escape = Ask(q.buttons, {{Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")}},
                                   When::Typed, true);
        EXPECT_FALSE(escape.guardClosed);
        EXPECT_EQ(escape.answer, q.byEscape);
        const Outcome enter = Ask(q.buttons, {{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}},
                                  When::Typed, true);
        EXPECT_FALSE(enter.guardClosed);
        EXPECT_EQ(enter.answer, q.byReturn);
        for (const QMessageBox::StandardButton button : q.shown) {
            if (!Underlines(button))
                continue;
            SCOPED_TRACE(QStringLiteral("Alt+%1").arg(LetterOf(button)).toStdString());
            const Outcome alt = Ask(q.buttons, {Letter(LetterOf(button), Qt::AltModifier)}, When::Typed, true);
            EXPECT_FALSE(alt.guardClosed);
            EXPECT_EQ(alt.answer, AnswerOf(button));
            EXPECT_EQ(alt.sounds, 0);
        }
    }
}

// The box put on screen late, as under a real window system, where it is mapped, and so
// exposed and drawn, some time after the program shows it: `keys` are queued for it as it is
// shown, delivered before it is exposed, queued and delivered again once its event loop runs
// and it is still unexposed; then it is exposed, and each key pressed afresh.
class DrawnLate : public QObject {
public:
    explicit DrawnLate(QList<Key> keys) : keys_(std::move(keys)) { qApp->installEventFilter(this); }
    ~DrawnLate() override { qApp->removeEventFilter(this); }

    // Asked as a widget: the box may be going.
    QDialog* Box() const { return qobject_cast<QDialog*>(box_.data()); }
    bool Held() const { return exposures_ > 0; }

    void QueueKeys() const
    {
        for (const Key& k : keys_) {
            using WindowSystemInput::NextKeyTime;
            WindowSystemInput::QueueKeyEvent(box_->windowHandle(), NextKeyTime(), QEvent::KeyPress, k.key,
                                             k.modifiers, k.text);
            WindowSystemInput::QueueKeyEvent(box_->windowHandle(), NextKeyTime(), QEvent::KeyRelease, k.key,
                                             k.modifiers, k.text);
        }
    }

    // The window system maps the box at last.
    void Expose()
    {
        holding_ = false;
        if (std::exchange(exposures_, 0) == 0)
            return;
        QExposeEvent exposure(QRegion(QRect(QPoint(), box_->size())));
        QCoreApplication::sendEvent(box_->windowHandle(), &exposure);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow() && !box_) {
            box_ = dialog;
            QueueKeys();
            return false;
        }
        if (holding_ && box_ && event->type() == QEvent::Expose && watched == box_->windowHandle()) {
            ++exposures_;
            return true;
        }
        return false;
    }

private:
    QList<Key> keys_;
    QPointer<QWidget> box_;
    bool holding_ = true;
    int exposures_ = 0;  // held back
};

// What a question drawn late made of `key`: answered before it was drawn, or, once on screen,
// answered by the key pressed afresh.
struct LateOutcome {
    bool answeredUnseen = false;
    MessageAnswer answer = MessageAnswer::Ok;
    bool guardClosed = false;
};

LateOutcome AskDrawnLate(MessageButtons buttons, const Key& key)
{
    HeardPrompt prompt;
    LateOutcome outcome;
    DrawnLate late({key});
    const BoxGuard guard(outcome.guardClosed);
    enum class Step { Unexposed, Exposed } step = Step::Unexposed;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(late.Box());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        if (step == Step::Unexposed) {
            if (!late.Held())
                return;
            late.QueueKeys();
            WindowSystemInput::Deliver();
            outcome.answeredUnseen = !box->isVisible() || AnyButtonDown(*box);
            step = Step::Exposed;
            late.Expose();
            return;
        }
        if (!QuestionKeys::TakesKeys())
            return;
        poll.stop();
        late.QueueKeys();
        WindowSystemInput::Deliver();
    });
    poll.start(1);
    outcome.answer = prompt.Message(QStringLiteral("Save changes to Books.cvn?"), buttons, MessageIcon::Question,
                                    QStringLiteral("Calvorn"));
    return outcome;
}

// Under a real window system the box is drawn a while after it is shown, and the keys typed
// meanwhile (right after a close, typed ahead of it) came through the toolkit's shortcuts of
// its buttons or to the box as it took the focus: Alt+N answered "Save changes?" unseen. Every
// key that answers a question, queued as the box is shown and delivered before it is drawn,
// answers nothing; the same key pressed once it is on screen answers it.
TEST(QuestionKeys, NoKeyDeliveredBeforeTheBoxIsDrawnAnswersItAFreshOneDoes)
{
    for (const Question& q : Questions()) {
        struct Case {
            QString name;
            Key key;
            MessageAnswer answer;
        };
        QList<Case> cases{{QStringLiteral("Return"), {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}, q.byReturn},
                          {QStringLiteral("Enter"), {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")}, q.byReturn},
                          {QStringLiteral("Space"), {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}, q.byReturn},
                          {QStringLiteral("Escape"), {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")}, q.byEscape}};
        for (const QMessageBox::StandardButton button : q.shown) {
            if (Underlines(button))
                cases.append({QStringLiteral("Alt+%1").arg(LetterOf(button)), Letter(LetterOf(button), Qt::AltModifier),
                              AnswerOf(button)});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(q.name, c.name).toStdString());
            const LateOutcome outcome = AskDrawnLate(q.buttons, c.key);
            EXPECT_FALSE(outcome.answeredUnseen);
            EXPECT_FALSE(outcome.guardClosed);
            EXPECT_EQ(outcome.answer, c.answer);
        }
    }
}

// A held letter is refused once: its repeats, unmarked as the window system sends most of
// them, rang one sound each.
TEST(QuestionKeys, AHeldLetterSoundsOncePerPress)
{
    HeardPrompt prompt;
    bool upAfterwards = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box || !QuestionKeys::TakesKeys())
            return;
        poll.stop();
        HeldKey::Hold(Qt::Key_N, Qt::NoModifier, 30);
        HeldKey::Hold(Qt::Key_N, Qt::NoModifier, 30);
        upAfterwards = box->isVisible();
        box->done(-1);
    });
    poll.start(1);
    prompt.Message(QStringLiteral("Save changes to Books.cvn?"), MessageButtons::YesNoCancel, MessageIcon::Question,
                   QStringLiteral("Calvorn"));
    EXPECT_TRUE(upAfterwards);
    EXPECT_EQ(prompt.sounds, 2);
}

// The box that asks for a name (a high score's) takes no figures typed or held for the game
// before it was on screen, nor the Return that would store them; a name typed once it is takes.
TEST(QuestionKeys, ANameBoxTakesNoKeyDeliveredBeforeItIsDrawn)
{
    HeardPrompt prompt;
    QList<Key> keys;
    for (const QChar c : QStringLiteral("4777"))
        keys.append(Letter(c));
    keys.append({Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
    DrawnLate late(keys);
    QString shownBeforeDrawn;
    bool upBeforeDrawn = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(late.Box());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        if (late.Held()) {
            late.QueueKeys();
            // And a figure held, its repeats unmarked, as the window system sends most of them.
            using WindowSystemInput::NextKeyTime;
            QWindow* window = box->windowHandle();
            const QString seven = QStringLiteral("7");
            WindowSystemInput::QueueKeyEvent(window, NextKeyTime(), QEvent::KeyPress, Qt::Key_7, {}, seven);
            for (int i = 0; i < 5; ++i) {
                const ulong time = NextKeyTime();
                WindowSystemInput::QueueKeyEvent(window, time, QEvent::KeyRelease, Qt::Key_7, {}, seven);
                WindowSystemInput::QueueKeyEvent(window, time, QEvent::KeyPress, Qt::Key_7, {}, seven);
            }
            WindowSystemInput::QueueKeyEvent(window, NextKeyTime(), QEvent::KeyRelease, Qt::Key_7, {}, seven);
            WindowSystemInput::Deliver();
            upBeforeDrawn = box->isVisible();
            shownBeforeDrawn = box->textValue();
            late.Expose();
            return;
        }
        if (!QuestionKeys::TakesKeys())
            return;
        poll.stop();
        KeyRollover::Type(QStringLiteral("Ann"));
        KeyRollover::Down(Qt::Key_Return);
        KeyRollover::Up(Qt::Key_Return);
    });
    poll.start(1);
    const std::optional<QString> name =
        prompt.Input(QStringLiteral("Enter your Name..."), QStringLiteral("You have Scored a Top Position..."), {});
    EXPECT_TRUE(upBeforeDrawn);
    EXPECT_EQ(shownBeforeDrawn, QString());
    EXPECT_EQ(name, QStringLiteral("Ann"));
}

// Keys stamped by the window system's clock, which a test sets: the box is drawn at DrawnTime,
// and each key is read only once the box has been up a quarter of a second by the time the
// program reads keys, as a busy program reads keys typed long before.
constexpr ulong DrawnTime = 5000000;

// One key event as the window system stamps it.
struct StampedKey {
    QEvent::Type type;
    ulong time;
    bool marked = false;
};

// A press at `time` and its release.
QList<StampedKey> Typed(ulong time) { return {{QEvent::KeyPress, time}, {QEvent::KeyRelease, time + 10}}; }

// A press at `time`, held past the quarter second with its repeats as X sends them (a release and
// a press stamped alike, unmarked, consecutive stamps), then let go.
QList<StampedKey> Held(ulong time)
{
    QList<StampedKey> events{{QEvent::KeyPress, time}};
    for (ulong repeat = time + 300; repeat < DrawnTime + QuestionKeys::UnreadMs + 600; repeat += 33) {
        events.append({QEvent::KeyRelease, repeat});
        events.append({QEvent::KeyPress, repeat});
    }
    events.append({QEvent::KeyRelease, events.last().time + 20});
    return events;
}

QList<StampedKey> HeldThenPressedAfresh(ulong time)
{
    QList<StampedKey> events = Held(time);
    events.append(Typed(events.last().time + 100));
    return events;
}

struct StampedCase {
    const char* name;
    QList<StampedKey> events;
    bool answers;
    int sounds;
};

// Within the quarter second: as soon as it would take any key, were the quarter second nothing.
const ulong Soon = DrawnTime + QuestionKeys::UnreadMs / 2;

const QList<StampedCase>& StampedCases()
{
    static const QList<StampedCase> cases{
        {"typed before the box was drawn", Typed(DrawnTime - 40), false, 1},
        {"typed within the quarter second", Typed(Soon), false, 1},
        {"typed within the quarter second and held past it", Held(Soon), false, 1},
        {"held past it, then pressed afresh", HeldThenPressedAfresh(Soon), true, 1},
        {"typed once the box was on screen a quarter second", Typed(DrawnTime + QuestionKeys::UnreadMs), true, 0},
    };
    return cases;
}

// Runs `act` on the box of the question up now once it takes keys by the time of reading, with
// the window system's clock standing at DrawnTime.
template <typename Box>
void OnceReadLate(const std::function<void(Box&)>& act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box || !QuestionKeys::TakesKeys())
            return;
        poll->stop();
        poll->deleteLater();
        EXPECT_EQ(QuestionKeys::DrawnAt(), std::optional<ulong>(DrawnTime));
        act(*box);
    });
    poll->start(1);
}

void Deliver(QWidget& box, const Key& key, const QList<StampedKey>& events)
{
    const QPointer<QWidget> shown = &box;
    for (const StampedKey& e : events) {
        // The key is let go whatever the box made of its press, as a hand lets it go: its release
        // goes to the window that has the focus once the box is gone.
        QWindow* window = shown && shown->isVisible() ? shown->windowHandle() : QGuiApplication::focusWindow();
        if (!window)
            window = shown ? shown->windowHandle() : nullptr;
        if (!window || (e.type == QEvent::KeyPress && !(shown && shown->isVisible())))
            continue;
        WindowSystemInput::QueueKeyEvent(window, e.time, e.type, key.key, key.modifiers, key.text, e.marked);
        WindowSystemInput::Deliver();
    }
}

// A question is answered by a fresh press typed once it had been on screen a quarter second, by
// the window system's stamp, however late the program reads the key: a key typed as it came up
// and held answered it by its repeats, and one typed early but read late answered it at once.
TEST(QuestionKeys, APressAnswersOnlyWhenTypedAQuarterSecondAfterTheBoxWasDrawn)
{
    const WindowSystemClock::StandIn clock([] { return std::optional<ulong>(DrawnTime); });
    for (const Question& q : Questions()) {
        // Return, and Alt with the first letter underlined: the toolkit's shortcut.
        QList<std::pair<Key, MessageAnswer>> keys{{{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}, q.byReturn}};
        const auto underlined = std::find_if(q.shown.cbegin(), q.shown.cend(), Underlines);
        if (underlined != q.shown.cend())
            keys.append({Letter(LetterOf(*underlined), Qt::AltModifier), AnswerOf(*underlined)});
        for (const auto& [pressed, answer] : keys) {
            const Key& key = pressed;  // a lambda below uses it; not every compiler lets it capture a binding
            for (const StampedCase& c : StampedCases()) {
                SCOPED_TRACE(QStringLiteral("%1: key %2 with %3, %4")
                                 .arg(q.name)
                                 .arg(key.key)
                                 .arg(key.modifiers.toInt())
                                 .arg(c.name)
                                 .toStdString());
                HeardPrompt prompt;
                Outcome outcome;
                const BoxGuard guard(outcome.guardClosed);
                OnceReadLate<QMessageBox>([&](QMessageBox& box) {
                    Deliver(box, key, c.events);
                    const QPointer<QMessageBox> shown = &box;
                    outcome.answeredByKeys = !shown || !shown->isVisible() || AnyButtonDown(*shown);
                    if (!outcome.answeredByKeys)
                        shown->done(-1);
                });
                outcome.answer = prompt.Message(QStringLiteral("Save changes to Books.cvn?"), q.buttons,
                                                MessageIcon::Question, QStringLiteral("Calvorn"));
                EXPECT_FALSE(outcome.guardClosed);
                EXPECT_EQ(outcome.answeredByKeys, c.answers);
                if (c.answers)
                    EXPECT_EQ(outcome.answer, answer);
                EXPECT_EQ(prompt.sounds, c.sounds);
            }
        }
    }
}

// The high score's name box: a figure pressed for the game as the box comes up and held stored a
// name of sevens.
TEST(QuestionKeys, ANameBoxTakesAFigureOnlyWhenTypedAQuarterSecondAfterItWasDrawn)
{
    const WindowSystemClock::StandIn clock([] { return std::optional<ulong>(DrawnTime); });
    const Key seven{Qt::Key_7, Qt::NoModifier, QStringLiteral("7")};
    const Key enter{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    for (const StampedCase& c : StampedCases()) {
        SCOPED_TRACE(c.name);
        HeardPrompt prompt;
        OnceReadLate<QInputDialog>([&](QInputDialog& box) {
            Deliver(box, seven, c.events);
            Deliver(box, enter, Typed(DrawnTime + 5000));
        });
        const std::optional<QString> name =
            prompt.Input(QStringLiteral("Enter your Name..."), QStringLiteral("You have Scored a Top Position..."), {});
        EXPECT_EQ(name, c.answers ? QStringLiteral("7") : QString());
        EXPECT_EQ(prompt.sounds, c.sounds);
    }
}

// Before the box is mapped the window system hands its keys to the window it has them for,
// which the question blocks: of them the program sees only the toolkit's shortcut check, which
// is refused with the sound, once for the press, its repeats and the press itself.
TEST(QuestionKeys, AShortcutCheckRefusedBeforeTheBoxIsDrawnSoundsOncePerPress)
{
    HeardPrompt prompt;
    QWidget under;
    const Key altN = Letter(QLatin1Char('n'), Qt::AltModifier);
    DrawnLate late({});
    int soundsBeforeDrawn = -1;
    bool upBeforeDrawn = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(late.Box());
        if (!box || !box->isVisible() || !late.Held())
            return;
        poll.stop();
        const auto send = [&](QEvent::Type type, ulong time, QObject* to) {
            QKeyEvent event(type, altN.key, altN.modifiers, altN.text);
            event.setTimestamp(time);
            QCoreApplication::sendEvent(to, &event);
        };
        send(QEvent::ShortcutOverride, 100, &under);
        send(QEvent::KeyPress, 100, box);
        for (ulong time = 130; time < 400; time += 30) {
            send(QEvent::KeyRelease, time, box);
            send(QEvent::ShortcutOverride, time, &under);
        }
        send(QEvent::KeyRelease, 420, box);
        send(QEvent::ShortcutOverride, 500, &under);
        soundsBeforeDrawn = prompt.sounds;
        upBeforeDrawn = box->isVisible() && !AnyButtonDown(*box);
        // The key is let go, as a hand does, so that no later question sees a press still held.
        send(QEvent::KeyRelease, 520, box);
        box->done(-1);
    });
    poll.start(1);
    prompt.Message(QStringLiteral("Save changes to Books.cvn?"), MessageButtons::YesNoCancel, MessageIcon::Question,
                   QStringLiteral("Calvorn"));
    EXPECT_TRUE(upBeforeDrawn);
    EXPECT_EQ(soundsBeforeDrawn, 2);
}

}  // namespace

namespace {

// When a press the question refuses went down.
enum class Pressed {
    BeforeTheQuestion,          // in the window that then asked
    BeforeTheQuestionUnseen,    // the window manager had the keyboard: the program sees its repeats only
    BeforeTheBoxWasMapped,      // the box shown, not yet drawn
    WithinTheQuarterSecond,     // the box drawn, not yet read
};

const char* Name(Pressed p)
{
    switch (p) {
    case Pressed::BeforeTheQuestion: return "before the question";
    case Pressed::BeforeTheQuestionUnseen: return "before the question, unseen";
    case Pressed::BeforeTheBoxWasMapped: return "before the box was mapped";
    case Pressed::WithinTheQuarterSecond: return "within the quarter second";
    }
    return "";
}

// `key`'s press at `time`, Alt going down before it where it has Alt.
void QueuePress(QWindow* window, const Key& key, ulong time, bool seen = true)
{
    if (key.modifiers & Qt::AltModifier)
        WindowSystemInput::QueueKeyEvent(window, time - 5, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, {});
    if (seen)
        WindowSystemInput::QueueKeyEvent(window, time, QEvent::KeyPress, key.key, key.modifiers, key.text);
}

// Repeats of `key` from `from` to `to`, each a release and a press stamped alike and unmarked,
// then its release and Alt's.
void QueueRepeatsAndRelease(QWindow* window, const Key& key, ulong from, ulong to)
{
    for (ulong time = from; time < to; time += 33) {
        WindowSystemInput::QueueKeyEvent(window, time, QEvent::KeyRelease, key.key, key.modifiers, key.text);
        WindowSystemInput::QueueKeyEvent(window, time, QEvent::KeyPress, key.key, key.modifiers, key.text);
    }
    WindowSystemInput::QueueKeyEvent(window, to + 10, QEvent::KeyRelease, key.key, key.modifiers, key.text);
    if (key.modifiers & Qt::AltModifier)
        WindowSystemInput::QueueKeyEvent(window, to + 15, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, {});
}

// Each press a question refuses sounds once, with all its repeats, whenever it went down and
// whatever the key: Alt with an underlined letter, Return, Escape and Space as much as a letter.
// A press that went down before the question did not sound at all when its repeats reached it.
TEST(QuestionKeys, EveryRefusedPressSoundsOnceBeforeAndAfterTheBoxIsMapped)
{
    const Key keys[] = {Letter(QLatin1Char('n'), Qt::AltModifier),
                        Letter(QLatin1Char('y'), Qt::AltModifier),
                        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
                        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")},
                        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
                        Letter(QLatin1Char('q'))};
    const WindowSystemClock::StandIn clock([] { return std::optional<ulong>(DrawnTime); });
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const ulong past = DrawnTime + QuestionKeys::UnreadMs + 400;
    for (const Pressed pressed : {Pressed::BeforeTheQuestion, Pressed::BeforeTheQuestionUnseen,
                                  Pressed::BeforeTheBoxWasMapped, Pressed::WithinTheQuarterSecond}) {
        for (const Key& key : keys) {
            SCOPED_TRACE(QStringLiteral("%1 with %2, %3").arg(key.key).arg(key.modifiers.toInt()).arg(Name(pressed)).toStdString());
            window.activateWindow();
            QApplication::setActiveWindow(&window);
            HeardPrompt prompt;
            bool upAfterwards = false;
            const ulong before = DrawnTime - 60;
            if (pressed == Pressed::BeforeTheQuestion || pressed == Pressed::BeforeTheQuestionUnseen) {
                QueuePress(window.windowHandle(), key, before, pressed == Pressed::BeforeTheQuestion);
                WindowSystemInput::Deliver();
            }
            std::optional<DrawnLate> late;
            if (pressed == Pressed::BeforeTheBoxWasMapped)
                late.emplace(QList<Key>{});
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                QWindow* to = box->windowHandle();
                if (late && late->Held()) {
                    QueuePress(to, key, before);
                    QueueRepeatsAndRelease(to, key, before + 500, past);
                    WindowSystemInput::Deliver();
                    late->Expose();
                    return;
                }
                if (QApplication::activeWindow() != box || !QuestionKeys::TakesKeys())
                    return;
                poll.stop();
                if (pressed == Pressed::WithinTheQuarterSecond)
                    QueuePress(to, key, Soon);
                if (!late)
                    QueueRepeatsAndRelease(to, key, pressed == Pressed::WithinTheQuarterSecond ? Soon + 500 : before + 500,
                                           past);
                WindowSystemInput::Deliver();
                upAfterwards = box->isVisible() && !AnyButtonDown(*box);
                box->done(-1);
            });
            poll.start(1);
            prompt.Message(QStringLiteral("Save changes to Books.cvn?"), MessageButtons::YesNoCancel,
                           MessageIcon::Question, QStringLiteral("Calvorn"));
            EXPECT_TRUE(upAfterwards);
            EXPECT_EQ(prompt.sounds, 1);
        }
    }
}

}  // namespace
