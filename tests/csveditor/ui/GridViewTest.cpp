#include "csveditor/ui/GridText.h"
#include "csveditor/ui/GridView.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    int width, height;
    int cellWidth, gridWidth, gridHeight, pageRows, slotsAcross, lastVisibleCol, lastVisibleRow;
};

TEST(GridViewTest, LayoutAndVisibleRangeFollowTheSize) {
    // Row height 20 and the default cell size 135; the table is 20 columns by 1000 rows.
    const LayoutCase cases[] = {
        // 769 wide less the scroll bar: 5 cells of 153.8 -> 154; the last slot is the totals'.
        {800, 400, 154, 615, 349, 17, 4, 4, 17},
        // 1169: 8 cells of 146.125 -> 146.
        {1200, 700, 146, 1023, 649, 32, 7, 7, 32},
    };
    for (const LayoutCase& c : cases) {
        GridView view;
        view.RowHeight = 20;
        view.Layout(c.width, c.height);
        EXPECT_EQ(view.CellWidth, c.cellWidth) << c.width;
        EXPECT_EQ(view.GridWidth, c.gridWidth) << c.width;
        EXPECT_EQ(view.GridHeight, c.gridHeight) << c.width;
        EXPECT_EQ(view.PageRows(), c.pageRows) << c.width;
        EXPECT_EQ(view.SlotsAcross(), c.slotsAcross) << c.width;
        EXPECT_EQ(view.LastVisibleCol(20), c.lastVisibleCol) << c.width;
        EXPECT_EQ(view.LastVisibleRow(1000), c.lastVisibleRow) << c.width;
        EXPECT_EQ(view.LastVisibleRow(5), 5);
    }
}

TEST(GridViewTest, HiddenTotalsGiveTheCellAreaTheirRoom) {
    GridView view;
    view.RowHeight = 20;
    view.TotalsShown = false;
    view.Layout(800, 400);
    EXPECT_EQ(view.GridWidth, 769);
    EXPECT_EQ(view.GridHeight, 369);
}

TEST(GridViewTest, AGridNarrowerThanOneCellStillHasOneSlot) {
    GridView view;
    view.RowHeight = 20;
    view.CellSize = 300;
    view.Layout(100, 40);
    EXPECT_EQ(view.CellWidth, 69);
    EXPECT_GE(view.PageRows(), 0);
    view.Layout(0, 0);
    EXPECT_GE(view.CellWidth, 1);
}

TEST(GridViewTest, SlotsAreHitStrictlyInsideTheirLines) {
    GridView view;
    view.RowHeight = 20;
    view.Layout(800, 400);
    EXPECT_EQ(view.SlotAt(160, 25), QPoint(154, 20));
    EXPECT_FALSE(view.SlotAt(154, 25));  // on a column line
    EXPECT_FALSE(view.SlotAt(160, 40));  // on a row line
    EXPECT_FALSE(view.SlotAt(160, 365)); // below the last slot that starts in the cell area
    EXPECT_FALSE(view.SlotAt(-3, 5));
}

TEST(GridViewTest, CellSizeStepsWrapPast300) {
    int size = 135;
    std::vector<int> steps;
    for (int i = 0; i < 11; ++i) steps.push_back(size = GridView::NextCellSize(size));
    EXPECT_EQ(steps, (std::vector<int>{185, 235, 285, 50, 100, 150, 200, 250, 300, 50, 100}));
    // A size from anywhere wraps too, however near the largest number it lies.
    for (const int from : {251, 32767, INT_MAX - 49, INT_MAX})
        EXPECT_EQ(GridView::NextCellSize(from), 50) << from;
}

TEST(GridViewTest, ScrollKeysStayWithinTheTable) {
    struct Case {
        int key, cur, expected;
    } const cases[] = {
        {36, 40, 0}, {35, 3, 81}, {38, 0, 0}, {38, 5, 4}, {40, 81, 81}, {40, 80, 81},
        {33, 5, 0},  {33, 30, 11}, {34, 70, 81}, {34, 10, 29}, {34, 81, 81}, {65, 7, 7},
    };
    // 100 rows, 20 page rows: the last scroll position is 81.
    for (const Case& c : cases) EXPECT_EQ(ScrollKeyRow(c.key, c.cur, 20, 81), c.expected) << c.key << " " << c.cur;
    // A table that fits: Down and Page Down stay, End gives 0.
    EXPECT_EQ(ScrollKeyRow(40, 2, 20, -14), 2);
    EXPECT_EQ(ScrollKeyRow(34, 2, 20, -14), 2);
    EXPECT_EQ(ScrollKeyRow(35, 2, 20, -14), 0);
}

