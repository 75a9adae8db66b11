/*
 * Runs every way out of a document through the accounting program and the CSV editor. The ways out
 * are close, New and Open, each taken once unchanged and once changed with Yes, No or Cancel
 * queued. RunCalvorn and RunVarnok each write fresh files a and b in the fixture's temporary
 * current folder, start the real window on a, optionally edit it, queue the answer, take the way
 * out and collect an Outcome. The table test then checks the question asked, the file on disk and
 * whether the window went on. A second test covers Yes for a document without a file, where Save
 * As runs and may be cancelled.
 */
#include "SaveChangesFixture.h"

#include <QCoreApplication>
#include <optional>

namespace save_changes_test {

namespace {

enum class Program { Calvorn, Varnok };
enum class WayOut { Close, New, Open };

struct Row {
    Program program;
    WayOut way;
    bool changed;
    std::optional<MessageAnswer> answer;  // nothing for an unchanged document: no question
};

const char* Name(Program p) { return p == Program::Calvorn ? "Calvorn" : "Varnok"; }
const char* Name(WayOut w) { return w == WayOut::Close ? "close" : w == WayOut::New ? "New Project" : "Open"; }
const char* Name(const std::optional<MessageAnswer>& a)
{
    if (!a) return "no question";
    return *a == MessageAnswer::Yes ? "Yes" : *a == MessageAnswer::No ? "No" : "Cancel";
}

// Two programs times three ways, less the CSV editor's New, gives five pairs. Each pair has one
// unchanged row and three changed ones, so there are 20 rows.
std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (Program program : {Program::Calvorn, Program::Varnok})
        for (WayOut way : {WayOut::Close, WayOut::New, WayOut::Open}) {
            if (program == Program::Varnok && way == WayOut::New)
                continue;  // the CSV editor has no New
            rows.push_back({program, way, false, std::nullopt});
            for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel})
                rows.push_back({program, way, true, answer});
        }
    return rows;
}

// What the user sees afterwards: the document's file, the window and what it shows.
struct Outcome {
    // The message texts the prompt recorded during the way out only, since each run clears the
    // prompt first.
    QStringList questions;
    bool fileHoldsEdit = false;
    bool wentOn = false;      // closed, started anew or opened the other file
    bool editShown = false;   // the window still holds the edited document
    // A title that begins with the program's caption followed by " : *" marks unsaved changes.
    bool captionMarked = false;
};

}  // namespace

class SaveChangesTable : public SaveChangesFixture {
protected:
    Outcome RunCalvorn(const Row& row)
    {
        const QString a = WriteProject(QStringLiteral("a.cvn"), 3);
        WriteProject(QStringLiteral("b.cvn"), 1);
        auto w = StartCalvorn(a);
        EXPECT_TRUE(w);
        if (!w) return {};
        // Drops anything shown while starting, so only the way out's questions are compared.
        prompt.Clear();
        if (row.changed)
            project.JournalLines[1].Notes = QStringLiteral("Edited note_");
        if (row.answer)
            prompt.QueueAnswer(*row.answer);
        // Exit requests counted before the close; the close went on only if it added one.
        const int ended = exit.requests;
        bool wentOn = false;
        switch (row.way) {
        case WayOut::Close:
            w->close();
            wentOn = exit.requests > ended;
            break;
        case WayOut::New:
            w->NewJEntries_Click();
            // New went on when the project is back to a single line with no file path.
            wentOn = project.LastLine == 1 && project.ProjectPath.isEmpty();
            break;
        case WayOut::Open: {
            // While the driver lives it answers the open dialog that LoadDATA shows with "b" of
            // the first type.
            auto driver = AnswerFileDialog(QStringLiteral("b"));
            w->LoadDATA(0);
            wentOn = project.ProjectPath.endsWith(QStringLiteral("b.cvn"));
            break;
        }
        }
        Outcome out;
        out.questions = prompt.MessageTexts();
        // Reads a from disk after the way out; only a Yes should have written the edit there.
        out.fileHoldsEdit = Bytes(a).contains("Edited note");
        out.wentOn = wentOn;
        // LastLine is checked first so that index 1 is read only when the project still has that
        // line.
        out.editShown = project.LastLine >= 1 && project.JournalLines[1].Notes == QStringLiteral("Edited note_");
        out.captionMarked = w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *"));
        return out;
    }

    Outcome RunVarnok(const Row& row)
    {
        const QString a = Path(QStringLiteral("a.csv"));
        Write(a, "Name,Amount\r\nRent,10\r\nPower,20\r\n");
        Write(Path(QStringLiteral("b.csv")), "Other,Amount\r\nGas,5\r\n");
        auto w = StartVarnok(a);
        cSheet& sheet = *w->cSheet1();
        prompt.Clear();
        if (row.changed)
            sheet.Model().SetText(0, 2, QStringLiteral("Edited"));
        if (row.answer)
            prompt.QueueAnswer(*row.answer);
        bool wentOn = false;
        switch (row.way) {
        case WayOut::Close:
            // The window's close reports whether it actually closed, which is what the row calls
            // going on.
            wentOn = w->close();
            break;
        case WayOut::Open:
            // The scripted dialog gives b.csv as the answer to the next file choice.
            sheetDialog.answers = {QStringLiteral("b.csv")};
            sheet.LoadFile();
            wentOn = sheet.Model().FilePath().endsWith(QStringLiteral("b.csv"));
            break;
        // Never reached, since Rows skips the CSV editor's New.
        case WayOut::New:
            break;
        }
        Outcome out;
        out.questions = prompt.MessageTexts();
        out.fileHoldsEdit = Bytes(a).contains("Edited");
        out.wentOn = wentOn;
        // Row 0, column 2 is the cell that SetText edited above.
        out.editShown = sheet.Model().TextForm(0, 2) == QStringLiteral("Edited");
        out.captionMarked = w->windowTitle().startsWith(QStringLiteral("Varnok V1.0 : *"));
        return out;
    }
};

