// Every question the programs ask is a message box of one of the button sets below. No plain
// letter answers it, typed or typed ahead: the toolkit's box pressed the button whose underlined
// letter was typed. Escape, Return and Alt with the underlined letter answer it as they always
// have.
#include "platform/ProgramPrompt.h"
#include "platform/Prompt.h"
#include "tests/support/WindowSystemInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

namespace {

// The program's own prompt, as a program names it at its start, with its sounds counted.
class HeardPrompt : public QtPrompt {
public:
    HeardPrompt() { ProgramPrompt::BeginStandIn(*this); }
    ~HeardPrompt() override { ProgramPrompt::EndStandIn(*this); }
    int sounds = 0;

protected:
    void Sound() override { ++sounds; }
};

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
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            outcome.guardClosed = true;
            box->done(-1);
        }
    });
    guard.start(10000);
    QTimer whenUp;
    QObject::connect(&whenUp, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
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

}  // namespace
