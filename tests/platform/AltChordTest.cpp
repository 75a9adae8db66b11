// A chord with Alt is a command or nothing: a character typed with Alt that no shortcut, button
// mnemonic or open menu takes types nothing, in any box, and sounds. AltGr, which some systems
// give as Ctrl with Alt and others as a group switch, types as before.
#include "platform/ScriptedPrompt.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class AltChord : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        line = new QLineEdit(&window);
        text = new QPlainTextEdit(&window);
        button = new QPushButton(QStringLiteral("&Go"), &window);
        layout->addWidget(line);
        layout->addWidget(text);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* line = nullptr;
    QPlainTextEdit* text = nullptr;
    QPushButton* button = nullptr;
    ScriptedPrompt prompt;
};

QString TextOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

}  // namespace

TEST_F(AltChord, TypesOnlyWithoutAltOrWithAltGr)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool types;
    } cases[] = {
        {"a plain letter", Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"), true},
        {"Alt+Y", Qt::Key_Y, Qt::AltModifier, QStringLiteral("y"), false},
        {"Alt+Shift+Y", Qt::Key_Y, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("Y"), false},
        {"Alt+5", Qt::Key_5, Qt::AltModifier, QStringLiteral("5"), false},
        {"Alt+Space", Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "), false},
        {"AltGr as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"), true},
        {"AltGr as a group switch", Qt::Key_unknown, Qt::GroupSwitchModifier, QStringLiteral("\u0142"), true},
        {"AltGr as a group switch with Alt", Qt::Key_unknown, Qt::GroupSwitchModifier | Qt::AltModifier,
         QStringLiteral("\u20ac"), true},
    };
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(text)})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << box->metaObject()->className());
            box->setFocus();
            ASSERT_TRUE(box->hasFocus());
            const QString before = TextOf(box);
            const int sounds = prompt.Sounds();
            // The shortcut check first, as for the window system's keys.
            QTest::sendKeyEvent(QTest::Click, box, c.key, c.text, c.modifiers);
            EXPECT_EQ(TextOf(box), c.types ? before + c.text : before);
            EXPECT_EQ(prompt.Sounds() > sounds, !c.types);
        }
}

// The chords that are commands still act: a button's underlined letter, and a letter of an
// open menu, with Alt held or not.
TEST_F(AltChord, MnemonicsAndMenusStillAct)
{
    line->setFocus();
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::keyClick(line, Qt::Key_G, Qt::AltModifier);
    // A mnemonic clicks as the button shows itself pressed and let go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }));
    EXPECT_EQ(line->text(), QString());
    EXPECT_EQ(prompt.Sounds(), 0);

    QMenu menu(&window);
    QAction* open = menu.addAction(QStringLiteral("&Open"));
    QSignalSpy triggered(open, &QAction::triggered);
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(prompt.Sounds(), 0);
}
