#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/GridText.h"

#include <QDate>
#include <QFontMetrics>
#include <QScrollBar>

namespace {

using SheetViewTest = SheetFixture;

TEST_F(SheetViewTest, EndOnAShortTableStaysAtTheTop) {
    cSheet& s = Make();
    int16_t key = 35, shift = 0;
    s.VScrollTable_KeyDown(key, shift);
    EXPECT_EQ(Model().CurRow(), 0);
    EXPECT_EQ(s.VScrollTable()->Value(), 0);
}

TEST_F(SheetViewTest, ScrollKeysMoveTheViewToTheCurrentRow) {
    cSheet& s = Make();
    OpenCell(1, 1);
    for (int i = 0; i < 100; ++i) s.InsertRow();
    const int lastScroll = s.View().LastScrollPosition(Model().LastRow());
    ASSERT_GT(lastScroll, 0);
    int16_t key = 35, shift = 0;
    s.VScrollTable_KeyDown(key, shift);
    EXPECT_EQ(Model().CurRow(), lastScroll);
    EXPECT_EQ(s.View().FirstRow, lastScroll);
    key = 36;
    s.VScrollTable_KeyDown(key, shift);
    EXPECT_EQ(s.View().FirstRow, 0);
}

TEST_F(SheetViewTest, FontButtonCyclesFrom12Back9) {
    cSheet& s = Make();
    const int rowHeight9 = s.View().RowHeight;
    std::vector<int> sizes;
    for (int i = 0; i < 4; ++i) {
        s.FontZ_Click();
        sizes.push_back(s.FontSize());
    }
    EXPECT_EQ(sizes, (std::vector<int>{10, 11, 12, 9}));
    EXPECT_EQ(s.View().RowHeight, rowHeight9);
}

TEST_F(SheetViewTest, FindOpensEachHitThenStartsOver) {
    cSheet& s = Make();
    Model().SetText(2, 2, "pear tree");
    Model().SetText(3, 4, "Pear");
    s.FindCon("pear");
    EXPECT_EQ(Model().CurCol(), 2);
    EXPECT_EQ(Model().CurRow(), 2);
    EXPECT_EQ(Editor()->text(), "pear tree");
    s.FindCon("pear");
    EXPECT_EQ(Model().CurCol(), 3);
    EXPECT_EQ(Model().CurRow(), 4);
    Editor()->hide();
    s.FindCon("pear");
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(Model().FindNextRow(), 0);
    s.FindCon("pear");
    EXPECT_EQ(Model().CurRow(), 2);
}

TEST_F(SheetViewTest, AFindHitFarDownLandsInTheFourthRowSlot) {
    cSheet& s = Make(QSize(1200, 400));
    OpenCell(1, 1);
    for (int i = 0; i < 60; ++i) s.InsertRow();
    Model().SetText(2, 40, "needle");
    s.FindCon("needle");
    EXPECT_EQ(s.VScrollTable()->Value(), 37);
    EXPECT_EQ(s.HScrollTable()->value(), 0);
    EXPECT_EQ(Model().CurRow(), 40);
    EXPECT_EQ(Model().CurCol(), 2);
    EXPECT_EQ(Editor()->y(), 3 * s.View().RowHeight + 1);
}

TEST_F(SheetViewTest, NumbersAndTotalsAreDrawnRightAligned) {
    cSheet& s = Make();
    OpenCell(1, 1);
    QTest::keyClicks(Editor(), QStringLiteral("5"));
    OpenCell(1, 2);
    QTest::keyClicks(Editor(), QStringLiteral("7"));
    EXPECT_EQ(Model().ColTotal(1).value.Raw(), 120000);
    EXPECT_EQ(Model().GrandTotal().value.Raw(), 120000);
    Editor()->hide();
    const QImage shot = s.grab().toImage();
    const GridView& v = s.View();
    // A number's ink lies in the right half of its slot.
    const auto inkIn = [&shot](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(shot.pixel(x, y)) < 100) return true;
        return false;
    };
    const int top = v.RowHeight * 2 + 2, bottom = v.RowHeight * 3 - 2;
    EXPECT_TRUE(inkIn(2 * v.CellWidth - v.CellWidth / 2, 2 * v.CellWidth - 1, top, bottom));
    EXPECT_FALSE(inkIn(v.CellWidth + 2, v.CellWidth + v.CellWidth / 3, top, bottom));
    // The totals strip below the cells carries the column's total.
    EXPECT_TRUE(inkIn(2 * v.CellWidth - v.CellWidth / 2, 2 * v.CellWidth - 1, v.GridHeight + 2, v.GridHeight + v.RowHeight - 2));
}

