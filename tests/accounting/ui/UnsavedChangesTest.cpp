/*
 * Checks when the journal window counts its project as changed. Every edit a save would write must
 * put an asterisk in the caption and set ProjectChanged, and a save clears both. Scrolling,
 * selecting, statement windows and exports leave them alone. Each test starts the window on a
 * five-entry project saved into the fixture's folder, which is made current so the names typed in
 * the dialog land there. A close that arrives while a file job shows its wait screen is held until
 * the job ends, and only then asks about the changes.
 */
#include "JournalWindowFixture.h"

#include "accounting/model/RowEdits.h"
#include "accounting/ui/EntryEditing.h"
#include "controls/CalanderForm.h"
#include "controls/LoadSave.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "controls/WaitScreen.h"
#include "tests/support/RunInEventLoop.h"
#include "tests/support/WindowSystemInput.h"
#include "tests/controls/opensave/ModalDriver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace unsaved_changes_test {

namespace {

class UnsavedChanges : public JournalWindowTest {
protected:
    // The journal window on a project file of five entries, the folder made current.
    std::unique_ptr<TAcount> StartOnFile()
    {
        // The folder in use is kept so TearDown can restore it.
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
        FillJournal(5);
        path = SaveAndStartAfresh(QStringLiteral("books.cvn"));
        return Start({800, 600}, path);
    }
    void TearDown() override
    {
        // Empty when StartOnFile never ran, in which case nothing is restored.
        if (!previous_.isEmpty())
            QDir::setCurrent(previous_);
        JournalWindowTest::TearDown();
    }
    // A changed project's caption has an asterisk right after the caption's fixed prefix.
    static bool Marked(const TAcount& w) { return w.windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")); }
    // A row on the page whose box of `kind` shows.
    static int VisibleRow(const TAcount& w, const std::function<QWidget*(int)>& box)
    {
        for (int r = 0; r < w.RowCount(); ++r)
            if (box(r)->isVisible())
                return r;
        return -1;
    }

    QString path;

private:
    QString previous_;
};

}  // namespace

// Every kind of change a save writes marks the project changed; typing shows it in the caption.
TEST_F(UnsavedChanges, EveryKindOfChangeMarksTheProjectChanged)
{
    struct Kind {
        const char* name;
        std::function<void(TAcount&, Project&)> change;
    };
    const Kind kinds[] = {
        {"note typed", [](TAcount& w, Project&) {
             const int r = VisibleRow(w, [&w](int row) { return w.AccNote(row); });
             ASSERT_GE(r, 0);
             QTest::mouseClick(w.AccNote(r), Qt::LeftButton);
             QTest::keyClicks(w.AccNote(r), QStringLiteral("x"));
         }},
        {"amount typed", [](TAcount& w, Project&) {
             const int r = VisibleRow(w, [&w](int row) { return w.DebitAmountText(row); });
             ASSERT_GE(r, 0);
             QTest::mouseClick(w.DebitAmountText(r), Qt::LeftButton);
             QTest::keyClicks(w.DebitAmountText(r), QStringLiteral("5"));
         }},
        {"pasted", [](TAcount& w, Project&) {
             w.CopyTheEntry();
             w.PasteEntry();
         }},
        {"deleted", [](TAcount& w, Project&) { w.DelEntry(); }},
        {"new entry recorded", [](TAcount& w, Project&) { w.Entries()->Command1_Click(); }},
        {"re-dated", [](TAcount&, Project& p) { LeaveDateBox(p, QStringLiteral("03/04/2046"), 6, LocaleInfo::MonthFirst()); }},
        {"reconciled", [](TAcount& w, Project&) {
             const int r = VisibleRow(w, [&w](int row) { return w.Reconcile(row); });
             ASSERT_GE(r, 0);
             w.Entries()->Reconcile_Click(r);
         }},
        {"extended note", [](TAcount&, Project& p) { WriteEntryNotes(p, QStringLiteral("note 4"), QStringLiteral("more")); }},
        {"chart of accounts", [](TAcount&, Project& p) { p.Chart.SetAccountName(3, QStringLiteral("Petty Cash Tin")); }},
        {"project setting", [](TAcount&, Project& p) { p.DecimalsTrialBalance = 3; }},
        {"business name", [](TAcount&, Project& p) { p.BusinessName = QStringLiteral("Keeper & Daughters"); }},
        {"password", [](TAcount&, Project& p) { p.UserPassword = QStringLiteral("secret"); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A fresh window and project for each kind, so no earlier change can leave the mark set.
        auto w = StartOnFile();
        ASSERT_TRUE(w);
        ASSERT_FALSE(Marked(*w));
        // Several kinds edit the project directly rather than through the window; they are
        // expected to mark it just the same.
        kind.change(*w, project);
        EXPECT_TRUE(w->ProjectChanged());
        EXPECT_TRUE(Marked(*w));
        // Saved, the mark goes.
        w->SaveFile(0);
        EXPECT_FALSE(Marked(*w));
        EXPECT_FALSE(w->ProjectChanged());
    }
}

// Typed into a row, the change shows in the caption after the key, with no command asked.
TEST_F(UnsavedChanges, TypingMarksTheCaptionAsTheKeyIsHandled)
{
    auto w = StartOnFile();
    ASSERT_TRUE(w);
    const int r = VisibleRow(*w, [&w](int row) { return w->AccNote(row); });
    ASSERT_GE(r, 0);
    QTest::mouseClick(w->AccNote(r), Qt::LeftButton);
    // The click's events are handled first, so the check shows that focusing a row sets no mark by
    // itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Marked(*w));
    QTest::keyClicks(w->AccNote(r), QStringLiteral("y"));
    // QTRY_VERIFY keeps running the event loop until the mark shows or the wait times out.
    QTRY_VERIFY(Marked(*w));
}

// Scrolling, selecting, a statement window and an export write nothing of the project anew.
TEST_F(UnsavedChanges, ScrollingAStatementWindowAndAnExportLeaveTheProjectUnchanged)
{
    auto w = StartOnFile();
    ASSERT_TRUE(w);
    // Scrolling, page clicks and row focus all happen before the export, so any of them setting
    // the mark would fail the checks below.
    w->ScrollAcc()->SetValue(0);
    w->PageImageClick(1);
    w->PageImageClick(0);
    const int r = VisibleRow(*w, [&w](int row) { return w->DebitAmountText(row); });
    ASSERT_GE(r, 0);
    QTest::mouseClick(w->DebitAmountText(r), Qt::LeftButton);
    QTest::mouseClick(w->AccNote(VisibleRow(*w, [&w](int row) { return w->AccNote(row); })), Qt::LeftButton);
    QTest::mouseClick(w->PanelButton(TAcount::Panel::Trial_Button), Qt::LeftButton);
    {
        // The driver answers the open/save dialog when it becomes modal, and it is released at the
        // end of this block.
        auto driver = WhenModal<LoadSave>([](LoadSave& d) {
            d.Combo1()->setCurrentIndex(1);  // "*.csv", the project's export
            d.Combo1_Click();
            d.txtSearchSpec()->setText(QStringLiteral("export"));
            d.Command1_Click(1);
        });
        // SaveFile(1) is Save As; choosing the CSV type makes it an export.
        w->SaveFile(1);
    }
    ASSERT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("export.csv"))));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Marked(*w));
    EXPECT_FALSE(w->ProjectChanged());
    // With nothing changed, the close asks nothing and requests the exit exactly once.
    const int ended = exit.requests;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(exit.requests, ended + 1);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

