// The balance sheet's scroll bar moves the sheet on a single click, not only while held.
#include "StatementWindowFixture.h"

#include "controls/QelVerticalScroll.h"

#include <gtest/gtest.h>
#include <string>

using namespace statements_test;

namespace {
// Eighty current assets against one capital account: a sheet far taller than its window.
Project LongSheet()
{
    std::vector<std::string> texts;
    texts.reserve(160);
    std::vector<AccountSpec> accounts;
    std::vector<LineSpec> lines;
    for (int k = 0; k < 80; ++k) {
        texts.push_back(std::to_string(1000 + k));
        texts.push_back("Asset " + std::to_string(k));
    }
    for (int k = 0; k < 80; ++k) {
        accounts.push_back({texts[2 * k].c_str(), texts[2 * k + 1].c_str(), 0});
        lines.push_back({Day, Dr, texts[2 * k].c_str(), "10"});
    }
    accounts.push_back({"3000", "Capital", 7});
    lines.push_back({Day, Cr, "3000", "800"});
    Project p = ProjectOf(accounts, lines);
    p.DateStyleIndex = 2;  // dd/mm/yyyy
    p.UserFontName = QStringLiteral("Arial");
    return p;
}
}  // namespace

TEST(BalanceSheetWindow, ASingleClickOnAnArrowOrTheTrackScrollsTheSheet)
{
    StatementWindowFixture f(LongSheet());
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
