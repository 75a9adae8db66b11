// Made as small as it allows, each statement window still shows every control whole: its
// tools, its date boxes and the scroll bar of a statement taller than the window.
#include "StatementWindowFixture.h"
#include "accounting/statements/windows/Balance_Sheet.h"
#include "accounting/statements/windows/Income_Statement.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "tests/support/ControlsAtMinimum.h"

namespace statement_minimum_size_test {

using namespace statements_test;

namespace {

template <class W>
void ExpectControlsInsideAtMinimum()
{
    OnScreensOf96And144Dpi(QSize(1280, 1024), [](ScreenMetrics screen) {
        StatementWindowFixture f(ManyAccounts(30, 30));
        f.screen = screen;
        auto w = f.Open<W>();
        EXPECT_EQ(ControlsCutAtMinimum(*w), std::vector<std::string>{});
    });
}

}  // namespace

TEST(StatementWindowMinimumSize, EveryControlShownLiesInsideTheWindow)
{
    {
        SCOPED_TRACE("trial balance");
        ExpectControlsInsideAtMinimum<Trial_Balance>();
    }
    {
        SCOPED_TRACE("income statement");
        ExpectControlsInsideAtMinimum<Income_Statement>();
    }
    SCOPED_TRACE("balance sheet");
    ExpectControlsInsideAtMinimum<Balance_Sheet>();
}

}  // namespace statement_minimum_size_test
