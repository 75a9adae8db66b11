#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "accounting/ui/JournalListingOpeners.h"
#include "accounting/ui/LedgerOpeners.h"
#include "accounting/ui/RunningOpeners.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/ProjectOpenHost.h"
#include "controls/LoadSave.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/JobInput.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/WakeUpCounter.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/WindowSystemInput.h"
#include "tests/controls/opensave/ModalDriver.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

bool TrialBalanceShown(const TAcount& window)
{
    for (const Trial_Balance* trial : window.findChildren<Trial_Balance*>())
        if (trial->isVisible())
            return true;
    return false;
}

// "Trial Balance" clicked while a project loads opened a trial balance once the load ended.
TEST_F(JournalWindowTest, AClickMadeWhileAJobRunsIsDroppedAndTheNextOneCounts)
{
    auto w = Start();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    SuperButton* trial = w->PanelButton(TAcount::Panel::Trial_Button);
    ASSERT_TRUE(trial->isVisible());
    RunJobWithProgress(w.get(), [&] { WindowSystemInput::QueueClick(trial); });
    EXPECT_FALSE(TrialBalanceShown(*w));
    WindowSystemInput::QueueClick(trial);
    WindowSystemInput::Deliver();
    EXPECT_TRUE(TrialBalanceShown(*w));
}

}  // namespace

