// The journal window's command keys act from every box of it: none of the boxes keeps Ctrl+S,
// Ctrl+D or Ctrl+O to itself without a word.
#include "EntriesWindowFixture.h"
#include "accounting/files/ProjectMatchesFile.h"
#include "controls/LoadSave.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/support/KeyRollover.h"
#include <QFile>
#include <functional>

namespace command_keys_in_every_box_test {

namespace {

struct BoxCase {
    const char* name;
    std::function<QWidget*(TAcount&)> focus;  // gives the box the focus, as the user does
};

void CtrlKey(Qt::Key key)
{
    KeyRollover::Down(Qt::Key_Control, Qt::ControlModifier);
    KeyRollover::Down(key, Qt::ControlModifier);
    KeyRollover::Up(key, Qt::ControlModifier);
    KeyRollover::Up(Qt::Key_Control);
}

}  // namespace

class CommandKeysInEveryBox : public EntriesWindowTest {
protected:
    static std::vector<BoxCase> Boxes()
    {
        return {
            {"entry ID", [](TAcount& w) -> QWidget* { return w.JournalID(0); }},
            {"account number", [](TAcount& w) -> QWidget* { return w.DebitFolio(0); }},
            {"account name", [](TAcount& w) -> QWidget* { return w.DebitAccName(0); }},
            {"amount", [](TAcount& w) -> QWidget* { return w.DebitAmountText(0); }},
            {"note", [](TAcount& w) -> QWidget* { return w.AccNote(1); }},
            {"date",
             [](TAcount& w) -> QWidget* {
                 QTest::mouseClick(w.DateLabel(0), Qt::LeftButton);
                 return w.Datetext()->DateX();
             }},
            {"go-to ID", [](TAcount& w) -> QWidget* { return w.Text1(1); }},
            {"search", [](TAcount& w) -> QWidget* { return w.Text1(0); }},
            {"scroll bar", [](TAcount& w) -> QWidget* { return w.ScrollAcc(); }},
        };
    }

    // The window over three entries whose file holds `fileBytes`.
    std::unique_ptr<TAcount> OpenWithFile(const QByteArray& fileBytes)
    {
        const QString path = dir.filePath("books.cvn");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(fileBytes);
        file.close();
        project.ProjectPath = path;
        auto w = StartWindow();
        if (w) w->ScrollAcc()->SetValue(0);
        return w;
    }
};

// Ctrl+S saves from each box: the file read back holds the journal the window shows.
TEST_F(CommandKeysInEveryBox, CtrlSSavesFromEveryBox)
{
    for (const BoxCase& box : Boxes()) {
        SCOPED_TRACE(box.name);
        FillJournal(3);
        auto w = OpenWithFile("not yet saved");
        ASSERT_TRUE(w);
        Focus(box.focus(*w));
        CtrlKey(Qt::Key_S);
        BackToJournal(*w);
        const Project saved = Saved();
        ASSERT_EQ(saved.LastLine, project.LastLine);
        for (int i = 0; i <= project.LastLine; ++i) EXPECT_EQ(saved.JournalLines[static_cast<size_t>(i)], Line(i)) << i;
        EXPECT_EQ(prompt.Sounds(), 0);
    }
}

// Ctrl+D deletes the selected entry and Ctrl+O shows the open dialog, from each box.
TEST_F(CommandKeysInEveryBox, CtrlDAndCtrlOActFromEveryBox)
{
    for (const BoxCase& box : Boxes()) {
        SCOPED_TRACE(box.name);
        {
            SCOPED_TRACE("Ctrl+D");
            FillJournal(3);
            auto w = OpenWithFile("not yet saved");
            ASSERT_TRUE(w);
            Focus(box.focus(*w));
            const int selected = project.EntryFirstLine;
            ASSERT_GE(selected, 0);
            const QString gone = Line(selected).EntryId.TrimmedText();
            CtrlKey(Qt::Key_D);
            BackToJournal(*w);
            EXPECT_EQ(project.LastLine, 3);
            for (int i = 0; i <= project.LastLine; ++i) EXPECT_NE(Line(i).EntryId.TrimmedText(), gone);
        }
        {
            SCOPED_TRACE("Ctrl+O");
            FillJournal(3);
            auto w = OpenWithFile(ProjectBytes(project));
            ASSERT_TRUE(w);
            Focus(box.focus(*w));
            auto openDialog = WhenModal<LoadSave>([](LoadSave& d) { d.Command1_Click(2); });
            CtrlKey(Qt::Key_O);
            BackToJournal(*w);
            EXPECT_EQ(openDialog->Runs(), 1);
        }
    }
}

}  // namespace command_keys_in_every_box_test
