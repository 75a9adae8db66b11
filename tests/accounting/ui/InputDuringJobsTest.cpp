#include "JournalWindowFixture.h"

#include "accounting/statements/windows/Trial_Balance.h"
#include "controls/SuperButton.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/WindowSystemInput.h"

#include <QTest>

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
    QTest::qWait(50);
    EXPECT_TRUE(TrialBalanceShown(*w));
}

}  // namespace
