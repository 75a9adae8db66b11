/*
 * Draws the balance sheet in each of its two layouts onto a recording surface and checks the first
 * page. Among more than ten texts, the window's title is bold at size 10 and is the only
 * underlined one.
 */
#include "StatementWindowFixture.h"

#include "accounting/statements/windows/BalanceSheetDrawing.h"

#include <gtest/gtest.h>

namespace balance_sheet_drawing_test {

using namespace statements_test;

TEST(BalanceSheetDrawing, OnlyTheTitleIsUnderlinedAndBold)
{
    StatementWindowFixture f;
    auto w = f.Open<Balance_Sheet>(QSize(800, 520));
    w->ISCalander()->SetText(DateText(Day + 9));
    w->BalanceMainLOAD();
    StatementDrawContext printer;
    printer.fontName = QStringLiteral("Arial");
    ColumnWidthCache names;
    for (BalanceSheetLayout layout : {BalanceSheetLayout::WorkingCapital, BalanceSheetLayout::AssetsFirst}) {
        RecordingSurface paper;
        const std::vector<SheetLine> lines = BalanceSheetLines(w->Sheet(), layout);
        Print_Balance_Sheet(paper,
                            BalanceSheetDrawing{w->Sheet(), lines, f.project, NumberStyle::Of(f.state), w->Title(), names},
                            printer);
        paper.EndDoc();
        const RecordedPage& page = paper.Documents().at(0).pages.at(0);
        const RecordedText* title = page.Find(w->Title());
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->bold);
        EXPECT_DOUBLE_EQ(title->fontSize, 10);
        ASSERT_GT(page.texts.size(), 10u);
        // Comparing addresses singles out the record Find returned, so a second text equal to the
        // title would fail if it were drawn underlined.
        for (const RecordedText& t : page.texts)
            EXPECT_EQ(t.underline, &t == title) << t.text.toStdString();
    }
}

}  // namespace balance_sheet_drawing_test
