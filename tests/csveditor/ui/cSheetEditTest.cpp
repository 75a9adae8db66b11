/*
 * Drives the sheet's grid editing through the fixture's press and key helpers. It covers the
 * default table, growth from clicks, and what typed text turns into (number, date or text). It
 * also covers moving the editor, inserting and deleting rows and columns, Ctrl commands, and how
 * the cell-width and switch settings are read and stored. Row 0 and column 0 hold titles, and
 * points are placed by multiples of the view's CellWidth and RowHeight. Numbers are compared by
 * Raw(), which in these checks is the value times 10000 (typed 7 gives 70000).
 */
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"

#include <QScrollBar>

namespace {

using SheetEditTest = SheetFixture;

TEST_F(SheetEditTest, ANewGridHoldsTheDefaultTitles) {
    cSheet& s = Make();
    // A new grid has five rows and columns after the titles, capacity for 1000 rows and at least
    // 21 allocated columns.
    EXPECT_EQ(Model().LastCol(), 5);
    EXPECT_EQ(Model().LastRow(), 5);
    EXPECT_EQ(Model().RowCapacity(), 1000);
    EXPECT_GE(Model().AllocatedColumns(), 21);
    EXPECT_EQ(Model().TextForm(3, 0), "Column 3 Title");
    EXPECT_EQ(Model().TextForm(0, 5), "Row 5 Title");
    EXPECT_EQ(Model().TextForm(0, 0), "");
    // The title strip covers row 0 with its own grey; the cells below are white.
    const QImage shot = s.grab().toImage();
    const GridView& v = s.View();
    // The first point is inside the title strip over column 1; the second is just inside cell
    // (1,1).
    EXPECT_EQ(shot.pixelColor(v.CellWidth + 3, 3), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(shot.pixelColor(2 * v.CellWidth - 3, v.RowHeight * 2 - 3), QColor(Qt::white));
}

TEST_F(SheetEditTest, AClickGrowsTheTableAroundTheCell) {
    Make(QSize(1000, 400));
    // Opening (1,1) changes nothing, while opening (4,5) raises both the last row and the last
    // column to 6.
    OpenCell(1, 1);
    EXPECT_EQ(Model().LastCol(), 5);
    EXPECT_EQ(Model().LastRow(), 5);
    OpenCell(4, 5);
    EXPECT_EQ(Model().LastCol(), 6);
    EXPECT_EQ(Model().LastRow(), 6);
    EXPECT_EQ(Model().CurCol(), 4);
    EXPECT_EQ(Model().CurRow(), 5);
    EXPECT_TRUE(Editor()->isVisible());
}

TEST_F(SheetEditTest, APressOnAGridLineOpensNothing) {
    cSheet& s = Make();
    // x falls exactly on the line between columns 1 and 2, so nothing opens and the current row
    // stays 0.
    Press(QPoint(2 * s.View().CellWidth, s.View().RowHeight * 3 + 5));
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(Model().CurRow(), 0);
}

TEST_F(SheetEditTest, EveryKeyReleaseTypesTheCell) {
    Make();
    OpenCell(2, 2);
    // The model follows each release: "1" gives 10000, "12" gives 120000, and "12." still 120000
    // while the editor keeps the dot.
    const std::pair<Qt::Key, qint64> steps[] = {{Qt::Key_1, 10000}, {Qt::Key_2, 120000}, {Qt::Key_Period, 120000}};
    for (const auto& [key, raw] : steps) {
        Key(key);
        EXPECT_EQ(Model().Kind(2, 2), CellKind::Number);
        EXPECT_EQ(Model().NumberAt(2, 2).Raw(), raw);
    }
    EXPECT_EQ(Editor()->text(), "12.");
}

TEST_F(SheetEditTest, TypingStopsAtTheEditorsLimit) {
    Make();
    OpenCell(1, 1);
    // 300 letters typed, only 255 kept.
    QTest::keyClicks(Editor(), QString(300, u'k'));
    EXPECT_EQ(Model().TextForm(1, 1), QString(255, u'k'));
}

TEST_F(SheetEditTest, AFiveCharacterDateStaysText) {
    Make();
    OpenCell(1, 1);
    // Five characters stay Text; adding "/2023" makes a full date.
    QTest::keyClicks(Editor(), QStringLiteral("12/05"));
    EXPECT_EQ(Model().Kind(1, 1), CellKind::Text);
    QTest::keyClicks(Editor(), QStringLiteral("/2023"));
    EXPECT_EQ(Model().Kind(1, 1), CellKind::Date);
}

TEST_F(SheetEditTest, ATooLargeNumberIsKeptAsTyped) {
    Make();
    OpenCell(1, 1);
    QTest::keyClicks(Editor(), QStringLiteral("922337203685477"));
    EXPECT_EQ(Model().TextForm(1, 1), "922337203685477");
    EXPECT_EQ(Editor()->text(), "922337203685477");
    Editor()->clear();
    // Twenty digits with a sign are kept exactly as typed and stored as Text.
    QTest::keyClicks(Editor(), QStringLiteral("-99999999999999999999"));
    EXPECT_EQ(Model().TextForm(1, 1), "-99999999999999999999");
    EXPECT_EQ(Model().Kind(1, 1), CellKind::Text);
}

TEST_F(SheetEditTest, PassingThroughACellLeavesItAsItWas) {
    Make();
    // A zero number opens empty from a click but shows "0" when reached by a key; either way,
    // leaving the cell keeps its Number kind.
    Model().SetNumber(1, 1, Currency());
    OpenCell(1, 1);
    EXPECT_EQ(Editor()->text(), "");  // a zero opens empty
    Key(Qt::Key_Return);
    EXPECT_EQ(Model().Kind(1, 1), CellKind::Number);
    EXPECT_EQ(Model().CurRow(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(Editor()->text(), "0");  // reached by a key, the figure shows
    Key(Qt::Key_Tab);
    EXPECT_EQ(Model().Kind(1, 1), CellKind::Number);
    EXPECT_EQ(Model().CurCol(), 2);
}

TEST_F(SheetEditTest, EnterTabAndArrowsMoveTheEditor) {
    Make();
    OpenCell(2, 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(Model().CurRow(), 3);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Model().CurCol(), 3);
    Key(Qt::Key_Left);
    EXPECT_EQ(Model().CurCol(), 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(Model().CurRow(), 4);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(Model().CurRow(), 2);
    EXPECT_EQ(Editor()->text(), "");
}

TEST_F(SheetEditTest, InsertAndDeleteRowsAndColumnsKeepTheTitlesInStep) {
    cSheet& s = Make();
    s.InsertRow();  // the current row is the title row: the empty row goes in at row 2
    EXPECT_EQ(Model().LastRow(), 6);
    EXPECT_EQ(Model().TextForm(0, 1), "Row 1 Title");
    EXPECT_EQ(Model().TextForm(0, 2), "");
    EXPECT_EQ(Model().TextForm(0, 3), "Row 2 Title");
    EXPECT_EQ(Model().CurRow(), 2);
    s.DelRow();
    EXPECT_EQ(Model().TextForm(0, 2), "Row 2 Title");
    s.InsertCol();  // from column 0 the empty column goes in at column 1
    EXPECT_EQ(Model().TextForm(1, 0), "");
    EXPECT_EQ(Model().TextForm(2, 0), "Column 1 Title");
    EXPECT_EQ(Model().CurCol(), 1);
    s.DelCol();
    EXPECT_EQ(Model().TextForm(1, 0), "Column 1 Title");
    EXPECT_EQ(Model().LastCol(), 5);
}

TEST_F(SheetEditTest, TheTitleRowAndColumnAreNeverDeleted) {
    cSheet& s = Make();
    // On the title row and column, DelRow and DelCol do nothing.
    s.DelRow();
    s.DelCol();
    EXPECT_EQ(Model().LastRow(), 5);
    EXPECT_EQ(Model().LastCol(), 5);
    EXPECT_EQ(Model().TextForm(0, 1), "Row 1 Title");
}

TEST_F(SheetEditTest, DeletingFromAShortTableKeepsOnePageOfRows) {
    cSheet& s = Make();
    const int rh = s.View().RowHeight;
    // Height for exactly 20 page rows: the scroll bar, one extra row height, twenty rows and 5
    // pixels to spare.
    s.resize(800, GridView::ScrollHeight + rh + 20 * rh + 5);
    ASSERT_EQ(s.View().PageRows(), 20);
    OpenCell(1, 3);
    s.DelRow();
    // After the delete the table is padded back to rows 0 to 19, one page.
    EXPECT_EQ(Model().LastRow(), 19);
}

TEST_F(SheetEditTest, CtrlKeysInsertAndDeleteRows) {
    cSheet& s = Make();
    OpenCell(1, 2);
    Key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Model().LastRow(), 6);
    EXPECT_EQ(Model().TextForm(0, 3), "");
    EXPECT_EQ(Model().TextForm(0, 4), "Row 3 Title");
    // The view did not move, so the editor is back on the row it was on.
    EXPECT_EQ(Model().CurRow(), 2);
    EXPECT_TRUE(Editor()->isVisible());
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Model().TextForm(0, 2), "");
    EXPECT_EQ(Model().TextForm(0, 3), "Row 3 Title");
    // A short table keeps a page of rows.
    EXPECT_EQ(Model().LastRow(), s.View().PageRows() - 1);
}

TEST_F(SheetEditTest, CtrlKeyActsWhenCtrlIsLetGoBeforeTheLetter) {
    Make();
    OpenCell(1, 2);
    QTest::keyPress(Editor(), Qt::Key_Control);
    QTest::keyPress(Editor(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyRelease(Editor(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(Editor(), Qt::Key_I);
    EXPECT_EQ(Model().LastRow(), 6);
    EXPECT_EQ(Model().TextForm(0, 4), "Row 3 Title");
    // A plain I afterwards is only a letter.
    QTest::keyClick(Editor(), Qt::Key_I);
    EXPECT_EQ(Model().LastRow(), 6);
}

// A command acts as its key goes down, in the cell then open; its release, after the next key
// has moved the editor on, does nothing.
TEST_F(SheetEditTest, CtrlKeyActsAsItGoesDownAndItsReleaseDoesNothing) {
    Make();
    OpenCell(1, 2);
    // The command runs on the press, before any release.
    QTest::keyPress(Editor(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Model().LastRow(), 6);
    EXPECT_EQ(Model().TextForm(0, 4), "Row 3 Title");
    QTest::keyPress(Editor(), Qt::Key_Down);
    // This release arrives after Down has moved the editor to row 3 and must not insert again.
    QTest::keyRelease(Editor(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyRelease(Editor(), Qt::Key_Down);
    EXPECT_EQ(Model().LastRow(), 6);
    EXPECT_EQ(Model().CurRow(), 3);
}

TEST_F(SheetEditTest, TitleEditorsTypeDatesOnlyIntoRowTitles) {
    cSheet& s = Make();
    const GridView& v = s.View();
    Press(QPoint(v.CellWidth / 2, v.RowHeight * 2 + 5));
    ASSERT_TRUE(s.RowTextEdit()->isVisible());
    s.RowTextEdit()->clear();
    // A date typed into a row title is read as a date, while column titles keep dates and numbers
    // as text.
    QTest::keyClicks(s.RowTextEdit(), QStringLiteral("3/4/2024"));
    EXPECT_EQ(Model().Kind(0, 2), CellKind::Date);
    Press(QPoint(v.CellWidth * 2 + 10, 5));
    ASSERT_TRUE(s.ColTextEdit()->isVisible());
    EXPECT_EQ(Model().CurCol(), 2);
    s.ColTextEdit()->clear();
    QTest::keyClicks(s.ColTextEdit(), QStringLiteral("3/4/2024"));
    EXPECT_EQ(Model().Kind(2, 0), CellKind::Text);
    s.ColTextEdit()->clear();
    QTest::keyClicks(s.ColTextEdit(), QStringLiteral("42"));
    EXPECT_EQ(Model().Kind(2, 0), CellKind::Text);
}

TEST_F(SheetEditTest, ClicksAndInsertsPastTheAllocatedRowsGrowTheTable) {
    cSheet& s = Make();
    // With the view's first row at 995, a click can reach row 1005, beyond the 1000 allocated
    // rows, and capacity grows to at least 1006.
    s.VScrollTable()->SetValueMax(995);
    s.VScrollTable()->SetValue(995);
    ASSERT_EQ(s.View().FirstRow, 995);
    OpenCell(1, 1005);
    EXPECT_EQ(Model().CurRow(), 1005);
    EXPECT_EQ(Model().LastRow(), 1006);
    EXPECT_GE(Model().RowCapacity(), 1006);
    QTest::keyClicks(Editor(), QStringLiteral("7"));
    EXPECT_EQ(Model().NumberAt(1, 1005).Raw(), 70000);
    while (Model().LastRow() < Model().RowCapacity()) s.InsertRow();
    const int full = Model().LastRow();
    s.InsertRow();
    EXPECT_EQ(Model().LastRow(), full + 1);
}

TEST_F(SheetEditTest, CellWidthCyclesAndIsKeptAtTheEnd) {
    cSheet& s = Make();
    // Four clicks from the default width of 135 wrap round to 50; End writes it to the settings
    // and the next sheet starts with it.
    for (int i = 0; i < 4; ++i) s.SetCellSz();
    EXPECT_EQ(s.View().CellSize, 50);
    s.End();
    EXPECT_EQ(settings.Get("Varnok", "Settings", "Cellsize"), "50");
    Make();
    EXPECT_EQ(sheet->View().CellSize, 50);
}

// A settings file edited by hand or damaged: the grid starts with the default cell width and
// writes it back; the next Cell Width click steps on from it. A width near the largest number
// overflowed at that click, and a width of 1, which the tool never sets, showed no cells at all.
TEST_F(SheetEditTest, AHostileCellWidthSettingStartsWithTheDefaultAndStoresIt) {
    // Every value here is out of range, not a number, or not a plain whole number; each must load
    // as 135, be written back as "135" and step to 185 on the next click.
    const char* const hostile[] = {"inf", "-inf", "nan", "-1", "0", "1", "49", "301", "3e38", "2147483647",
                                   "2147483600", "32767", "32768", "1e15", "wide", "", "12,5"};
    for (const char* value : hostile) {
        SCOPED_TRACE(value);
        settings.Save("Varnok", "Settings", "Cellsize", QString::fromLatin1(value));
        cSheet& s = Make();
        EXPECT_EQ(s.View().CellSize, 135);
        EXPECT_EQ(settings.Get("Varnok", "Settings", "Cellsize"), "135");
        s.SetCellSz();
        EXPECT_EQ(s.View().CellSize, 185);
    }
    // The narrowest and widest widths the tool sets are kept, and step on from there.
    settings.Save("Varnok", "Settings", "Cellsize", "300");
    cSheet& widest = Make();
    EXPECT_EQ(widest.View().CellSize, 300);
    // The widest width steps round to 50, and 50 loads unchanged.
    widest.SetCellSz();
    EXPECT_EQ(widest.View().CellSize, 50);
    settings.Save("Varnok", "Settings", "Cellsize", "50");
    EXPECT_EQ(Make().View().CellSize, 50);
}

TEST_F(SheetEditTest, HostileSwitchSettingsShowTheTitlesAndTotalsAndStoreIt) {
    // None of these is a stored "True" or "False"; each loads with titles and totals shown and is
    // rewritten as "True".
    for (const char* value : {"Yes", "1", "", "nan"}) {
        SCOPED_TRACE(value);
        settings.Save("Varnok", "Settings", "TitleShow", QString::fromLatin1(value));
        settings.Save("Varnok", "Settings", "TotalShow", QString::fromLatin1(value));
        cSheet& s = Make();
        EXPECT_TRUE(s.TitlesShown());
        EXPECT_TRUE(s.View().TotalsShown);
        EXPECT_EQ(settings.Get("Varnok", "Settings", "TitleShow"), "True");
        EXPECT_EQ(settings.Get("Varnok", "Settings", "TotalShow"), "True");
    }
}

TEST_F(SheetEditTest, TitleSwitchIsWrittenEachTime) {
    cSheet& s = Make();
    // Each call flips the switch and writes it to the settings at once.
    s.TitleOffs();
    EXPECT_EQ(settings.Get("Varnok", "Settings", "TitleShow"), "False");
    EXPECT_FALSE(s.TitlesShown());
    s.TitleOffs();
    EXPECT_EQ(settings.Get("Varnok", "Settings", "TitleShow"), "True");
}

}  // namespace