// A field of millions of characters, in a cell or as a row title, is converted and measured
// only as far as its slot can show: the cell shows its start, the empty cells beside it stay
// empty, and a paint converts next to nothing of the field. Converting and measuring the whole
// field took seconds a paint.
TEST_F(SheetViewTest, AHugeFieldPaintsAtOnceInsideItsOwnCell) {
    cSheet& s = Make();
    const QByteArray huge(6000000, 'W');
    ASSERT_TRUE(s.LoadFile(WriteFile("huge.csv", "h0,h1,h2,h3\r\nr1," + huge + ",,\r\n" + huge + ",,,\r\n")));
    const uint64_t converted = Model().ConvertedBytes();
    const QImage shot = s.grab().toImage();
    EXPECT_LT(Model().ConvertedBytes() - converted, static_cast<uint64_t>(huge.size() / 100));
    const GridView& v = s.View();
    const auto inkInSlot = [&shot, &v](int slotCol, int slotRow) {
        for (int y = slotRow * v.RowHeight + 2; y < (slotRow + 1) * v.RowHeight - 1; ++y)
            for (int x = slotCol * v.CellWidth + 2; x < (slotCol + 1) * v.CellWidth - 1; ++x)
                if (qGray(shot.pixel(x, y)) < 100) return true;
        return false;
    };
    EXPECT_TRUE(inkInSlot(1, 1));
    EXPECT_FALSE(inkInSlot(2, 1));
    EXPECT_FALSE(inkInSlot(3, 1));
}

double DaySerial(int year, int month, int day) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(year, month, day))); }

// A number or date too wide for its slot shows the mark, never a cut figure that reads as
// another value: two different values too wide for their slots look alike, and neither slot
// is blank. So for cells and for titles that read as numbers.
TEST_F(SheetViewTest, ANumberOrDateWiderThanItsCellShowsTheMark) {
    settings.Save("Varnok", "Settings", "Cellsize", "50");
    cSheet& s = Make();
    const GridView& v = s.View();
    const Currency wide[] = {Currency::FromRaw(1234567890123400), Currency::FromRaw(9876543210987600)};
    const double days[] = {DaySerial(2045, 12, 28), DaySerial(2047, 11, 30)};
    for (int row : {1, 2}) {
        Model().SetNumber(1, row, wide[row - 1]);
        Model().SetDate(2, row, days[row - 1]);
        Model().SetNumber(0, row, wide[row - 1]);  // a row title that reads as a number
    }
    s.AddTotals();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(s.FontSize());
    const QFontMetrics regular(font);
    font.setBold(true);
    const QFontMetrics bold(font);
    for (int row : {1, 2}) {
        ASSERT_GT(regular.horizontalAdvance(GridText::NumberText(wide[row - 1], Model().Locale())), v.CellWidth - 5);
        ASSERT_GT(bold.horizontalAdvance(Model().TextForm(2, row)), v.CellWidth - 5);
        ASSERT_GT(bold.horizontalAdvance(Model().TextForm(0, row)), v.CellWidth - 5);
    }
    const QImage shot = s.grab().toImage();
    const auto slot = [&](int slotCol, int slotRow) {
        return shot.copy(slotCol * v.CellWidth + 1, slotRow * v.RowHeight + 1, v.CellWidth - 1, v.RowHeight - 1);
    };
    const auto inked = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) return true;
        return false;
    };
    for (int col : {0, 1, 2}) {
        SCOPED_TRACE(col);
        EXPECT_TRUE(inked(slot(col, 1)));
        EXPECT_EQ(slot(col, 1), slot(col, 2)) << "two values show as two different figures";
    }
    // The rows' totals, each the one wide number of its row, show the mark as well.
    const QRect totals = v.CTotal();
    const auto total = [&](int slotRow) {
        return shot.copy(totals.x() + 2, totals.y() + slotRow * v.RowHeight + 1, totals.width() - 3, v.RowHeight - 1);
    };
    ASSERT_GT(bold.horizontalAdvance(GridText::TotalText(Model().RowTotal(1), Model().Locale())), totals.width() - 6);
    EXPECT_TRUE(inked(total(1)));
    EXPECT_EQ(total(1), total(2)) << "two totals show as two different figures";
}

