#include "JournalWindowFixture.h"

#include "accounting/model/RowEdits.h"
#include "controls/QelVerticalScroll.h"

#include <QTest>

namespace change_count_window_test {

namespace {

class ChangeCountWindow : public JournalWindowTest {
protected:
    std::unique_ptr<TAcount> StartOnFile(int entries)
    {
        FillJournal(entries);
        path = SaveAndStartAfresh(QStringLiteral("books.cvn"));
        return Start({800, 600}, path);
    }
    QString path;
};

}  // namespace

// After New Project the caption names no file, as the question names the project "Untitled".
TEST_F(ChangeCountWindow, NewProjectLeavesACaptionThatNamesNoFile)
{
    auto w = StartOnFile(5);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->windowTitle().contains(QStringLiteral("books.cvn")));
    w->NewJEntries_Click();
    EXPECT_EQ(w->windowTitle().trimmed(), QStringLiteral("Calvorn V9.41 :"));
    EXPECT_FALSE(w->ProjectChanged());
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

// Browsing keys over the journal change nothing a save writes; the first edit after them marks.
TEST_F(ChangeCountWindow, BrowsingKeysLeaveTheProjectUnchangedAndAnEditAfterThemMarksIt)
{
    auto w = StartOnFile(60);
    ASSERT_TRUE(w);
    w->ScrollAcc()->setFocus();
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(w->ScrollAcc(), Qt::Key_PageDown);
        QTest::keyClick(w->ScrollAcc(), Qt::Key_Down);
    }
    QTest::keyClick(w->ScrollAcc(), Qt::Key_PageUp);
    EXPECT_FALSE(w->ProjectChanged());
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral(": *")));
    project.NSelEntry(project.LastLine);
    WriteEntryNotes(project, QStringLiteral("changed"), QString());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral(": *"))) << "the caption hears of the edit as it is made";
    EXPECT_TRUE(w->ProjectChanged());
}

// The open gives the project the font the system finds for the one its file names; that is no
// edit of the user's: unedited, the project leaves without the question, and an edit made
// straight into the journal's lines is still seen at the way out.
TEST_F(ChangeCountWindow, AFontTheSystemReplacesAtTheOpenIsNoChangeAndAnUncountedEditStillIs)
{
    for (const QString& font : {QStringLiteral("No Such Family On Any Machine"), QString()}) {
        for (bool edited : {false, true}) {
            SCOPED_TRACE((font.isEmpty() ? std::string("no font named") : font.toStdString()) +
                         (edited ? ", edited" : ", unedited"));
            FillJournal(3);
            project.UserFontName = font;
            path = SaveAndStartAfresh(QStringLiteral("fonts.cvn"));
            auto w = Start({800, 600}, path);
            ASSERT_TRUE(w);
            prompt.Clear();
            if (edited) {
                project.JournalLines[1].Notes = QStringLiteral("typed past the count_");
                prompt.QueueAnswer(MessageAnswer::Cancel);
            }
            const int ended = exit.requests;
            EXPECT_EQ(w->close(), !edited);
            EXPECT_EQ(exit.requests > ended, !edited);
            EXPECT_EQ(prompt.Messages().size(), edited ? 1 : 0);
            if (edited) {
                prompt.QueueAnswer(MessageAnswer::No);
                w->close();
            }
        }
    }
}

}  // namespace change_count_window_test
