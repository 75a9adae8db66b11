/*
 * Tests the two prompts. ScriptedPrompt answers messages and input boxes from queues filled
 * beforehand, falls back to a default for each button set once a queue is empty, and records what
 * was asked. QtPrompt shows real Qt modal boxes. Each QtPrompt test arms WhenModalShows before the
 * blocking call, so a timer acts on the box from inside its modal loop. The call then returns the
 * answer that action produced.
 */
#include "platform/Prompt.h"
#include "platform/QuestionKeys.h"
#include "platform/ScriptedPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

TEST(ScriptedPrompt, RecordsEveryMessageAndAnswersFromTheQueueThenByDefault)
{
    ScriptedPrompt prompt;
    // Queued answers are used in order, one for each Message call.
    prompt.QueueAnswer(MessageAnswer::No);
    prompt.QueueAnswer(MessageAnswer::Cancel);

    EXPECT_EQ(prompt.Message(QStringLiteral("Save?"), MessageButtons::YesNo, MessageIcon::Question,
                             QStringLiteral("Calvorn")),
              MessageAnswer::No);
    EXPECT_EQ(prompt.Message(QStringLiteral("Replace?"), MessageButtons::OkCancel), MessageAnswer::Cancel);
    // Queue used up: the box's first button, but never Retry.
    EXPECT_EQ(prompt.Message(QStringLiteral("Done")), MessageAnswer::Ok);
    EXPECT_EQ(prompt.Message(QStringLiteral("Delete?"), MessageButtons::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(prompt.Message(QStringLiteral("Keep?"), MessageButtons::YesNoCancel), MessageAnswer::Yes);
    // RetryCancel's first button is Retry, which the fallback skips, so it answers Cancel.
    EXPECT_EQ(prompt.Message(QStringLiteral("Again?"), MessageButtons::RetryCancel), MessageAnswer::Cancel);

    EXPECT_EQ(prompt.MessageTexts(), (QStringList{"Save?", "Replace?", "Done", "Delete?", "Keep?", "Again?"}));
    const ScriptedPrompt::Shown& first = prompt.Messages().front();
    EXPECT_EQ(first.title, QStringLiteral("Calvorn"));
    EXPECT_EQ(first.buttons, MessageButtons::YesNo);
    EXPECT_EQ(first.icon, MessageIcon::Question);
    // The second call gave no title, and its record keeps the title empty.
    EXPECT_TRUE(prompt.Messages()[1].title.isEmpty());

    // Clear empties the record of shown messages.
    prompt.Clear();
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST(ScriptedPrompt, InputAnswersFromTheQueueThenWithTheDefaultText)
{
    ScriptedPrompt prompt;
    prompt.QueueInput(QStringLiteral("secret"));
    // Queuing std::nullopt makes the matching Input return no value, as a cancelled box does.
    prompt.QueueInput(std::nullopt);
    EXPECT_EQ(prompt.Input(QStringLiteral("Password")), QStringLiteral("secret"));
    EXPECT_EQ(prompt.Input(QStringLiteral("Name")), std::nullopt);
    // With the queue used up, Input gives back its third argument, the default text.
    EXPECT_EQ(prompt.Input(QStringLiteral("Copies"), {}, QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(prompt.Questions(), (QStringList{"Password", "Name", "Copies"}));
    // Input calls are recorded as questions only, never among the messages.
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

namespace {

// Acts on the modal box once it is showing and has the keyboard, as the user would: from a
// timer, which like the user's input waits while the box is being put on screen, and not from
// a call posted to the event loop, which is the program's own work.
void WhenModalShows(std::function<void(QWidget*)> act)
{
    // A try that finds no modal box, a box that is not the active window, or keys not yet taken
    // schedules another 1 ms try. So act runs exactly once, on the box that is up.
    QTimer::singleShot(1, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activeWindow() != modal || !QuestionKeys::TakesKeys()) {
            WhenModalShows(act);
            return;
        }
        act(modal);
    });
}

}  // namespace

TEST(QtPrompt, MessageBoxShowsDefaultTitleAndReportsTheButtonPressed)
{
    // QtPrompt is given an empty title below, so the box must show the application name set here.
    QCoreApplication::setApplicationName(QStringLiteral("Calvorn"));
    QtPrompt prompt;
    QString seenTitle, seenText;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seenTitle = box->windowTitle();
        seenText = box->text();
        // In a plain Yes/No question, Yes is the default button.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        // Clicking No ends the box's modal loop, and Message returns No to the test.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompt.Message(QStringLiteral("Save changes?"), MessageButtons::YesNo, MessageIcon::Question, {}),
              MessageAnswer::No);
    EXPECT_EQ(seenTitle, QStringLiteral("Calvorn"));
    EXPECT_EQ(seenText, QStringLiteral("Save changes?"));

    // Closing a Retry/Cancel box without pressing a button answers Cancel.
    WhenModalShows([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(prompt.Message(QStringLiteral("Try again?"), MessageButtons::RetryCancel, MessageIcon::Critical,
                             QStringLiteral("Printer")),
              MessageAnswer::Cancel);
}

// A question whose Yes loses data: Enter, closing the box and an unscripted test all say No.
TEST(QtPrompt, AQuestionWithNoAsDefaultAnswersNoUnlessYesIsPressed)
{
    QtPrompt prompt;
    WhenModalShows([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->defaultButton()->click();
    });
    // The same question is answered three ways: pressing the default button, closing the box, and
    // clicking Yes. Only the last gives Yes.
    EXPECT_EQ(prompt.Message(QStringLiteral("Replace?"), MessageButtons::YesNoDefaultNo, MessageIcon::Exclamation, {}), MessageAnswer::No);
    WhenModalShows([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(prompt.Message(QStringLiteral("Replace?"), MessageButtons::YesNoDefaultNo, MessageIcon::Exclamation, {}), MessageAnswer::No);
    WhenModalShows([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(prompt.Message(QStringLiteral("Replace?"), MessageButtons::YesNoDefaultNo, MessageIcon::Exclamation, {}), MessageAnswer::Yes);

    ScriptedPrompt scripted;
    // ScriptedPrompt's fallback for this button set is No as well, matching the box's default.
    EXPECT_EQ(scripted.Message(QStringLiteral("Replace?"), MessageButtons::YesNoDefaultNo), MessageAnswer::No);
}

// The question before work is left: Enter, Escape and closing the box all keep the work.
TEST(QtPrompt, AQuestionWithCancelAsDefaultAnswersCancelToEnterEscapeAndClosing)
{
    QtPrompt prompt;
    const auto ask = [&prompt] {
        return prompt.Message(QStringLiteral("Save changes to a.cvn?"), MessageButtons::YesNoCancelDefaultCancel,
                              MessageIcon::Question, {});
    };
    // Return on the default button, Escape and closing the window must each give Cancel. The first
    // way also checks that Cancel is the default button.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            QTest::keyClick(box, Qt::Key_Return);
        },
        [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); },
        [](QWidget* modal) { modal->close(); },
    };
    // WhenModalShows acts only once, so each way arms a fresh action before its own question.
    for (const auto& way : ways) {
        WhenModalShows(way);
        EXPECT_EQ(ask(), MessageAnswer::Cancel);
    }
    WhenModalShows([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
    EXPECT_EQ(ask(), MessageAnswer::No);
    WhenModalShows([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(ask(), MessageAnswer::Yes);

    ScriptedPrompt scripted;
    // The scripted fallback for this button set is Cancel, the same as the box's default.
    EXPECT_EQ(scripted.Message(QStringLiteral("Save changes to a.cvn?"), MessageButtons::YesNoCancelDefaultCancel),
              MessageAnswer::Cancel);
}

TEST(QtPrompt, InputBoxGivesTheTypedTextOrNothingWhenCancelled)
{
    QtPrompt prompt;
    WhenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Input's third argument is the text the dialog starts with.
        EXPECT_EQ(dialog->textValue(), QStringLiteral("1"));
        dialog->setTextValue(QStringLiteral("3"));
        // Accepting makes Input return the edited text, not the default.
        dialog->accept();
    });
    EXPECT_EQ(prompt.Input(QStringLiteral("Copies"), {}, QStringLiteral("1")), QStringLiteral("3"));

    // Rejecting makes Input return no value, even when a title and a default text were given.
    WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompt.Input(QStringLiteral("Copies"), QStringLiteral("Print"), QStringLiteral("1")), std::nullopt);
}