namespace {

struct JobPathsTest : JournalWindowTest {
    std::unique_ptr<TAcount> w;
    void StartWithJournal()
    {
        FillJournal(400);
        w = Start();
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    SuperButton* Trial() const { return w->PanelButton(TAcount::Panel::Trial_Button); }

    // The job started by `start` stepped its shown progress window while the user clicked
    // "Trial Balance"; once it ended, the click is gone and the next one counts.
    void ExpectTheClickDroppedAndTheNextOneCounting(const std::function<void()>& start,
                                                    const std::function<bool()>& done)
    {
        ProgressWatch watch;
        InputDuringJob click([this] { WindowSystemInput::QueueClick(Trial()); });
        RunInEventLoopUntil(start, [&] { return done() && !JobInput::Running(); });
        ASSERT_TRUE(done());
        EXPECT_TRUE(click.made) << "no progress window showed while the job ran";
        EXPECT_GE(watch.widths.size(), 3u) << "the progress window did not step";
        WindowSystemInput::Deliver();
        EXPECT_FALSE(TrialBalanceShown(*w));
        WindowSystemInput::QueueClick(Trial());
        WindowSystemInput::Deliver();
        EXPECT_TRUE(TrialBalanceShown(*w));
    }
};

// Enter in the folio box builds the running balance: its progress window was made but never
// shown, and a click made meanwhile opened a trial balance afterwards.
TEST_F(JobPathsTest, TheRunningBalanceBuildShowsItsProgressAndDropsAClickMadeMeanwhile)
{
    StartWithJournal();
    auto* openers = w->findChild<RunningOpeners*>();
    ASSERT_NE(openers, nullptr);
    Running_Balance* running = openers->RunningBselect_Click();
    ASSERT_NE(running, nullptr);
    running->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(running));
    running->FolioChoiceTx()->setFocus();
    running->FolioChoiceTx()->setText(QStringLiteral("1000"));
    ExpectTheClickDroppedAndTheNextOneCounting(
        [&] { QTest::keyClick(running->FolioChoiceTx(), Qt::Key_Return); },
        [&] { return running->Ledger().RowCount == 400; });
}

// The listing's first selection ran inside its window's constructor, where nothing is pumped:
// no steps shown, and a click made meanwhile was carried out afterwards.
TEST_F(JobPathsTest, AJournalListingsFirstBuildShowsItsProgressAndDropsAClickMadeMeanwhile)
{
    StartWithJournal();
    w->Text1(0)->setText(QStringLiteral("note"));
    JournalListingOpeners& listings = w->Ledgers().Listings();
    const struct {
        const char* name;
        std::function<GeneralJournal*()> open;
        int lines;
    } paths[] = {
        {"General Journal", [&] { return listings.JESelection_Click(); }, 800},
        {"Unreconciled Entries", [&] { return listings.RA1_Click(); }, 800},
        {"the search listing", [&] { return listings.Search_Notes_Click(0); }, 800},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        GeneralJournal* listing = nullptr;
        ExpectTheClickDroppedAndTheNextOneCounting(
            [&] { listing = path.open(); },
            [&] { return listing && listing->Listing().ListCount() == path.lines; });
        for (QWidget* trial : w->findChildren<Trial_Balance*>())
            trial->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

namespace {

// The journal window on a project that has its file, with the note box of line 3 focused.
struct KeyStartedSaveTest : JournalWindowTest {
    std::unique_ptr<TAcount> w;
    QLineEdit* note = nullptr;
    void SetUp() override
    {
        JournalWindowTest::SetUp();
        FillJournal(400);
        project.ProjectPath = dir.filePath(QStringLiteral("books.cvn"));
        w = Start();
        ASSERT_TRUE(w);
        w->ScrollAcc()->SetValue(0);
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        note = w->AccNote(3);
        note->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(note->hasFocus());
    }
    SuperButton* Trial() const { return w->PanelButton(TAcount::Panel::Trial_Button); }

    QString SavedNote(int line) const
    {
        Project reread;
        QuietProjectHost host;
        ProgressCounters counters;
        ProgressHook progress(counters);
        EXPECT_EQ(ReadBinaryProject(project.ProjectPath, reread, host, progress), ProjectReadOutcome::Read);
        return reread.JournalLines[static_cast<size_t>(line)].Notes;
    }
};

void QueueTyping(QWidget* box, const QString& letters)
{
    for (const QChar letter : letters)
        WindowSystemInput::QueueKey(box, QKeySequence(QString(letter))[0].key(), Qt::NoModifier, QString(letter));
}

// A typist saves with Ctrl+S and types on: the save runs after the key, as from the toolbar, so
// its progress window paints; the letters typed while it runs reach the note once it is done,
// and a click made meanwhile is dropped. The file holds the note as it was when saved.
TEST_F(KeyStartedSaveTest, LettersTypedDuringASaveFromCtrlSReachTheNoteAfterIt)
{
    note->selectAll();
    QTest::keyClicks(note, QStringLiteral("[n"));
    ProgressWatch watch;
    InputDuringJob typing([this] {
        QueueTyping(note, QStringLiteral("abcdef]"));
        WindowSystemInput::QueueClick(Trial());
    });
    RunInEventLoopUntil([this] { QTest::keyClick(note, Qt::Key_S, Qt::ControlModifier); },
                        [&] { return typing.made && !JobInput::Running() && note->text().size() >= 9; });
    EXPECT_TRUE(typing.made) << "no progress window showed while the save ran";
    EXPECT_GE(watch.widths.size(), 3u) << "the save's progress window did not paint its steps";
    EXPECT_EQ(note->text(), QStringLiteral("[nabcdef]"));
    // A line's note is its box's text and the "_" that starts the extended note.
    EXPECT_EQ(project.JournalLines[3].Notes, QStringLiteral("[nabcdef]_"));
    EXPECT_EQ(SavedNote(3), QStringLiteral("[n_"));
    EXPECT_FALSE(TrialBalanceShown(*w));
}

// Equal letters typed within one tick of the clock during the save, as a remote desktop or a
// typing tool sends them, look like a held key's repeats: each is typed all the same.
TEST_F(KeyStartedSaveTest, EqualLettersTypedInOneTickDuringASaveAreAllTyped)
{
    note->selectAll();
    QTest::keyClicks(note, QStringLiteral("[n"));
    InputDuringJob typing([this] { WindowSystemInput::QueueTypedInOneTick(note, QStringLiteral("allo seed")); });
    RunInEventLoopUntil([this] { QTest::keyClick(note, Qt::Key_S, Qt::ControlModifier); },
                        [&] { return typing.made && !JobInput::Running() && note->text().size() >= 11; });
    EXPECT_TRUE(typing.made) << "no progress window showed while the save ran";
    EXPECT_EQ(note->text(), QStringLiteral("[nallo seed"));
    EXPECT_EQ(project.JournalLines[3].Notes, QStringLiteral("[nallo seed_"));
    EXPECT_EQ(SavedNote(3), QStringLiteral("[n_"));
    // Saved again, the file holds what the note shows.
    RunInEventLoopUntil([this] { QTest::keyClick(note, Qt::Key_S, Qt::ControlModifier); },
                        [this] { return !JobInput::Running() && SavedNote(3) == QStringLiteral("[nallo seed_"); });
    EXPECT_EQ(SavedNote(3), QStringLiteral("[nallo seed_"));
}

// Ctrl+O compares the project with its last save (a job) and then asks for the file: the open
// dialog waits idle, nothing firing again and again at every turn of its event loop.
TEST_F(KeyStartedSaveTest, TheOpenDialogFromCtrlOWaitsIdle)
{
    prompt.QueueAnswer(MessageAnswer::No);  // the changes are not saved first
    int wakeUps = -1;
    bool asked = false;
    auto dialog = WhenModal<LoadSave>([&](LoadSave& d) {
        const WakeUpCounter counter;
        for (int turn = 0; turn < 100; ++turn)
            QCoreApplication::processEvents();
        wakeUps = counter.count;
        asked = true;
        d.Command1_Click(2);
    });
    RunInEventLoopUntil([this] { QTest::keyClick(note, Qt::Key_O, Qt::ControlModifier); },
                        [&] { return asked && !JobInput::Running(); });
    ASSERT_TRUE(asked);
    EXPECT_LT(wakeUps, 10);
}

}  // namespace
