// The journal's entry ID and note boxes take only the letters the project's code page holds,
// typed, pasted or composed, and the file saved and read back holds exactly what they show.
#include "EntriesWindowFixture.h"
#include "tests/support/CodePageLetters.h"

#include <QFile>

namespace {

using CodePageLetters::BoxRules;

TEST_F(EntriesWindowTest, EntryIdsAndNotesTakeOnlyLettersThePageHoldsAndTheFileKeepsWhatTheyShow)
{
    FillJournal(2);
    project.ProjectPath = dir.filePath(QStringLiteral("letters.cvn"));
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    const auto focus = [](QWidget* box) { return [box] { Focus(box); }; };

    QLineEdit* note = w->AccNote(1);
    CodePageLetters::ExpectOnlyHeldLettersTaken(note, prompt, BoxRules{.focus = focus(note)});
    const QString noteShown = note->text();
    EXPECT_EQ(Line(1).Notes, noteShown + QStringLiteral("_"));

    // The ID box holds 14 letters and shows them in capitals.
    QLineEdit* id = w->JournalID(0);
    CodePageLetters::ExpectOnlyHeldLettersTaken(
        id, prompt,
        BoxRules{.focus = focus(id), .shownAs = [](const QString& word) { return word.toUpper(); }, .emptyFirst = true});
    Focus(id);
    id->selectAll();
    QTest::keyClicks(id, QStringLiteral("a"));
    QTest::sendKeyEvent(QTest::Click, id, Qt::Key_E, QStringLiteral("é"), Qt::NoModifier);
    // The capital of "µ" is Greek, which the page lacks: the letter stays as typed.
    QTest::sendKeyEvent(QTest::Click, id, Qt::Key_mu, QStringLiteral("µ"), Qt::NoModifier);
    EXPECT_EQ(id->text(), QStringLiteral("AÉµ"));
    EXPECT_EQ(Line(0).EntryId.TrimmedText(), id->text());

    w->SaveFile(0);
    BackToJournal(*w);
    const Project saved = Saved();
    EXPECT_EQ(saved.JournalLines[1].Notes, noteShown + QStringLiteral("_"));
    EXPECT_EQ(saved.JournalLines[0].EntryId.TrimmedText(), QStringLiteral("AÉµ"));
    EXPECT_EQ(saved.JournalLines[1].EntryId.TrimmedText(), QStringLiteral("AÉµ"));
}

// An entry pasted from the clipboard brings its notes into the project as a box would: one
// whose notes hold a letter the page lacks is refused whole with the message naming it.
TEST_F(EntriesWindowTest, APastedEntryWhoseNotesThePageCannotHoldIsRefusedWhole)
{
    FillJournal(2);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    const int32_t lastLine = project.LastLine;
    const auto entry = [](const QString& notes) {
        return QStringLiteral("1000\t\tCash\t25\t%1\r\n\t4000\t\tSales\t25\t\r\nQX").arg(notes);
    };
    clipboard.SetText(entry(QStringLiteral("Rent ¶現金")));
    prompt.Clear();
    ClickTool(*w, 3);
    BackToJournal(*w);
    EXPECT_EQ(project.LastLine, lastLine);
    EXPECT_EQ(prompt.Sounds(), 1);
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_TRUE(prompt.MessageTexts().first().contains(QStringLiteral("\"現\" (U+73FE)")))
        << prompt.MessageTexts().first().toStdString();

    clipboard.SetText(entry(QStringLiteral("Café ¶Grüße")));
    prompt.Clear();
    ClickTool(*w, 3);
    BackToJournal(*w);
    ASSERT_EQ(project.LastLine, lastLine + 2);
    EXPECT_EQ(prompt.Sounds(), 0);
    EXPECT_EQ(Line(lastLine + 1).Notes, QStringLiteral("Café \r\nGrüße"));
}

}  // namespace
