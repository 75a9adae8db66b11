// A key that went down before a question was asked answers it neither by its repeats nor by its
// release, whatever the kind of question and wherever its first press went: to the window that
// then asked, to a window while none was active, or to the window manager, which held the
// keyboard for its Alt+F4 and let the program see the key only from its first repeat. The
// window system sends the repeats as releases and presses stamped alike and mostly unmarked, and
// they run well past the quarter second in which a question takes no key. Only a fresh press
// answers.
#include "controls/SaveChangesQuestion.h"
#include "tests/support/HeardPrompt.h"
#include "platform/Prompt.h"
#include "platform/QuestionKeys.h"
#include "platform/WindowSystemClock.h"
#include "tests/support/WindowSystemInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace key_down_before_question_test {

namespace {


// The window system's time at which every question here is drawn.
constexpr ulong DrawnTime = 7000000;

struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

const Key Return{"Return", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
const Key Escape{"Escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
const Key AltN{"Alt+N", Qt::Key_N, Qt::AltModifier, QStringLiteral("n")};
const Key AltY{"Alt+Y", Qt::Key_Y, Qt::AltModifier, QStringLiteral("y")};

// Where the key's first press went.
enum class FirstPress { ToTheActiveWindow, WithNoWindowActive, ToTheWindowManager };

const char* Name(FirstPress p)
{
    switch (p) {
    case FirstPress::ToTheActiveWindow: return "first press to the active window";
    case FirstPress::WithNoWindowActive: return "first press with no window active";
    case FirstPress::ToTheWindowManager: return "first press unseen";
    }
    return "";
}

// One key event of `key`, Alt with it where it has Alt, queued for `window` and delivered.
void Deliver(QWindow* window, QEvent::Type type, const Key& key, ulong time)
{
    WindowSystemInput::QueueKeyEvent(window, time, type, key.key, key.modifiers, key.text);
    WindowSystemInput::Deliver();
}

void DeliverAlt(QWindow* window, QEvent::Type type, const Key& key, ulong time)
{
    if (key.modifiers & Qt::AltModifier)
        Deliver(window, type, {"Alt", Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier, {}}, time);
}

// A question or dialog asked of the user; true when it was answered the way `key` answers it.
struct Kind {
    const char* name;
    QList<Key> keys;  // the keys that answer it
    std::function<void(Prompt&)> ask;
    bool question = true;  // a dialog refuses no key with the sound: it only waits
};

struct Document {
    uint64_t revision = 2;
    DocumentChanges changes{[this] { return revision; }};
    Document() { changes.Reset(); ++revision; }
};

QList<Kind> Kinds()
{
    const auto message = [](MessageButtons buttons) {
        return [buttons](Prompt& prompt) {
            prompt.Message(QStringLiteral("Replace Books.cvn?"), buttons, MessageIcon::Exclamation);
        };
    };
    return {
        {"\"Save changes?\" as a window closes", {Return, Escape, AltN, AltY},
         [](Prompt& prompt) {
             Document document;
             SaveChangesQuestion::MayLeave(prompt, document.changes, QStringLiteral("Books.cvn"), [] { return true; });
         }},
        {"\"Save changes?\" at the session's end", {Return, Escape, AltN, AltY},
         [](Prompt& prompt) {
             Document document;
             const SaveChangesQuestion::SessionEnd session{[] { return true; }, [] {}, [] {}};
             SaveChangesQuestion::MayEndSession(session, prompt, document.changes, QStringLiteral("Books.cvn"),
                                                [] { return true; });
         }},
        {"the question whether to replace a file", {Return, Escape, AltN, AltY}, message(MessageButtons::YesNoDefaultNo)},
        {"a notice", {Return, Escape}, message(MessageButtons::Ok)},
        {"a question of OK and Cancel", {Return, Escape}, message(MessageButtons::OkCancel)},
        {"a question of Retry and Cancel", {Return, Escape}, message(MessageButtons::RetryCancel)},
        {"a question of Yes, No and Cancel", {Return, Escape, AltN}, message(MessageButtons::YesNoCancel)},
        {"a box that asks for a name", {Return, Escape},
         [](Prompt& prompt) { prompt.Input(QStringLiteral("Enter your Name..."), QStringLiteral("Top score"), {}); }},
        {"a dialog", {Return, Escape},
         [](Prompt&) {
             QDialog dialog(QApplication::activeWindow());
             auto* name = new QLineEdit(&dialog);
             auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
             ok->move(0, name->sizeHint().height());
             ok->setDefault(true);
             QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
             dialog.exec();
         },
         false},
    };
}

// What a question made of a key held from before it.
struct Seen {
    bool up = false;                // it came up and took keys
    bool upAfterRepeats = false;    // still up once the repeats were delivered
    bool upAfterRelease = false;    // and the release
    bool upAfterFreshPress = true;  // still up once the key was pressed and let go afresh
};

// Holds `key` from before `kind` is asked, its first press going as `first` tells, through the
// question's quarter second and well past it, lets it go and presses it afresh.
Seen HoldFromBefore(const Kind& kind, const Key& key, FirstPress first, QWidget& window, int& sounds)
{
    HeardPrompt prompt;
    const ulong pressed = DrawnTime - 40;
    if (first == FirstPress::WithNoWindowActive) {
        QApplication::setActiveWindow(nullptr);
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
    }
    if (first != FirstPress::ToTheWindowManager) {
        DeliverAlt(window.windowHandle(), QEvent::KeyPress, key, pressed - 5);
        Deliver(window.windowHandle(), QEvent::KeyPress, key, pressed);
    }
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || QApplication::activeWindow() != modal || !QuestionKeys::TakesKeys())
            return;
        poll.stop();
        seen.up = true;
        const QPointer<QWidget> box = modal;
        const auto up = [&] { return box && box->isVisible(); };
        // A button pressed by its underlined letter goes down at once and answers a moment later.
        const auto unanswered = [&] {
            if (!up())
                return false;
            const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
            return std::none_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton* b) { return b->isDown(); });
        };
        // Every event goes to the question while it is up, then to the window under it: the key
        // is let go whatever the question made of it.
        const auto to = [&] { return up() ? box->windowHandle() : window.windowHandle(); };
        // The first repeat half a second after the press, then one every 33 ms, well past the
        // quarter second; each a release and a press stamped alike, unmarked.
        ulong time = pressed + 500;
        for (; time < DrawnTime + QuestionKeys::UnreadMs + 600; time += 33) {
            Deliver(to(), QEvent::KeyRelease, key, time);
            Deliver(to(), QEvent::KeyPress, key, time);
        }
        seen.upAfterRepeats = unanswered();
        Deliver(to(), QEvent::KeyRelease, key, time + 20);
        DeliverAlt(to(), QEvent::KeyRelease, key, time + 25);
        seen.upAfterRelease = unanswered();
        DeliverAlt(to(), QEvent::KeyPress, key, time + 200);
        Deliver(to(), QEvent::KeyPress, key, time + 205);
        Deliver(to(), QEvent::KeyRelease, key, time + 260);
        DeliverAlt(to(), QEvent::KeyRelease, key, time + 265);
        seen.upAfterFreshPress = unanswered();
        if (up())
            static_cast<QDialog*>(box.data())->done(QDialog::Rejected);
    });
    poll.start(1);
    // A failure must not hang the test: a question still up long after is closed.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    });
    guard.start(20000);
    kind.ask(prompt);
    sounds = prompt.sounds;
    return seen;
}

