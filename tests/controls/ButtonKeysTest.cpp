// The toolkit's buttons under the rule of every focused button: Space, Return and Enter press a
// push button once per press however long the key is held, Escape goes on to the window, and a
// typed character is refused aloud.

#include "platform/ScriptedPrompt.h"
#include "tests/support/HeldKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ToolkitButtonKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename Button>
    Button* Make(QWidget* parent = nullptr)
    {
        auto* button = new Button(QStringLiteral("Go"), parent ? parent : &window);
        button->setGeometry(10, 10, 80, 25);
        button->show();
        button->setFocus();
        return button;
    }

    QWidget window;
    ScriptedPrompt prompt;
};

TEST_F(ToolkitButtonKeys, SpaceReturnAndEnterPressAPushButtonAndTypedCharactersAreRefused)
{
    const std::function<QAbstractButton*()> pushButton = [this] {
        auto* button = Make<QPushButton>();
        button->setCheckable(true);
        return button;
    };
    const std::function<QAbstractButton*()> checkBox = [this] { return Make<QCheckBox>(); };
    const struct {
        const char* name;
        const std::function<QAbstractButton*()>& make;
        Qt::Key key;
        int clicks;
        int sounds;
    } cases[] = {
        {"Space on a push button", pushButton, Qt::Key_Space, 1, 0},
        {"Return on a push button", pushButton, Qt::Key_Return, 1, 0},
        {"Enter on a push button", pushButton, Qt::Key_Enter, 1, 0},
        {"Escape on a push button", pushButton, Qt::Key_Escape, 0, 0},
        {"a letter on a push button", pushButton, Qt::Key_A, 0, 1},
        {"Space on a check box", checkBox, Qt::Key_Space, 1, 0},
        {"Return on a check box, the dialog's", checkBox, Qt::Key_Return, 0, 0},
        {"a figure on a check box", checkBox, Qt::Key_5, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        QAbstractButton* button = c.make();
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::keyClick(button, c.key);
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(button->isChecked(), c.clicks == 1);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        delete button;
    }
}

// A character typed with AltGr, which some systems give as Ctrl and Alt, is typing like any
// other; Ctrl alone with a letter is a shortcut, the window's; Alt with a letter that no
// shortcut took is a command that is not there, refused aloud as everywhere.
TEST_F(ToolkitButtonKeys, ACharacterTypedWithAltGrIsRefusedAndShortcutsGoOn)
{
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int sounds;
    } cases[] = {
        {"AltGr", Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"), 1},
        {"Alt", Qt::AltModifier, QStringLiteral("q"), 1},
        {"Ctrl", Qt::ControlModifier, QString(QChar(17)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        auto* button = Make<QPushButton>();
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, c.modifiers, c.text);
        QApplication::sendEvent(button, &press);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        delete button;
    }
}

// The window system repeats a held key as a release and a press, mostly unmarked: the toolkit
// clicked on each release, so a toggle ended up as the number of repeats left it.
TEST_F(ToolkitButtonKeys, AHeldKeyTogglesOncePerPress)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        for (const int repeats : {4, 5}) {
            SCOPED_TRACE(QStringLiteral("key %1, %2 repeats").arg(key).arg(repeats).toStdString());
            auto* button = Make<QPushButton>();
            button->setCheckable(true);
            QSignalSpy clicks(button, &QAbstractButton::clicked);
            HeldKey::Hold(key, Qt::NoModifier, repeats);
            EXPECT_EQ(clicks.count(), 1);
            EXPECT_TRUE(button->isChecked());
            delete button;
        }
    }
    auto* box = Make<QCheckBox>();
    HeldKey::Hold(Qt::Key_Space, Qt::NoModifier, 5);
    EXPECT_TRUE(box->isChecked());
}

// Return on a focused Cancel pressed the dialog's default button instead.
TEST_F(ToolkitButtonKeys, ReturnPressesTheFocusedButtonNotTheDialogsDefault)
{
    QDialog dialog;
    dialog.resize(200, 100);
    auto* print = Make<QPushButton>(&dialog);
    print->setDefault(true);
    auto* cancel = Make<QPushButton>(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    cancel->setFocus();
    cancel->setAutoDefault(false);
    QSignalSpy printed(print, &QAbstractButton::clicked);
    QSignalSpy cancelled(cancel, &QAbstractButton::clicked);
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(printed.count(), 0);
}

}  // namespace