TEST_F(SheetViewTest, TotalsSwitchHidesTheDisplaysAndIsWritten) {
    cSheet& s = Make();
    const int gridHeight = s.View().GridHeight;
    s.TotalOff();
    EXPECT_EQ(settings.Get("Varnok", "Settings", "TotalShow"), "False");
    EXPECT_EQ(s.View().GridHeight, gridHeight + s.View().RowHeight);
    Model().SetNumber(1, 1, Currency::FromRaw(30000));
    s.TotalOff();
    EXPECT_EQ(Model().GrandTotal().value.Raw(), 30000);
    EXPECT_EQ(s.View().GridHeight, gridHeight);
}

TEST_F(SheetViewTest, SortingMovesWholeRowsUnderTheTitles) {
    cSheet& s = Make();
    const char* names[] = {"cherry", "apple", "Banana", "date", "elder"};
    for (int r = 1; r <= 5; ++r) Model().SetText(1, r, names[r - 1]);
    OpenCell(1, 1);
    s.SortRows(0);
    EXPECT_EQ(Model().TextForm(1, 1), "apple");
    EXPECT_EQ(Model().TextForm(0, 1), "Row 2 Title");
    EXPECT_EQ(Model().TextForm(1, 0), "Column 1 Title");
    s.SortRows(1);
    EXPECT_EQ(Model().TextForm(1, 1), "elder");
    EXPECT_FALSE(Editor()->isVisible());
}

}  // namespace

namespace {

using TotalsRowTest = SheetFixture;

// The title column stays fixed at the left however far the view is scrolled, and the totals
// row's cell under it is its title cell: it keeps "Totals", never showing the total of the
// column that scrolled in under the fixed one (which read as that column's figure, under "id").
TEST_F(TotalsRowTest, TheTitleCellOfTheTotalsRowKeepsItsLabelWhenTabScrollsRight) {
    QByteArray file = "id";
    for (int col = 1; col < 10; ++col) file += ",c" + QByteArray::number(col);
    file += "\r\n";
    for (int row = 1; row <= 3; ++row) {
        file += "r" + QByteArray::number(row);
        for (int col = 1; col < 10; ++col) file += ",-" + QByteArray::number(col * 1000 + row) + ".25";
        file += "\r\n";
    }
    cSheet& s = Make(QSize(600, 300));
    ASSERT_TRUE(s.LoadFile(WriteFile("wide.csv", file)));
    const GridView& v = s.View();
    const auto titleCell = [&] {
        Editor()->hide();
        const QRect strip = v.BTotal();
        return s.grab().toImage().copy(strip.x() + 1, strip.y() + 1, v.CellWidth - 1, v.RowHeight - 2);
    };
    ASSERT_EQ(v.FirstCol, 0);
    const QImage label = titleCell();

    OpenCell(1, 1);
    for (int col = 2; col <= 10; ++col) Key(Qt::Key_Tab);  // one past the data
    ASSERT_EQ(Model().CurCol(), 10);
    ASSERT_GE(v.FirstCol, 1);
    ASSERT_NE(Model().ColTotal(v.FirstCol).value.Raw(), 0) << "the column under the title column has a total";
    EXPECT_EQ(titleCell(), label);
}

}  // namespace