class KeyDownBeforeQuestion : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        note->setParent(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void Activate()
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        note->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    QLineEdit* note = new QLineEdit;
    const WindowSystemClock::StandIn clock{[] { return std::optional<ulong>(DrawnTime); }};
};

TEST_F(KeyDownBeforeQuestion, NeitherItsRepeatsNorItsReleaseAnswerAnyQuestionAFreshPressDoes)
{
    for (const Kind& kind : Kinds()) {
        for (const Key& key : kind.keys) {
            for (const FirstPress first :
                 {FirstPress::ToTheActiveWindow, FirstPress::WithNoWindowActive, FirstPress::ToTheWindowManager}) {
                SCOPED_TRACE(testing::Message() << kind.name << ", " << key.name << ", " << Name(first));
                Activate();
                int sounds = 0;
                const Seen seen = HoldFromBefore(kind, key, first, window, sounds);
                ASSERT_TRUE(seen.up);
                EXPECT_TRUE(seen.upAfterRepeats);
                EXPECT_TRUE(seen.upAfterRelease);
                EXPECT_FALSE(seen.upAfterFreshPress);
                // One press refused, one sound.
                EXPECT_EQ(sounds, kind.question ? 1 : 0);
            }
        }
    }
}

}  // namespace

}  // namespace key_down_before_question_test
