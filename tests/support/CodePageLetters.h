#pragma once
// Letters typed, pasted and composed into a box whose text goes into a file of the code page:
// the letters the page holds go in, every other one is refused with the sound and a message
// naming it, and the box is left as it was.
#include "platform/CodePage.h"
#include "platform/ScriptedPrompt.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace CodePageLetters {

enum class Way { Typed, Pasted, Composed };

inline const char* NameOf(Way way)
{
    switch (way) {
    case Way::Typed: return "typed";
    case Way::Pasted: return "pasted";
    case Way::Composed: return "composed by an input method";
    }
    return "";
}

struct Letter {
    const char* locale;  // whose code page the case is about
    QString letter;
    bool held;
};

// Western European pages hold the accented Latin letters and the euro sign, but no Greek,
// Japanese or emoji; the Central European page holds the Polish letters and neither Japanese
// nor the Western "ñ". Each letter comes inside a word, so that a paste brings more than it.
inline std::vector<Letter> Letters()
{
    return {
        {"en_US", QStringLiteral("é"), true},  {"en_US", QStringLiteral("€"), true},
        {"en_US", QStringLiteral("現"), false}, {"en_US", QStringLiteral("Ω"), false},
        {"en_US", QStringLiteral("😀"), false}, {"de_DE", QStringLiteral("ß"), true},
        {"de_DE", QStringLiteral("Ä"), true},  {"de_DE", QStringLiteral("ł"), false},
        {"de_DE", QStringLiteral("λ"), false}, {"pl_PL", QStringLiteral("ł"), true},
        {"pl_PL", QStringLiteral("Ź"), true},  {"pl_PL", QStringLiteral("現"), false},
        {"pl_PL", QStringLiteral("ñ"), false},
    };
}

// Makes the code page the one of `locale`, as reading that locale at the start does; true when it
// did (every case of the locale is then run).
inline bool UseCodePageOf(const char* locale)
{
    const QLocale chosen(QString::fromLatin1(locale));
    CodePage::Use(CodePage::ForLocale(chosen));
    return CodePage::Current() == CodePage::ForLocale(chosen);
}

inline QString Shown(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->toPlainText();
    ADD_FAILURE() << "no text box: " << box->metaObject()->className();
    return {};
}

inline void PutCaretAtEnd(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->end(false);
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->moveCursor(QTextCursor::End);
}

// Brings `text` into the box, which has the focus, at its caret.
inline void Enter(QWidget* box, Way way, const QString& text)
{
    switch (way) {
    case Way::Typed:
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A letter outside the basic plane is one key with both halves of its text.
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString key = text.mid(i, length);
            QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(key.toUpper().at(0).unicode()), key,
                                Qt::NoModifier);
            i += length - 1;
        }
        break;
    case Way::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Composed: {
        // A composition shown first, then its text committed.
        QInputMethodEvent preedit(text, {});
        QApplication::sendEvent(box, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
    QApplication::processEvents();
}

// How a box is driven through the letters.
struct BoxRules {
    std::vector<Way> ways{Way::Typed, Way::Pasted, Way::Composed};
    // Gives the box the focus (again, after a message took it).
    std::function<void()> focus;
    // What the box shows for a word it took (an entry ID in capitals).
    std::function<QString(const QString&)> shownAs = [](const QString& word) { return word; };
    // Empties the box by the user's keys before each letter, for a box too short for them all.
    bool emptyFirst = false;
};

// Every letter of the locales this build can switch to, brought in each way into `box` inside a
// word: a held letter's word is added at the caret, anything else leaves the box as it was, with
// one sound and one message that names the letter.
inline void ExpectOnlyHeldLettersTaken(QWidget* box, ScriptedPrompt& prompt, const BoxRules& rules)
{
    for (const Letter& c : Letters()) {
        if (!UseCodePageOf(c.locale)) continue;
        for (const Way way : rules.ways) {
            SCOPED_TRACE(QStringLiteral("%1 %2 in %3").arg(c.letter, QString::fromLatin1(NameOf(way)),
                                                          QString::fromLatin1(c.locale))
                             .toStdString());
            rules.focus();
            if (rules.emptyFirst) {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Backspace);
            }
            PutCaretAtEnd(box);
            const QString before = Shown(box);
            const QString word = way == Way::Typed ? c.letter : QStringLiteral("a") + c.letter + QStringLiteral("b");
            prompt.Clear();
            Enter(box, way, word);
            if (c.held) {
                EXPECT_EQ(Shown(box), before + rules.shownAs(word));
                EXPECT_EQ(prompt.Sounds(), 0);
                EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
            } else {
                EXPECT_EQ(Shown(box), before);
                EXPECT_EQ(prompt.Sounds(), 1);
                ASSERT_EQ(prompt.MessageTexts().size(), 1);
                EXPECT_TRUE(prompt.MessageTexts().first().contains(QStringLiteral("\"%1\"").arg(c.letter)))
                    << prompt.MessageTexts().first().toStdString();
            }
        }
    }
}

}  // namespace CodePageLetters
