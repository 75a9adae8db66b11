#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "accounting/ui/JournalListingOpeners.h"
#include "accounting/ui/LedgerOpeners.h"
#include "accounting/ui/RunningOpeners.h"
#include "controls/SuperButton.h"
#include "platform/JobInput.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/WindowSystemInput.h"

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