// 800 x 400 at row height 20: 4 whole column slots (the fifth lies under the row totals) and
// 17 whole row slots; with titles shown the first of each holds them.
TEST(GridViewTest, TheViewMovesJustFarEnoughToShowACell) {
    struct Case {
        const char* what;
        bool titles;
        int firstCol, firstRow, col, row;
        QPoint first;
    } const cases[] = {
        {"in view", true, 2, 10, 4, 20, QPoint(2, 10)},
        {"right of the view", true, 2, 10, 6, 20, QPoint(3, 10)},
        {"in the slot under the row totals", true, 0, 0, 4, 5, QPoint(1, 0)},
        {"under the row titles", true, 5, 10, 5, 12, QPoint(4, 10)},
        {"left of the view", true, 5, 10, 2, 12, QPoint(1, 10)},
        {"below the view", true, 0, 10, 2, 30, QPoint(0, 14)},
        {"under the column titles", true, 0, 10, 2, 10, QPoint(0, 9)},
        {"the column titles' row", true, 0, 10, 2, 0, QPoint(0, 0)},
        {"in the first slots without titles", false, 5, 10, 5, 10, QPoint(5, 10)},
        {"left of the view without titles", false, 5, 10, 2, 12, QPoint(2, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridView view;
        view.RowHeight = 20;
        view.TitlesShown = c.titles;
        view.Layout(800, 400);
        view.FirstCol = c.firstCol;
        view.FirstRow = c.firstRow;
        const QPoint first = view.FirstShowing(c.col, c.row);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(view.Shows(c.col, c.row), first == QPoint(c.firstCol, c.firstRow));
        view.FirstCol = first.x();
        view.FirstRow = first.y();
        EXPECT_TRUE(view.Shows(c.col, c.row));
    }
}

// At the bars' ends the table's last column and row stand in the last whole slots.
TEST(GridViewTest, TheScrollMaximaShowTheLastColumnAndRow) {
    GridView view;
    view.RowHeight = 20;
    view.Layout(800, 400);
    EXPECT_EQ(view.HorizontalMax(4), 1);
    EXPECT_EQ(view.HorizontalMax(3), 0);
    EXPECT_EQ(view.HorizontalMax(1), 0);
    EXPECT_EQ(view.VerticalMax(100), 84);
    EXPECT_EQ(view.VerticalMax(5), 0);
    view.FirstCol = view.HorizontalMax(30);
    view.FirstRow = view.VerticalMax(100);
    EXPECT_TRUE(view.Shows(30, 100));
    EXPECT_FALSE(view.Shows(31, 101));
}

TEST(GridTextTest, NumbersShowTwoDecimalsWithGrouping) {
    EXPECT_EQ(GridText::NumberText(Currency::FromRaw(12345678900), LocaleInfo::MonthFirst()), "1,234,567.89");
    EXPECT_EQ(GridText::NumberText(Currency::FromRaw(-5000), LocaleInfo::DayFirst()), "-0,50");
    EXPECT_EQ(GridText::TotalText(TotalValue{Currency(), true}, LocaleInfo::MonthFirst()), "Overflow");
}

TEST(GridTextTest, FitKeepsWhatFitsWithoutAMark) {
    const auto width = [](const QString& s) { return 10.0 * s.size(); };
    EXPECT_EQ(GridText::Fit(QStringLiteral("abcdef"), 35, width), "abc");
    EXPECT_EQ(GridText::Fit(QStringLiteral("abc"), 30, width), "abc");
    EXPECT_EQ(GridText::Fit(QStringLiteral("abc"), 5, width), "");
}

TEST(GridTextTest, ShowableKeepsAPixelsWorthOfCharactersAndNeverHalfOfOne) {
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // one character, two code units
    const struct {
        QString text;
        int slotWidth;
        QString shown;
    } cases[] = {
        {"abc", 5, "abc"},
        {QString(1000000, u'x'), 100, QString(101, u'x')},
        {"ab" + clef + "cd", 2, "ab" + clef},
        {"abc", -4, "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(GridText::Showable(c.text, c.slotWidth), c.shown) << c.slotWidth;
}

}  // namespace
