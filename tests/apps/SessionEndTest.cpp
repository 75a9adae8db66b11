// The session manager's requests in all three programs, its steps played by the test: a
// checkpoint, or a shutdown that another program cancels, leaves a changed document to be asked
// about at the next close; only the shutdown the user answered, when it quits the program, ends
// it without a second question.
#include "SaveChangesFixture.h"

#include "calculator/ui/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "tests/calculator/ui/WindowTyping.h"
#include "tests/support/SessionQuit.h"

#include <QTest>
#include <functional>

namespace session_end_test {

namespace {

// The three programs, each driven through the same session-end table.
enum class Program { Calvorn, Quorvel, Varnok };

const char* Name(Program p)
{
    return p == Program::Calvorn ? "Calvorn" : p == Program::Quorvel ? "Quorvel" : "Varnok";
}

// A document in one of the programs, as the test drives it.
struct Document {
    QString fileName;
    std::function<void(int change)> edit;  // changes 1 and 2 differ
    // Hands the session's request to the program's window and returns what the window returns.
    std::function<bool(const SaveChangesQuestion::SessionEnd&)> sessionEnding;
    std::function<QWidget&()> window;
    std::function<bool()> closed;
    // Whether the document's file on disk holds the text of change 1 or change 2.
    std::function<bool(int change)> fileHolds;
};

struct Case {
    const char* name;
    // What the session's first callback answers when the window asks whether it may show a
    // question.
    bool interactionAllowed;
    bool answeredNo;       // the session's question answered No
    bool quits;            // the shutdown goes through: the session quits the program
    bool changedAfter;     // a second change after the session's request
    // Whether the final close or quit must ask again; only the last case does without, because its
    // quit follows a No already given.
    bool closeAsks;
};

// For example, in "shutdown answered No, a change, then the quit", the session's question is
// answered No. The later change makes the quit ask again, and Yes then saves both changes.
const Case Cases[] = {
    {"checkpoint that may not ask", false, false, false, false, true},
    {"checkpoint that may not ask, then a change", false, false, false, true, true},
    {"checkpoint answered No", true, true, false, false, true},
    {"checkpoint answered No, then a change", true, true, false, true, true},
    {"shutdown answered No, cancelled by another program", true, true, false, false, true},
    {"shutdown that may not ask, then the quit", false, false, true, false, true},
    {"shutdown answered No, a change, then the quit", true, true, true, true, true},
    {"shutdown answered No, then the quit", true, true, true, false, false},
};

}  // namespace

class SessionEndTable : public SaveChangesFixture {
protected:
    Document Open(Program program)
    {
        switch (program) {
        case Program::Calvorn: return OpenCalvorn();
        case Program::Quorvel: return OpenQuorvel();
        case Program::Varnok: return OpenVarnok();
        }
        // Reached only for a value outside the enum.
        return {};
    }

    Document OpenCalvorn()
    {
        // Resets the shared project so each iteration writes a.cvn from the start-up state rather
        // than from the previous document's edits.
        project = Project();
        ApplyStartupDefaults(project, state, *settings);
        const QString a = WriteProject(QStringLiteral("a.cvn"), 3);
        calvorn = StartCalvorn(a);
        // Taken after the start, so closed() counts only exit requests made by this document's
        // close or quit.
        const int ended = exit.requests;
        const auto note = [](int change) { return change == 1 ? QStringLiteral("Edited note") : QStringLiteral("Later note"); };
        return {QStringLiteral("a.cvn"),
                [this, note](int change) {
                    project.JournalLines[static_cast<size_t>(change)].Notes = note(change) + u'_';
                    project.NoteJournalChange();  // as the journal's own edits count themselves
                },
                [this](const SaveChangesQuestion::SessionEnd& s) { return calvorn->SessionEnding(s); },
                [this]() -> QWidget& { return *calvorn; },
                [this, ended] { return exit.requests > ended; },
                [this, a, note](int change) { return Bytes(a).contains(note(change).toLatin1()); }};
    }

