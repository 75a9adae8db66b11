// The journal window's buttons, reached by Tab from a box, are pressed by Space, Return and
// Enter only: a figure or letter typed there opened the General Journal or recorded the entry.
#include "EntriesWindowFixture.h"
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "tests/support/KeyRollover.h"
#include <QFile>

TEST_F(EntriesWindowTest, FocusedButtonsArePressedBySpaceReturnAndEnterOnly)
{
    auto w = StartWindow();
    ASSERT_TRUE(w);
    WindowsShown<GeneralJournal> generalJournals;
    SuperButton* newEntry = w->Command1();
    SuperButton* generalJournal = w->PanelButton(TAcount::Panel::JESelection);
    const struct {
        const char* name;
        SuperButton* button;
        Qt::Key key;
        bool recorded;
        int opened;
        int sounds;
    } cases[] = {
        {"Space on New Entry", newEntry, Qt::Key_Space, true, 0, 0},
        {"Return on New Entry", newEntry, Qt::Key_Return, true, 0, 0},
        {"Enter on New Entry", newEntry, Qt::Key_Enter, true, 0, 0},
        {"Escape on New Entry", newEntry, Qt::Key_Escape, false, 0, 0},
        {"a letter on New Entry", newEntry, Qt::Key_A, false, 0, 1},
        {"a figure on the General Journal", generalJournal, Qt::Key_5, false, 0, 1},
        {"Escape on the General Journal", generalJournal, Qt::Key_Escape, false, 0, 0},
        {"Space on the General Journal", generalJournal, Qt::Key_Space, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A balanced entry waits to be recorded.
        Type(w->DebitFolio(0), QStringLiteral("123"));
        Type(w->DebitAmountText(0), QStringLiteral("40"));
        Type(w->DebitFolio(1), QStringLiteral("124"));
        Type(w->DebitAmountText(1), QStringLiteral("40"));
        prompt.Clear();
        generalJournals.count = 0;
        const int lastLine = project.LastLine;
        // Reached by Tab, not by a click, which hands the focus back to the box typed in.
        c.button->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(c.button->hasFocus());
        QTest::keyClick(c.button, c.key);
        QApplication::processEvents();
        EXPECT_EQ(project.LastLine, lastLine + (c.recorded ? 2 : 0));
        EXPECT_EQ(generalJournals.count, c.opened);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
    }
}

// A focused button passes the command keys on to the window, where they act as from a box:
// Ctrl+S saves, Ctrl+D deletes the selected entry.
TEST_F(EntriesWindowTest, CommandKeysActFromAFocusedButton)
{
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Ctrl+S", Qt::Key_S}, {"Ctrl+D", Qt::Key_D}};
    for (const auto& key : keys)
        for (const bool newEntry : {true, false}) {
            SCOPED_TRACE(testing::Message() << key.name << (newEntry ? " on New Entry" : " on Trial Balance"));
            FillJournal(3);
            project.ProjectPath = dir.filePath(QStringLiteral("books.cvn"));
            QFile::remove(project.ProjectPath);
            auto w = StartWindow();
            ASSERT_TRUE(w);
            Type(w->AccNote(1), QStringLiteral("x"));
            ASSERT_TRUE(w->ProjectChanged());
            const int lastLine = project.LastLine;
            SuperButton* button = newEntry ? w->Command1() : w->PanelButton(TAcount::Panel::Trial_Button);
            button->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(button->hasFocus());
            KeyRollover::Down(key.key, Qt::ControlModifier);
            KeyRollover::Up(key.key, Qt::ControlModifier);
            QApplication::processEvents();
            if (key.key == Qt::Key_S) {
                EXPECT_FALSE(w->ProjectChanged()) << "Ctrl+S saved nothing";
                EXPECT_EQ(Saved().LastLine, lastLine);
            } else {
                EXPECT_EQ(project.LastLine, lastLine - 2) << "Ctrl+D deleted no entry";
            }
            EXPECT_EQ(prompt.Sounds(), 0);
        }
}
