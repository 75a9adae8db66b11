// Whatever ends the work a running-balance window disables itself for, its controls are
// enabled again afterwards.
#include "tests/accounting/ledgers/windows/running/RunningFixture.h"
#include "controls/CalanderForm.h"
#include "platform/JobInput.h"
#include "tests/accounting/ledgers/windows/DateBoxKeys.h"
#include "tests/support/ProgressWatch.h"

#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Leaving an edited start date, with no account chosen, disabled the window while the box that
// took the focus left it in turn: the account box, the folio box, B/F and the tools stayed grey.
TEST(RunningBalanceEnabled, LeavingAnEditedStartDateLeavesEveryControlEnabled)
{
    const struct {
        const char* how;
        std::function<void(RunningFixture&)> leave;
    } exits[] = {
        {"with Tab", [](RunningFixture& f) { PressEditingKey(f.w().DateSearch(0)->DateX(), Qt::Key_Tab, QChar(u'\t')); }},
        {"by clicking the To box",
         [](RunningFixture& f) { QTest::mouseClick(f.w().DateSearch(1)->DateX(), Qt::LeftButton); }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.how);
        RunningFixture f(CashThroughZero());
        ASSERT_TRUE(f.w().FolioChoiceTx()->text().isEmpty());
        const auto disabled = [&f] {
            QStringList names;
            for (const QWidget* control : f.w().findChildren<QWidget*>())
                if (!control->isEnabled())
                    names << QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName();
            return names;
        };
        const QStringList disabledBefore = disabled();
        QLineEdit* start = f.w().DateSearch(0)->DateX();
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_TRUE(start->hasFocus());
        QTest::keyClick(start, Qt::Key_End);
        PressEditingKey(start, Qt::Key_Backspace, QChar(u'\b'));
        QTest::keyClick(start, Qt::Key_5, Qt::NoModifier);
        exit.leave(f);
        // Whatever the leaving queued has run.
        RunInEventLoopUntil([] {}, [] { return !JobInput::Running(); });
        EXPECT_TRUE(f.w().isEnabled());
        EXPECT_EQ(disabled(), disabledBefore);
        EXPECT_TRUE(f.w().tReportAcc()->isEnabled());
        EXPECT_TRUE(f.w().FolioChoiceTx()->isEnabled());
        EXPECT_TRUE(f.w().BFYes()->isEnabled());
    }
}

}  // namespace