    Document OpenQuorvel()
    {
        const QString tape = Path(QStringLiteral("tape.Clc"));
        // A one-row tape; a save adds a row such as "+71\r\n", which fileHolds looks for.
        Write(tape, "Ferrowin 6\r\n+5\r\n");
        CalculatorServices services{vars,  clipboard, prompt, ScreenMetrics(QSize(1280, 1024), 15), QStringLiteral("1,000.10"),
                                    NumberSeparators{u'.', u','}, tape, {}, {}, {}, {}};
        quorvel = std::make_unique<Rolling_Caculator>(std::move(services));
        quorvel->show();
        quorvel->activateWindow();
        // Typing goes to the focused box, so the window must be active before any edit.
        EXPECT_TRUE(QTest::qWaitForWindowActive(quorvel.get()));
        quorvel->Form_Activate();
        const auto figure = [](int change) { return change == 1 ? QStringLiteral("71") : QStringLiteral("93"); };
        return {QStringLiteral("tape.Clc"),
                [this, figure](int change) {
                    quorvel->CalAmount(change)->setFocus();
                    // The trailing carriage return enters the typed figure as a row.
                    WindowType(figure(change) + u'\r');
                },
                [this](const SaveChangesQuestion::SessionEnd& s) { return quorvel->SessionEnding(s); },
                [this]() -> QWidget& { return *quorvel; },
                [this] { return !quorvel->isVisible(); },
                [this, tape, figure](int change) { return Bytes(tape).contains("+" + figure(change).toLatin1() + "\r\n"); }};
    }

    Document OpenVarnok()
    {
        const QString a = Path(QStringLiteral("a.csv"));
        Write(a, "Name,Amount\r\nRent,10\r\nPower,20\r\n");
        varnok = StartVarnok(a);
        const auto text = [](int change) { return change == 1 ? QStringLiteral("Edited") : QStringLiteral("Later"); };
        return {QStringLiteral("a.csv"),
                [this, text](int change) { varnok->cSheet1()->Model().SetText(change - 1, 2, text(change)); },
                [this](const SaveChangesQuestion::SessionEnd& s) { return varnok->SessionEnding(s); },
                [this]() -> QWidget& { return *varnok; },
                [this] { return !varnok->isVisible(); },
                [a, text](int change) { return Bytes(a).contains(text(change).toLatin1()); }};
    }

    SessionQuit sessionQuit;  // before any window
    MainsVars vars;
    MemoryClipboard clipboard;
    // The windows are members so the document's lambdas, which capture this, reach them; only one
    // is set per iteration.
    std::unique_ptr<TAcount> calvorn;
    std::unique_ptr<Rolling_Caculator> quorvel;
    std::unique_ptr<mySpread> varnok;
};

TEST_F(SessionEndTable, OnlyTheShutdownTheUserAnsweredEndsAChangedDocumentWithoutASecondQuestion)
{
    for (Program program : {Program::Calvorn, Program::Quorvel, Program::Varnok})
        for (const Case& c : Cases) {
            SCOPED_TRACE(std::string(Name(program)) + ", " + c.name);
            Document doc = Open(program);
            prompt.Clear();
            doc.edit(1);

            // Queued only where the session is expected to ask, so a question that is not expected
            // finds no answer.
            if (c.answeredNo)
                prompt.QueueAnswer(MessageAnswer::No);
            bool cancelled = false;
            const bool allowed = c.interactionAllowed;
            // The three callbacks are whether the program may ask, a second one left empty, and
            // one recording a cancel. The window must accept the request and must not cancel it.
            EXPECT_TRUE(doc.sessionEnding({[allowed] { return allowed; }, [] {}, [&cancelled] { cancelled = true; }}));
            EXPECT_FALSE(cancelled);
            const QString question = QStringLiteral("Save changes to %1?").arg(doc.fileName);
            EXPECT_EQ(prompt.MessageTexts(), c.answeredNo ? QStringList{question} : QStringList{});
            prompt.Clear();
            if (c.changedAfter)
                doc.edit(2);

            // Yes is queued only where the close or quit must ask, and it saves whatever the
            // document then holds.
            if (c.closeAsks)
                prompt.QueueAnswer(MessageAnswer::Yes);
            // A quit is delivered through SessionQuit; the other cases close the window directly.
            if (c.quits)
                sessionQuit.Send(doc.window());
            else
                doc.window().close();
            EXPECT_EQ(prompt.MessageTexts(), c.closeAsks ? QStringList{question} : QStringList{});
            EXPECT_TRUE(doc.closed());
            // Change 1 reaches the file only through the Yes at the end; the session's No and the
            // quit without a question write nothing.
            EXPECT_EQ(doc.fileHolds(1), c.closeAsks);
            EXPECT_EQ(doc.fileHolds(2), c.closeAsks && c.changedAfter);
            prompt.Clear();
            // Destroys whichever window this iteration made, so the next one starts with none
            // open.
            calvorn.reset();
            quorvel.reset();
            varnok.reset();
        }
}

}  // namespace session_end_test
