// The balance sheet's scroll bar moves the sheet on a single click, not only while held.
#include "StatementWindowFixture.h"

#include "controls/QelVerticalScroll.h"

#include <gtest/gtest.h>
#include <string>

namespace balance_sheet_scroll_window_test {

using namespace statements_test;

TEST(BalanceSheetWindow, ASingleClickOnAnArrowOrTheTrackScrollsTheSheet)
{
    // Eighty current assets against one capital account: a sheet far taller than its window.
    StatementWindowFixture f(ManyAccounts(80, 0));
    auto w = f.Open<Balance_Sheet>();
    w->ISCalander()->SetText(DateText(Day));
    w->BalanceMainLOAD();
    QelVerticalScroll* bar = w->ScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->ValueMax(), 1000);

    // Each click is let go at once, before the bar's first repeat.
    const struct {
        const char* where;
        int y;
        int32_t step;
    } clicks[] = {
        {"down arrow", bar->height() - 5, 100},
        {"track below the thumb", bar->height() - 60, 100},
        {"up arrow", 5, -100},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.where);
        const int32_t before = bar->Value();
        const QImage shown = w->Picture().copy();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, click.y));
        EXPECT_EQ(bar->Value(), before + click.step);
        EXPECT_NE(w->Picture(), shown) << "the sheet is drawn from the new value";
        EXPECT_FALSE(bar->TimerRunning());
    }

    // Held on, the arrow repeats; letting go after a repeat adds no step of its own.
    const int32_t before = bar->Value();
    const QPoint down(bar->width() / 2, bar->height() - 5);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, down);
    bar->TimerTick();
    bar->TimerTick();
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(bar->Value(), before + 200);
}

}  // namespace balance_sheet_scroll_window_test