// An export is no save: a changed project stays changed after one.
TEST_F(UnsavedChanges, AnExportOfAChangedProjectLeavesItChanged)
{
    auto w = StartOnFile();
    ASSERT_TRUE(w);
    project.BusinessName = QStringLiteral("Changed");
    {
        auto driver = WhenModal<LoadSave>([](LoadSave& d) {
            d.Combo1()->setCurrentIndex(2);  // "*.txt"
            d.Combo1_Click();
            d.txtSearchSpec()->setText(QStringLiteral("plain"));
            d.Command1_Click(1);
        });
        w->SaveFile(1);
    }
    // A text export is not a save of the project's own file, so the change stays.
    EXPECT_TRUE(w->ProjectChanged());
    // The text file's first line is the caption as the program shows it unchanged.
    QFile text(QDir(dir.path()).filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // A slash straight after the prefix shows that the path follows with no asterisk in between.
    EXPECT_TRUE(text.readLine().startsWith("mCalvorn V9.41 : /"));
}

// After Save As the caption names the file the next Save writes.
TEST_F(UnsavedChanges, SaveAsNamesTheNewFileInTheCaption)
{
    auto w = StartOnFile();
    ASSERT_TRUE(w);
    {
        auto driver = WhenModal<LoadSave>([](LoadSave& d) {
            d.Combo1()->setCurrentIndex(0);
            d.Combo1_Click();
            d.txtSearchSpec()->setText(QStringLiteral("copy"));
            d.Command1_Click(1);
        });
        w->SaveFile(1);
    }
    // The expected path is absolute in the current folder and uses native separators, as
    // ProjectPath is compared here.
    const QString copy = QDir::toNativeSeparators(QDir(QDir::currentPath()).filePath(QStringLiteral("copy.cvn")));
    EXPECT_EQ(project.ProjectPath, copy);
    EXPECT_TRUE(w->windowTitle().contains(copy)) << w->windowTitle().toStdString();
}

// The window manager's close while a file job runs is carried out once the job has ended, and
// then asks about the changed project like any close.
TEST_F(UnsavedChanges, ACloseRequestedWhileAJobRunsAsksOnceTheJobHasEnded)
{
    auto w = StartOnFile();
    ASSERT_TRUE(w);
    // The window must be exposed for the close queued from the window system to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    project.BusinessName = QStringLiteral("Changed");
    // The save question will be answered Cancel, so the close is abandoned and the window stays.
    prompt.QueueAnswer(MessageAnswer::Cancel);
    qsizetype askedDuringJob = -1;
    RunInEventLoop([&] {
        {
            ProgressCounters counters;
            WaitScreen screen(w.get(), QStringLiteral("Sorting"), counters, 10, GreyShadeTable{});
            screen.Start();
            StepProgress(screen);
            // The close is queued between two progress steps, while the wait screen is up.
            WindowSystemInput::QueueClose(w.get());
            StepProgress(screen);
        }
        // Read after the wait screen's scope has ended but before control returns to the event
        // loop, so no question should have been asked yet.
        askedDuringJob = prompt.Messages().size();
    });
    EXPECT_EQ(askedDuringJob, 0);
    // The held close runs later from the event loop and asks exactly once.
    QTRY_COMPARE(prompt.Messages().size(), qsizetype{1});
    EXPECT_EQ(prompt.MessageTexts().value(0), QStringLiteral("Save changes to books.cvn?"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(exit.requests, 0);
    EXPECT_EQ(project.BusinessName, QStringLiteral("Changed"));
}

}  // namespace unsaved_changes_test
