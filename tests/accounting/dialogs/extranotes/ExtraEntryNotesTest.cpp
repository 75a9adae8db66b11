/*
 * Tests the dialog that edits an entry's extended note. Each test opens the window on a project
 * whose selected entry's second line holds Notes. The part after the first "_" is handed over as a
 * string that the window updates while the user types. On closing, the window writes the note-box
 * text, then "_", then that string back into Notes.
 */
#include "controls/ArialFont.h"
#include "accounting/dialogs/ExtraEntryNotes.h"

#include "accounting/model/RowValueParsing.h"
#include "platform/ScriptedPrompt.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const ScreenMetrics Screen(QSize(1280, 1024), 15);

// One two-line entry whose last line carries `notes`; the entry is selected.
Project EntryWithNotes(const QString& notes)
{
    Project p;
    p.NewStart();
    p.JournalLines[1].Notes = notes;
    p.NSelEntry(0);
    return p;
}

// The window as the note box opens it: ExtendedNote taken from the entry's Notes.
struct OpenWindow {
    Project project;
    QString extendedNote;
    ScriptedPrompt prompt;
    std::unique_ptr<ExtraEntryNotes> window;

    OpenWindow(const QString& notes, const QString& noteBoxText) : project(EntryWithNotes(notes))
    {
        // The window holds this string and updates it in place, so the string is filled before the
        // window is built. Declaring window last makes it the first member destroyed, before the
        // project and prompt it uses.
        extendedNote = ExtendedNoteOf(project.JournalLines[1].Notes);
        window = std::make_unique<ExtraEntryNotes>(project, extendedNote, noteBoxText, prompt, Screen);
        window->show();
        // QTest key events go to the focused widget, so the editor needs focus before the typing
        // tests.
        window->ExtraNotes()->setFocus();
    }
    QString Notes() const { return project.JournalLines[1].Notes; }
};

TEST(ExtraEntryNotes, TypedLinesAreStoredAfterTheNoteJoinedByCrLf)
{
    // "_" alone is an empty note with an empty extended part, so the box starts blank.
    OpenWindow w(QStringLiteral("_"), QString());
    EXPECT_EQ(w.window->ExtraNotes()->toPlainText(), QString());
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Extended Entry Notes..."));
    QTest::keyClicks(w.window->ExtraNotes(), QStringLiteral("first"));
    EXPECT_EQ(w.extendedNote, QStringLiteral("first"));  // kept up to date while typing
    QTest::keyClick(w.window->ExtraNotes(), Qt::Key_Return);
    QTest::keyClicks(w.window->ExtraNotes(), QStringLiteral("sec_ond"));
    // Return is kept as CR LF, and the typed "_" of "sec_ond" never reaches the string.
    EXPECT_EQ(w.extendedNote, QStringLiteral("first\r\nsecond"));
    // The "_" left out is told with why: nothing in the box shows it.
    EXPECT_EQ(w.prompt.Sounds(), 1);
    EXPECT_EQ(w.prompt.MessageTexts(), QStringList{NoteSeparatorRefusedNotice});
    EXPECT_EQ(w.Notes(), QStringLiteral("_"));  // written only on closing
    w.window->close();
    // The empty note-box text, then "_", then the extended note.
    EXPECT_EQ(w.Notes(), QStringLiteral("_first\r\nsecond"));
}

TEST(ExtraEntryNotes, ClosingWritesTheNoteBoxTextAndDropsPastedUnderscores)
{
    OpenWindow w(QStringLiteral("old note_line one\r\nline two"), QStringLiteral("new note"));
    // CR LF in the stored notes shows as a plain line break in the box.
    EXPECT_EQ(w.window->ExtraNotes()->toPlainText(), QStringLiteral("line one\nline two"));
    w.window->ExtraNotes()->moveCursor(QTextCursor::End);
    w.window->ExtraNotes()->insertPlainText(QStringLiteral(" a_b"));
    EXPECT_EQ(w.extendedNote, QStringLiteral("line one\r\nline two a_b"));
    w.window->close();
    // "new note" replaces "old note". The pasted "_" survived editing (see above) but is dropped
    // when the notes are written.
    EXPECT_EQ(w.Notes(), QStringLiteral("new note_line one\r\nline two ab"));
}

TEST(ExtraEntryNotes, OpeningAndClosingKeepsTheNotes)
{
    OpenWindow w(QStringLiteral("rent_march\r\napril"), QStringLiteral("rent"));
    w.window->close();
    EXPECT_EQ(w.Notes(), QStringLiteral("rent_march\r\napril"));
}

TEST(ExtraEntryNotes, TextBoxFillsTheWindowInTheProgramFont)
{
    OpenWindow w(QStringLiteral("_"), QString());
    w.project.UserFontName = QStringLiteral("Courier New");
    // A second window is built after UserFontName changes, so this one is constructed with the new
    // name.
    ExtraEntryNotes window(w.project, w.extendedNote, QString(), w.prompt, Screen);
    window.show();
    window.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(window.ExtraNotes()->geometry(), window.rect());
    EXPECT_EQ(window.ExtraNotes()->font().family(), QStringLiteral("Courier New"));
    // 12 points, at the scale the test runs its fonts.
    EXPECT_DOUBLE_EQ(window.ExtraNotes()->font().pointSizeF(), ScaledPoints(12.0));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
