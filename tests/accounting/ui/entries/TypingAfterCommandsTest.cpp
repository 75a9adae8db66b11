// Keys typed right after a command reach the box the user was typing in, at the caret: the
// commands that take the keyboard focus away give it back. And a command that acts once acts on
// the first press of its key, not on the presses a held key repeats.
#include "EntriesWindowFixture.h"
#include "accounting/files/ProjectOpenHost.h"
#include "controls/LoadSave.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/WindowSystemInput.h"
#include <QDir>
#include <QFile>
#include <functional>

namespace typing_after_commands_test {

namespace {

void CtrlKey(Qt::Key letter) { KeyRollover::CtrlLetGoFirst(letter); }

// The name typed into the open or save dialog, and its OK.
std::unique_ptr<ModalDriver<LoadSave>> DialogAnswers(const QString& name)
{
    return WhenModal<LoadSave>([name](LoadSave& d) {
        d.txtSearchSpec()->setText(name);
        d.Command1_Click(1);
    });
}

// The window manager hands the activation back to the journal once the command's own windows
// (the progress window, a dialog) have closed; the offscreen screen does not.
void ActivationBack(TAcount& w)
{
    WindowSystemInput::Deliver();
    const QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible()) BackToJournal(w);
}

}  // namespace

class TypingAfterCommands : public EntriesWindowTest {
protected:
    // The open and save dialogs start in the test's own folder.
    void SetUp() override
    {
        EntriesWindowTest::SetUp();
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder_);
        EntriesWindowTest::TearDown();
    }

    // Three entries on the page from line 0, saved as the project's file.
    std::unique_ptr<TAcount> StartOnFile()
    {
        FillJournal(3);
        project.ProjectPath = dir.filePath(QStringLiteral("books.cvn"));
        auto w = StartWindow();
        if (w) w->ScrollAcc()->SetValue(0);
        return w;
    }

    // The note box of entry 1, focused, its caret after "note".
    static QLineEdit* StartTyping(TAcount& w)
    {
        QLineEdit* note = w.AccNote(3);
        Focus(note);
        note->setCursorPosition(4);
        return note;
    }

private:
    QString previousFolder_;
};