// Every way out of a document, every answer: the file on disk and the document in the window.
TEST_F(SaveChangesTable, EveryWayOutAsksAboutAChangedDocumentOnlyAndDoesWhatTheAnswerSays)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(Name(row.program)) + ", " + Name(row.way) + ", " +
                     (row.changed ? "changed" : "unchanged") + ", " + Name(row.answer));
        const Outcome out = row.program == Program::Calvorn ? RunCalvorn(row) : RunVarnok(row);
        const QString name = row.program == Program::Calvorn ? QStringLiteral("a.cvn") : QStringLiteral("a.csv");
        // Only a changed document is asked about, naming its file, for example "Save changes to
        // a.cvn?".
        EXPECT_EQ(out.questions, row.changed ? QStringList{QStringLiteral("Save changes to %1?").arg(name)} : QStringList{});
        // An unchanged row has no answer, which compares unequal to Yes, so its file must be
        // untouched too.
        EXPECT_EQ(out.fileHoldsEdit, row.answer == MessageAnswer::Yes);
        const bool cancelled = row.answer == MessageAnswer::Cancel;
        // Every row but Cancel must go on, unchanged rows included.
        EXPECT_EQ(out.wentOn, !cancelled);
        // Only after Cancel must the window still hold the edit and the mark; Yes and No may have
        // replaced the document.
        if (cancelled) {
            EXPECT_TRUE(out.editShown);
            EXPECT_TRUE(out.captionMarked);
        }
    }
}

// Yes for a document without a file goes through Save As; a Save As cancelled keeps all.
TEST_F(SaveChangesTable, YesForAnUnnamedDocumentSavesAsAndACancelledSaveAsKeepsTheWindow)
{
    // An empty name makes AnswerFileDialog press Cancel in Save As.
    for (const QString& chosen : {QStringLiteral("c"), QString()}) {
        SCOPED_TRACE(chosen.isEmpty() ? "Save As cancelled" : "Save As c");
        // Removing c.cvn keeps a file from the first pass from satisfying the second pass's check.
        QFile::remove(Path(QStringLiteral("c.cvn")));
        // Started with no command line, so the project has no file and is called Untitled.
        auto w = StartCalvorn();
        ASSERT_TRUE(w);
        project.JournalLines[1].Notes = QStringLiteral("Unnamed work_");
        prompt.QueueAnswer(MessageAnswer::Yes);
        const int ended = exit.requests;
        {
            // The inner scope ends the driver before the checks; Runs() == 1 shows Save As was
            // shown exactly once.
            auto driver = AnswerFileDialog(chosen);
            w->close();
            EXPECT_EQ(driver->Runs(), 1);
        }
        EXPECT_EQ(prompt.MessageTexts().value(0), QStringLiteral("Save changes to Untitled?"));
        // The program ends only when Save As wrote c.cvn.
        EXPECT_EQ(exit.requests > ended, !chosen.isEmpty());
        EXPECT_EQ(Bytes(Path(QStringLiteral("c.cvn"))).contains("Unnamed work"), !chosen.isEmpty());
        EXPECT_EQ(project.JournalLines[1].Notes, QStringLiteral("Unnamed work_"));
        if (chosen.isEmpty()) {
            EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")));
        }
        prompt.Clear();
    }

    // Here the chosen name carries its extension; an empty one leaves the freshly reset scripted
    // dialog without an answer, and the checks expect the window to stay.
    for (const QString& chosen : {QStringLiteral("c.csv"), QString()}) {
        SCOPED_TRACE(chosen.isEmpty() ? "table Save As cancelled" : "table Save As c.csv");
        QFile::remove(Path(QStringLiteral("c.csv")));
        auto w = StartVarnok();
        w->cSheet1()->Model().SetText(1, 1, QStringLiteral("Unnamed"));
        prompt.QueueAnswer(MessageAnswer::Yes);
        if (!chosen.isEmpty())
            sheetDialog.answers = {chosen};
        EXPECT_EQ(w->close(), !chosen.isEmpty());
        EXPECT_EQ(prompt.MessageTexts().value(0), QStringLiteral("Save changes to Untitled?"));
        // The scripted dialog records each caption it was shown with, here the Save As dialog's.
        EXPECT_EQ(sheetDialog.captions.value(0), QStringLiteral("Save Project As..."));
        EXPECT_EQ(Bytes(Path(QStringLiteral("c.csv"))).contains("Unnamed"), !chosen.isEmpty());
        EXPECT_EQ(w->cSheet1()->Model().TextForm(1, 1), QStringLiteral("Unnamed"));
        prompt.Clear();
    }
}

}  // namespace save_changes_test
