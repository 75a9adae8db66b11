// The journal window's buttons, reached by Tab from a box, are pressed by Space, Return and
// Enter only: a figure or letter typed there opened the General Journal or recorded the entry.
#include "EntriesWindowFixture.h"
#include "accounting/ledgers/windows/GeneralJournal.h"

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