TEST_F(TypingAfterCommands, LettersTypedAfterACommandReachTheBoxAtItsCaret)
{
    const struct {
        const char* command;
        std::function<void(TAcount&)> run;
        QString typedWithin;  // the letter rolled over the command's key
    } cases[] = {
        {"Ctrl+S", [](TAcount&) { CtrlKey(Qt::Key_S); }, {}},
        {"Ctrl+S with the next letter rolled over it",
         [](TAcount& w) {
             using namespace KeyRollover;
             Down(Qt::Key_Control, Qt::ControlModifier);
             Down(Qt::Key_S, Qt::ControlModifier);
             Up(Qt::Key_Control);
             ActivationBack(w);
             Down(Qt::Key_X);
             Up(Qt::Key_S);
             Up(Qt::Key_X);
         },
         QStringLiteral("x")},
        {"the Save tool image", [](TAcount& w) { ClickTool(w, 6); }, {}},
        {"Save As on the project panel",
         [](TAcount& w) {
             ClickTool(w, 7);
             auto dialog = DialogAnswers(QStringLiteral("copy"));
             QTest::mouseClick(w.ProjectPanelButton(TAcount::ProjectButton::SaAsAccount), Qt::LeftButton);
             EXPECT_EQ(dialog->Runs(), 1);
         },
         {}},
        {"Ctrl+O, the dialog cancelled",
         [this](TAcount&) {
             prompt.QueueAnswer(MessageAnswer::No);
             auto dialog = WhenModal<LoadSave>([](LoadSave& d) { d.Command1_Click(2); });
             CtrlKey(Qt::Key_O);
             EXPECT_EQ(dialog->Runs(), 1);
         },
         {}},
        {"Ctrl+O of a file that is not there",
         [this](TAcount&) {
             prompt.QueueAnswer(MessageAnswer::No);
             auto dialog = DialogAnswers(QStringLiteral("missing"));
             CtrlKey(Qt::Key_O);
             EXPECT_EQ(dialog->Runs(), 1);
         },
         {}},
        {"the Open tool image on a foreign file",
         [this](TAcount& w) {
             prompt.QueueAnswer(MessageAnswer::No);
             QFile foreign(QStringLiteral("foreign.cvn"));
             ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
             foreign.write("not a project at all");
             foreign.close();
             auto dialog = DialogAnswers(QStringLiteral("foreign"));
             ClickTool(w, 5);
             EXPECT_EQ(dialog->Runs(), 1);
         },
         {}},
        {"the reconcile mark of another entry",
         [](TAcount& w) { QTest::mouseClick(w.Reconcile(0), Qt::LeftButton); }, {}},
        {"the copy tool image", [](TAcount& w) { ClickTool(w, 2); }, {}},
        {"the trial balance",
         [](TAcount& w) {
             QTest::mouseClick(w.PanelButton(TAcount::Panel::Trial_Button), Qt::LeftButton);
             BackToJournal(w);
         },
         {}},
        {"a ledger",
         [](TAcount& w) {
             QTest::mouseClick(w.PanelButton(TAcount::Panel::TAcountSelection), Qt::LeftButton);
             BackToJournal(w);
         },
         {}},
        {"a running balance",
         [](TAcount& w) {
             QTest::mouseClick(w.PanelButton(TAcount::Panel::RunningBselect), Qt::LeftButton);
             BackToJournal(w);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto w = StartOnFile();
        ASSERT_TRUE(w);
        QLineEdit* note = StartTyping(*w);
        KeyRollover::Type(QStringLiteral("E"));

        c.run(*w);
        ActivationBack(*w);
        KeyRollover::Type(QStringLiteral("yz"));

        EXPECT_TRUE(note->hasFocus());
        const QString typed = QStringLiteral("noteE") + c.typedWithin + QStringLiteral("yz 1");
        EXPECT_EQ(note->text(), typed);
        EXPECT_EQ(note->cursorPosition(), 5 + c.typedWithin.size() + 2);
        CtrlKey(Qt::Key_S);
        EXPECT_EQ(Saved().JournalLines[3].Notes, typed + u'_');
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != w.get() && other->isVisible()) other->close();
    }
}

// The project panel takes no keys: a key typed while it is up lands in the box typed in and
// closes the panel, and a press anywhere in the window outside the panel and its image closes
// it too.
TEST_F(TypingAfterCommands, TheProjectPanelGoesOnAKeyOrAPressOutsideIt)
{
    auto w = StartOnFile();
    ASSERT_TRUE(w);
    QLineEdit* note = StartTyping(*w);
    ClickTool(*w, 7);
    QApplication::processEvents();
    ASSERT_TRUE(w->NewEMain()->isVisible());
    KeyRollover::Type(QStringLiteral("y"));
    EXPECT_FALSE(w->NewEMain()->isVisible()) << "a key left the panel up";
    EXPECT_EQ(note->text(), QStringLiteral("notey 1"));

    ClickTool(*w, 7);
    QApplication::processEvents();
    ASSERT_TRUE(w->NewEMain()->isVisible());
    ClickTool(*w, 2);  // the copy image, outside the panel
    QApplication::processEvents();
    EXPECT_FALSE(w->NewEMain()->isVisible()) << "a press outside left the panel up";
    KeyRollover::Type(QStringLiteral("z"));
    EXPECT_EQ(note->text(), QStringLiteral("noteyz 1"));
}

// After a command that shows other lines in the rows, the typing goes on in the same box of the
// entry the command selected: the new entry, or the entry a refused New Entry points at.
TEST_F(TypingAfterCommands, LettersTypedAfterTheRowsMoveReachTheSelectedEntry)
{
    const struct {
        const char* command;
        std::function<void(TAcount&)> run;
        int top;        // the page's first line while typing
        bool balanced;  // entry 1 balances
        int line;       // the line the letters reach
        bool id;        // in its entry ID, else in its note
        QString before; // what that line held
        int lastLine;
    } cases[] = {
        {"New Entry", [](TAcount& w) { QTest::mouseClick(w.Command1(), Qt::LeftButton); }, 0, true, 6, true, {}, 7},
        // The page shows entry 1 from its first line, and a message says why.
        {"New Entry refused", [](TAcount& w) { QTest::mouseClick(w.Command1(), Qt::LeftButton); }, 1, false, 3, false,
         QStringLiteral("noteE 1"), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto w = StartOnFile();
        ASSERT_TRUE(w);
        if (!c.balanced) project.JournalLines[2].Amount = Currency::FromWhole(99);
        w->ScrollAcc()->SetValue(c.top);
        QLineEdit* note = w->AccNote(3 - c.top);
        Focus(note);
        note->setCursorPosition(4);
        KeyRollover::Type(QStringLiteral("E"));
        prompt.Clear();

        c.run(*w);
        ActivationBack(*w);
        KeyRollover::Type(QStringLiteral("yz"));

        EXPECT_EQ(prompt.Messages().size(), c.balanced ? 0 : 1);
        EXPECT_EQ(project.LastLine, c.lastLine);
        CtrlKey(Qt::Key_S);
        const Project saved = Saved();
        ASSERT_EQ(saved.LastLine, c.lastLine);
        const JournalLine& line = saved.JournalLines[static_cast<size_t>(c.line)];
        if (c.id)
            EXPECT_TRUE(line.EntryId.TrimmedText().endsWith(QStringLiteral("YZ"))) << line.EntryId.TrimmedText().toStdString();
        else
            EXPECT_EQ(line.Notes, c.before + QStringLiteral("yz_"));
    }
}

// Ctrl+D and Ctrl+S held down: the keyboard repeats the press while the user clicks into
// another entry's note, and only the press that went down first acts.
TEST_F(TypingAfterCommands, AHeldShortcutActsOnceWhereverTheFocusGoes)
{
    for (const Qt::Key letter : {Qt::Key_D, Qt::Key_S}) {
        SCOPED_TRACE(letter == Qt::Key_D ? "Ctrl+D" : "Ctrl+S");
        auto w = StartOnFile();
        ASSERT_TRUE(w);
        Focus(w->AccNote(1));
        KeyRollover::Down(Qt::Key_Control, Qt::ControlModifier);
        KeyRollover::Down(letter, Qt::ControlModifier);
        ActivationBack(*w);
        QFile::remove(project.ProjectPath);
        KeyRollover::Down(letter, Qt::ControlModifier, true);
        WindowSystemInput::QueueClick(w->AccNote(3));
        QApplication::processEvents();
        ASSERT_TRUE(w->AccNote(3)->hasFocus());
        KeyRollover::Down(letter, Qt::ControlModifier, true);
        KeyRollover::Up(letter, Qt::ControlModifier);
        KeyRollover::Up(Qt::Key_Control);

        EXPECT_TRUE(prompt.Messages().isEmpty());
        EXPECT_EQ(project.LastLine, letter == Qt::Key_D ? 3 : 5);
        EXPECT_FALSE(QFile::exists(project.ProjectPath));
        EXPECT_EQ(w->AccNote(3)->text(), letter == Qt::Key_D ? QStringLiteral("note 2") : QStringLiteral("note 1"));
    }
}

// Arrows and page keys go on repeating: the press and each repeat move the page.
TEST_F(TypingAfterCommands, AHeldPageKeyMovesThePagePerRepeat)
{
    FillJournal(40);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    Focus(w->AccNote(1));
    KeyRollover::Down(Qt::Key_Down);
    KeyRollover::Down(Qt::Key_Down, Qt::NoModifier, true);
    KeyRollover::Down(Qt::Key_Down, Qt::NoModifier, true);
    KeyRollover::Up(Qt::Key_Down);
    EXPECT_EQ(w->ScrollAcc()->Value(), 3);
}

}  // namespace typing_after_commands_test
