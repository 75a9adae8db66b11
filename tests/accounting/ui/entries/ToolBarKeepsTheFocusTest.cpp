// A tool-bar command leaves the keys where they were: on the scroll bar the page keys go on
// paging, on the New Entry button Tab goes on to the next stop, in a box the typing goes on.
#include "EntriesWindowFixture.h"
#include "tests/support/KeyRollover.h"
#include <QFile>
#include <functional>
#include <vector>

namespace tool_bar_keeps_the_focus_test {

namespace {

constexpr int CopyImage = 2;
constexpr int SaveImage = 6;
constexpr int ProjectImage = 7;

// One full key press: down then up with the same modifiers, so no repeat is sent.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    KeyRollover::Down(key, modifiers);
    KeyRollover::Up(key, modifiers);
}

}  // namespace

class ToolBarKeepsTheFocus : public EntriesWindowTest {
protected:
    std::unique_ptr<TAcount> Open()
    {
        // Each entry takes two to four lines. Thirty entries give the scroll bar room for more
        // than one page, so PageDown and End have somewhere to move.
        FillEntriesOfTwoToFourLines(30);
        // The project gets a path in the test folder, so each command's Save has a file to write
        // to and the tests can remove it afterwards.
        project.ProjectPath = dir.filePath(QStringLiteral("books.cvn"));
        auto w = StartWindow();
        if (w) w->ScrollAcc()->SetValue(0);
        return w;
    }

    static void SaveByTheToolBar(TAcount& w)
    {
        ClickTool(w, SaveImage);
        BackToJournal(w);
    }

    // Tool-bar commands that leave the focus alone; each ends with the project saved.
    struct Command {
        const char* name;
        std::function<void(TAcount&)> run;
    };
    // Each command ends with a save, so every test can check the file it wrote with
    // ExpectSavedAsShown.
    static std::vector<Command> Commands()
    {
        return {{"the tool bar's Save", SaveByTheToolBar},
                {"Copy, then Save",
                 [](TAcount& w) {
                     ClickTool(w, CopyImage);
                     SaveByTheToolBar(w);
                 }},
                {"the project panel's Save",
                 [](TAcount& w) {
                     // Image 7 shows the project panel; its Save button is only reachable while
                     // the panel is up.
                     ClickTool(w, ProjectImage);
                     QTest::mouseClick(w.ProjectPanelButton(TAcount::ProjectButton::Saveit), Qt::LeftButton);
                     BackToJournal(w);
                 }}};
    }

    // The saved file holds the journal as the window has it.
    void ExpectSavedAsShown() const
    {
        // LastLine is asserted first so the loop never indexes past the saved lines. The loop runs
        // to LastLine inclusive because LastLine is the index of the last line, not a count.
        const Project saved = Saved();
        ASSERT_EQ(saved.LastLine, project.LastLine);
        for (int i = 0; i <= project.LastLine; ++i)
            EXPECT_EQ(saved.JournalLines[static_cast<size_t>(i)], Line(i)) << "line " << i;
    }
};

TEST_F(ToolBarKeepsTheFocus, OnTheScrollBarThePageKeysGoOnPaging)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.name);
        auto w = Open();
        ASSERT_TRUE(w);
        QelVerticalScroll* bar = w->ScrollAcc();
        // Clicking a note and then pressing PageDown must leave the focus on the scroll bar; the
        // asserts check that before any command runs.
        QTest::mouseClick(w->AccNote(1), Qt::LeftButton);
        Press(Qt::Key_PageDown);
        ASSERT_TRUE(bar->hasFocus());
        const int paged = bar->Value();
        // A value above 0 is the baseline, so the later check shows paging went on rather than
        // starting over.
        ASSERT_GT(paged, 0);

        command.run(*w);
        ExpectSavedAsShown();
        EXPECT_TRUE(bar->hasFocus());
        Press(Qt::Key_PageDown);
        EXPECT_GT(bar->Value(), paged);
        Press(Qt::Key_End);
        EXPECT_GT(bar->Value(), project.LastLine - 3);
        // Each command gets its own window. Removing the file stops the next command's check from
        // passing on a file an earlier command wrote.
        QFile::remove(project.ProjectPath);
    }
}

TEST_F(ToolBarKeepsTheFocus, OnNewEntryTabGoesOnToTheStopAfterIt)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.name);
        auto w = Open();
        ASSERT_TRUE(w);
        // The stop after New Entry, as Tab finds it before any command.
        w->Command1()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        Press(Qt::Key_Tab);
        const QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, w->Command1());
        w->Command1()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w->Command1()->hasFocus());

        command.run(*w);
        ExpectSavedAsShown();
        EXPECT_TRUE(w->Command1()->hasFocus());
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
        QFile::remove(project.ProjectPath);
    }
}

TEST_F(ToolBarKeepsTheFocus, InABoxTheTypingGoesOn)
{
    auto w = Open();
    ASSERT_TRUE(w);
    QLineEdit* note = w->AccNote(1);
    QTest::mouseClick(note, Qt::LeftButton);
    // The caret goes to the end without selecting, so typed letters append.
    note->end(false);
    // The journal line behind row 1, taken before any save.
    const int line = w->ShownTop() + 1;

    SaveByTheToolBar(*w);
    EXPECT_EQ(QApplication::focusWidget(), note);
    KeyRollover::Type(QStringLiteral("xyz"));
    // A second save is needed: only it writes the typed "xyz" to the file.
    SaveByTheToolBar(*w);
    ExpectSavedAsShown();
    // "note 1" plus "xyz", with the stored note keeping its trailing "_".
    EXPECT_EQ(Saved().JournalLines[static_cast<size_t>(line)].Notes, QStringLiteral("note 1xyz_"));
}

}  // namespace tool_bar_keeps_the_focus_test
