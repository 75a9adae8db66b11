// A box whose text goes into a file of the code page takes only the letters the page holds,
// however they come; its owner hears only what the box shows, and the box's length limit is
// told as before.
#include "controls/BoxText.h"
#include "controls/CodePageBox.h"
#include "platform/Prompt.h"
#include "tests/support/CodePageLetters.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Notice = QStringLiteral("No place for \"%1\" (%2).");

using CodePageLetters::Way;

void Focus(QWidget* box)
{
    box->activateWindow();
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    QApplication::processEvents();
}

TEST(CodePageBox, EveryKindOfBoxTakesTheLettersThePageHoldsAndRefusesEveryOtherWhole)
{
    ScriptedPrompt prompt;
    QLineEdit line;
    KeepToCodePage(line, prompt, Notice);
    ShowUncut(&line, QStringLiteral("Kasse"), 200);
    CodePageTextBox lines(prompt, Notice);
    lines.setPlainText(QStringLiteral("first line\nsecond"));
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    KeepToCodePage(password, prompt, Notice);
    const struct {
        const char* name;
        QWidget* box;
        std::vector<Way> ways;
    } boxes[] = {
        {"a line box with a length limit", &line, {Way::Typed, Way::Pasted, Way::Composed}},
        {"a multi-line box", &lines, {Way::Typed, Way::Pasted, Way::Composed}},
        // A password box takes no input method's text.
        {"a password box", &password, {Way::Typed, Way::Pasted}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        b.box->show();
        CodePageLetters::ExpectOnlyHeldLettersTaken(b.box, prompt, {b.ways, [&] { Focus(b.box); }});
    }
}

TEST(CodePageBox, TheMessageNamesTheLetterAndItsCodePoint)
{
    ScriptedPrompt prompt;
    QLineEdit box;
    KeepToCodePage(box, prompt, Notice);
    box.show();
    Focus(&box);
    QGuiApplication::clipboard()->setText(QStringLiteral("Grüße 😀 und 現金"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("No place for \"😀\" (U+1F600).")});
    EXPECT_EQ(CodePageRefusal(Notice, QStringLiteral("ł")), QStringLiteral("No place for \"ł\" (U+0142)."));
}

// What the program shows stands: a name read from a file of another page is never refused, and
// the user may edit it, delete the letter, or type around it; only bringing in another is refused.
TEST(CodePageBox, ALetterTheProgramShowedStandsAndEditingAroundItIsTaken)
{
    ScriptedPrompt prompt;
    QLineEdit line;
    KeepToCodePage(line, prompt, Notice);
    QString heard;
    QObject::connect(&line, &QLineEdit::textEdited, [&heard](const QString& text) { heard = text; });
    ShowUncut(&line, QStringLiteral("現金"), 50);
    line.show();
    Focus(&line);
    line.end(false);
    QTest::keyClicks(&line, QStringLiteral(" box"));
    EXPECT_EQ(line.text(), QStringLiteral("現金 box"));
    line.home(false);
    QTest::keyClick(&line, Qt::Key_Delete);
    EXPECT_EQ(line.text(), QStringLiteral("金 box"));
    EXPECT_EQ(heard, line.text());
    EXPECT_EQ(prompt.Sounds(), 0);
    // Putting back the letter just deleted brings it in again.
    QGuiApplication::clipboard()->setText(QStringLiteral("現"));
    QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line.text(), QStringLiteral("金 box"));
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_EQ(heard, line.text());
}

// The box's other refusals are told as they were: a key past the limit with the sound alone, a
// paste cut short with its reason; a paste both too long and holding a letter the page lacks is
// refused whole for the letter.
TEST(CodePageBox, TheLengthLimitIsStillToldAsBefore)
{
    ScriptedPrompt prompt;
    QLineEdit box;
    KeepToCodePage(box, prompt, Notice);
    ShowUncut(&box, QStringLiteral("abc"), 5);
    box.show();
    Focus(&box);
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("def"));
    EXPECT_EQ(box.text(), QStringLiteral("abcde"));
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_TRUE(prompt.MessageTexts().isEmpty());

    box.setSelection(3, 2);
    prompt.Clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("abcxy"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{PasteCutShortNotice(5)});

    box.setSelection(3, 2);
    prompt.Clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ωxyz"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("abcxy"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("No place for \"Ω\" (U+03A9).")});

    // The same from the box's menu, where no key press gathers the refusals: told once.
    box.setSelection(3, 2);
    prompt.Clear();
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("abcxy"));
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("No place for \"Ω\" (U+03A9).")});
}

// Random edits of every kind, with letters the page holds and lacks: the owner always hears
// what the box shows, the box never holds more of a lacking letter than the program put there,
// and it never grows past its limit by the user's hand.
TEST(CodePageBox, RandomEditsNeverBringALetterThePageLacks)
{
    QRandomGenerator random(98);
    const QString letters = QStringLiteral("ab1 éß€現Ωλ");
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i) text += letters.at(random.bounded(static_cast<int>(letters.size())));
        return text;
    };
    const auto lacking = [](const QString& text) {
        int count = 0;
        for (const QChar c : text) count += CodePage::Holds(QStringView(&c, 1)) ? 0 : 1;
        return count;
    };
    ScriptedPrompt prompt;
    for (int round = 0; round < 100; ++round) {
        const int limit = random.bounded(1, 12);
        const QString stored = randomText(random.bounded(0, 2 * limit));
        QLineEdit box;
        KeepToCodePage(box, prompt, Notice);
        QString heard = stored;
        QObject::connect(&box, &QLineEdit::textEdited, [&heard](const QString& text) { heard = text; });
        ShowUncut(&box, stored, limit);
        int mostLacking = lacking(stored);
        for (int step = 0; step < 30; ++step) {
            const QString before = box.text();
            const int at = random.bounded(static_cast<int>(before.size()) + 1);
            switch (random.bounded(4)) {
            case 0: {
                box.setSelection(at, random.bounded(static_cast<int>(before.size()) - at + 1));
                const QString key(letters.at(random.bounded(static_cast<int>(letters.size()))));
                QTest::sendKeyEvent(QTest::Click, &box, static_cast<Qt::Key>(key.toUpper().at(0).unicode()), key,
                                    Qt::NoModifier);
                break;
            }
            case 1:
                box.setCursorPosition(at);
                QTest::keyClick(&box, Qt::Key_Backspace);
                break;
            case 2:
                box.setSelection(at, random.bounded(static_cast<int>(before.size()) - at + 1));
                box.insert(randomText(random.bounded(0, 2 * limit)));  // as a paste does
                break;
            default: {
                box.setCursorPosition(at);
                QInputMethodEvent commit;
                commit.setCommitString(randomText(random.bounded(1, 3)));
                QApplication::sendEvent(&box, &commit);
                break;
            }
            }
            ASSERT_EQ(box.text(), heard) << "stored " << stored.toStdString();
            ASSERT_LE(lacking(box.text()), mostLacking) << box.text().toStdString();
            mostLacking = lacking(box.text());
            if (box.text().size() > before.size()) ASSERT_LE(box.text().size(), limit);
        }
    }
}

}  // namespace
