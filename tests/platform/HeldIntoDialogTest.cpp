#include "platform/HeldKeys.h"
#include "platform/Prompt.h"
#include "platform/QuestionKeys.h"
#include "tests/support/HeldKey.h"
#include "tests/support/HeldOverDialog.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A box whose key acts once per press however long it is held, as a command key does.
class CommandBox : public QWidget {
public:
    std::function<void()> command;
    int commands = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return || HeldKeys::Repeats(*event))
            return;
        ++commands;
        command();
    }
};

// A dialog whose default button accepts it, counting its acceptances.
struct OkDialog {
    explicit OkDialog(QWidget* owner) : dialog(owner)
    {
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QObject::connect(&dialog, &QDialog::accepted, [this] { ++answers; });
    }
    QDialog dialog;
    int answers = 0;
};

// A menu of one item, counting its choices; the user has moved onto the item.
struct OneItemMenu {
    explicit OneItemMenu(QWidget* owner) : menu(owner), item(menu.addAction(QStringLiteral("Item")))
    {
        QObject::connect(item, &QAction::triggered, [this] { ++answers; });
    }
    QWidget* Shown()
    {
        if (menu.isVisible() && !menu.activeAction())
            menu.setActiveAction(item);
        return &menu;
    }
    QMenu menu;
    QAction* item;
    int answers = 0;
};

struct HeldIntoDialogTest : ::testing::Test {
    QWidget window;
    CommandBox* box = new CommandBox;
    void SetUp() override
    {
        window.resize(300, 200);
        box->setParent(&window);
        box->setFocusPolicy(Qt::StrongFocus);
        box->resize(100, 30);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
};

// A held Return whose first press brings up a message box, a dialog or a menu, however shown:
// twenty repeats, none marked, and the release leave it up, unanswered; the next press answers
// it, once, and the box under it acted once.
TEST_F(HeldIntoDialogTest, ADialogShownUnderAHeldKeyWaitsForAFreshPress)
{
    QtPrompt prompt;
    int promptAnswers = 0;
    OkDialog byExec(&window), byOpen(&window), byShow(&window);
    OneItemMenu menuByExec(&window), menuByPopup(&window);
    const struct {
        const char* name;
        std::function<void()> show;
        std::function<QWidget*()> shown;
        const int& answers;
    } cases[] = {
        {"a message box", [&] { prompt.Message(QStringLiteral("Read me"), MessageButtons::Ok, MessageIcon::None, {}); promptAnswers += 1; },
         [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, promptAnswers},
        {"a dialog by exec", [&] { byExec.dialog.exec(); }, [&] { return &byExec.dialog; }, byExec.answers},
        {"a dialog by open", [&] { byOpen.dialog.open(); }, [&] { return &byOpen.dialog; }, byOpen.answers},
        {"a dialog by show", [&] { byShow.dialog.show(); }, [&] { return &byShow.dialog; }, byShow.answers},
        {"a menu by exec", [&] { menuByExec.menu.exec(window.mapToGlobal(QPoint(10, 10))); },
         [&] { return menuByExec.Shown(); }, menuByExec.answers},
        {"a menu by popup", [&] { menuByPopup.menu.popup(window.mapToGlobal(QPoint(10, 10))); },
         [&] { return menuByPopup.Shown(); }, menuByPopup.answers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->commands = 0;
        box->command = c.show;
        const HeldOverDialog seen = HoldOverDialog(Qt::Key_Return, c.shown);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.upAfterRelease);
        EXPECT_FALSE(seen.upAfterFreshPress);
        EXPECT_EQ(c.answers, 1);
        EXPECT_EQ(box->commands, 1);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
}

// Only the keys down when the dialog came up wait: letters typed into it while Return is
// still held reach its box.
TEST_F(HeldIntoDialogTest, OtherKeysReachTheDialogWhileTheKeyIsHeld)
{
    QDialog dialog(&window);
    auto* name = new QLineEdit(&dialog);
    QString typed;
    box->command = [&] {
        QTimer::singleShot(0, &dialog, [&] {
            name->setFocus();
            KeyRollover::SendRepeat(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false,
                                    WindowSystemInput::NextKeyTime());
            KeyRollover::Type(QStringLiteral("ab"));
            typed = name->text();
            dialog.reject();
        });
        dialog.exec();
    };
    HeldKey::Hold(Qt::Key_Return, Qt::NoModifier, 0);
    EXPECT_EQ(typed, QStringLiteral("ab"));
    EXPECT_EQ(box->commands, 1);
}

// A box that acts at every press of Return, its repeats included, as the sheet's current cell
// moves down at each.
class RowBox : public QWidget {
public:
    int moves = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return)
            ++moves;
    }
};

// A held Return that answered a message box, a dialog or an input box went on, its repeats
// reaching the window under it; the window waits for a fresh press of it, as a dialog shown
// under a held key does.
TEST_F(HeldIntoDialogTest, AKeyHeldAsADialogGoesGivesTheWindowUnderItNoneOfItsRepeats)
{
    auto* rows = new RowBox;
    rows->setParent(&window);
    rows->setFocusPolicy(Qt::StrongFocus);
    rows->setGeometry(0, 40, 100, 30);
    rows->show();
    QtPrompt prompt;
    OkDialog dialog(&window);
    const struct {
        const char* name;
        std::function<void()> show;
    } cases[] = {
        {"a message box", [&] { prompt.Message(QStringLiteral("Read me"), MessageButtons::Ok, MessageIcon::None, {}); }},
        {"a question", [&] { prompt.Message(QStringLiteral("Save changes?"), MessageButtons::YesNoCancelDefaultCancel, MessageIcon::Question, {}); }},
        {"a dialog", [&] { dialog.dialog.exec(); }},
        {"an input box", [&] { prompt.Input(QStringLiteral("Name"), {}, {}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows->moves = 0;
        rows->setFocus();
        bool answered = false;
        int movesWhileHeld = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || QApplication::activeWindow() != modal || !QuestionKeys::TakesKeys())
                return;
            poll.stop();
            HeldKey held(Qt::Key_Return);
            answered = !modal->isVisible() || QApplication::activeModalWidget() != modal;
            // The window system gives the keyboard back to the window under it.
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                return;
            rows->setFocus();
            held.Repeat(20);
            held.Release();
            movesWhileHeld = rows->moves;
        });
        poll.start(1);
        c.show();
        EXPECT_TRUE(answered);
        EXPECT_EQ(movesWhileHeld, 0);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        rows->setFocus();
        KeyRollover::Down(Qt::Key_Return);
        KeyRollover::Up(Qt::Key_Return);
        EXPECT_EQ(rows->moves, 1);
    }
}

}  // namespace
