/*
 * Tests the password prompt. It closes and writes the password only when the typed text matches
 * exactly; Escape closes it with nothing written; its Exit button requests the program's exit. A
 * keystroke counter ends the program at 500. The fixture owns the entered value, prompt, exit and
 * counter, so they carry across every prompt made in one test.
 */
#include "accounting/dialogs/Passit.h"

#include "controls/SuperButton.h"
#include "platform/ScriptedPrompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class PassitTest : public ::testing::Test {
protected:
    std::unique_ptr<Passit> Prompt(const QString& password)
    {
        auto p = std::make_unique<Passit>(password, entered,
                                          PassitServices{prompt, exit, keystrokes, ProgramFont{}, ScreenMetrics(QSize(1024, 768), 15)});
        p->show();
        return p;
    }

    std::optional<QString> entered;
    ScriptedPrompt prompt;
    RecordingExit exit;
    int16_t keystrokes = 0;
};

}  // namespace

TEST_F(PassitTest, ClosesOnTheLastCharacterOfTheRightPasswordOnly)
{
    auto p = Prompt(QStringLiteral("Open Sesame"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Secured Account"));
    EXPECT_EQ(p->L2()->text(), QStringLiteral("Password"));
    EXPECT_EQ(p->Command1()->Caption(), QStringLiteral("Exit"));
    EXPECT_EQ(p->Upass()->echoMode(), QLineEdit::Password);

    // The match is case-sensitive: the same letters in another case keep the prompt open.
    QTest::keyClicks(p->Upass(), QStringLiteral("open sesame"));
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(entered.has_value());
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(p->Upass(), Qt::Key_Backspace);
    QTest::keyClicks(p->Upass(), QStringLiteral("Open Sesam"));
    EXPECT_TRUE(p->isVisible());
    QTest::keyClicks(p->Upass(), QStringLiteral("e"));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(entered, QStringLiteral("Open Sesame"));
    // 11 keys typed, then 11 backspaces, then 10 keys and 1 more: 33 in all.
    EXPECT_EQ(keystrokes, 11 + 11 + 11);  // Backspace counts
    EXPECT_EQ(exit.requests, 0);
}

// Escape closes the prompt as its close box does, with nothing entered; Exit ends the program.
TEST_F(PassitTest, EscapeClosesThePromptWithNothingEnteredAndExitEndsTheProgram)
{
    auto p = Prompt(QStringLiteral("pw"));
    QTest::keyClicks(p->Upass(), QStringLiteral("p"));
    QTest::keyClick(p->Upass(), Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(entered.has_value());
    EXPECT_EQ(exit.requests, 0);
    // A second prompt is opened for Exit, because Escape closed the first.
    p = Prompt(QStringLiteral("pw"));
    p->Command1_Click();
    EXPECT_EQ(exit.requests, 1);
    EXPECT_FALSE(entered.has_value());
}

TEST_F(PassitTest, The500thKeystrokeOfTheRunEndsTheProgramEvenAcrossPrompts)
{
    // Each round types up to 200 keys. The count reaches 500 on the 100th key of the third round,
    // and both loops stop once the exit is requested.
    for (int round = 0; round < 3 && exit.requests == 0; ++round) {
        auto p = Prompt(QStringLiteral("never typed"));
        for (int k = 0; k < 200 && exit.requests == 0; ++k)
            QTest::keyClick(p->Upass(), Qt::Key_X);
        if (exit.requests == 0) {
            EXPECT_EQ(keystrokes, 200 * (round + 1));
        }
    }
    EXPECT_EQ(exit.requests, 1);
    EXPECT_EQ(keystrokes, 500);
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Hacking Protection Activated, Ending")});
}

TEST_F(PassitTest, TheBandDarkensToItsMiddleAndLightensToItsFoot)
{
    auto p = Prompt(QStringLiteral("pw"));
    const QImage& band = p->Background();
    const int x = band.width() / 2;
    // The grey level falls by one per row from 240 at row 1 to 225 at row 30, holds at row 31, and
    // climbs back to 240 by row 60.
    const std::pair<int, int> rows[] = {{1, 240}, {2, 239}, {3, 238}, {30, 225}, {31, 225}, {59, 239}, {60, 240}};
    for (auto [y, level] : rows)
        EXPECT_EQ(band.pixel(x, y), qRgb(level, level, level)) << "row " << y;
}
