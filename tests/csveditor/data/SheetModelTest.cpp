/*
 * Checks SheetModel through its public calls: the titles and bounds of a new grid, how opening or
 * typing into a cell widens the table, the typing rule that chooses Number, Date or Text,
 * inserting and deleting rows and columns, and that typed texts survive row moves. Each test
 * builds its own model. Some tests pass a LocaleInfo to set month-first or day-first reading.
 * Results are read back through TextForm, Kind, LastCol and LastRow, and saves are checked line by
 * line through SheetSaveBytes.
 */
#include "SheetTestSupport.h"

#include "csveditor/data/LocaleDate.h"
#include "tests/csveditor/SheetSaveBytes.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace sheet_model_test {

namespace {

// Day count from 1899-12-30, the scale DateAt is compared on: Serial(1899, 12, 31) is 1 and
// Serial(1900, 1, 1) is 2.
double Serial(int y, int m, int d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

// Row r's text forms in columns 0..count-1, joined by "|".
QString RowText(const SheetModel& model, int row, int count) {
    QStringList parts;
    // Column 0 holds the row titles. Columns past LastCol still give a text form, which is empty
    // in a new grid, so a count of 7 ends with an empty field.
    for (int k = 0; k < count; ++k) parts << model.TextForm(k, row);
    return parts.join(u'|');
}

TEST(SheetModel, NewGridHasItsTitles) {
    SheetModel model;
    // LastCol is 5 even though column 5 holds a title: that is the spare column, and a save does
    // not write it until an edit widens the table past it.
    EXPECT_EQ(model.LastCol(), 5);
    EXPECT_EQ(model.LastRow(), 5);
    EXPECT_EQ(model.RowCapacity(), 1000);
    EXPECT_EQ(RowText(model, 0, 7), "|Column 1 Title|Column 2 Title|Column 3 Title|Column 4 Title|Column 5 Title|");
    EXPECT_EQ(model.TextForm(0, 5), "Row 5 Title");
    EXPECT_EQ(model.Kind(7, 7), CellKind::Text);  // creation writes empty texts
    EXPECT_EQ(model.CurCol(), 0);
    EXPECT_EQ(model.CurRow(), 0);
}

// The expected bounds put LastCol two columns and LastRow one row past the opened cell: (4,5)
// gives 6 and 6, and (30,2) gives 32. Opening a cell inside the table never shrinks it.
TEST(SheetModel, OpeningACellGrowsTheTableAroundIt) {
    SheetModel model;
    ASSERT_TRUE(model.OpenCell(4, 5));
    EXPECT_EQ(model.LastCol(), 6);
    EXPECT_EQ(model.LastRow(), 6);
    ASSERT_TRUE(model.OpenCell(1, 1));
    EXPECT_EQ(model.LastCol(), 6);
    EXPECT_EQ(model.LastRow(), 6);
    ASSERT_TRUE(model.OpenCell(30, 2));  // past the allocated columns
    EXPECT_EQ(model.LastCol(), 32);
    EXPECT_GE(model.AllocatedColumns(), 33);
    // Columns added by growth start Unset, unlike the empty texts written at creation.
    EXPECT_EQ(model.Kind(31, 1), CellKind::Unset);
    EXPECT_EQ(model.TextForm(1, 0), "Column 1 Title");
}

// RowCapacity is 1000. Row 1001 is refused and leaves the bounds as they were. Row 1000 is
// accepted, but LastRow stops at 1000 instead of going one past, and InsertRow is then refused.
TEST(SheetModel, NeverGrowsPastTheAllocatedRows) {
    SheetModel model;
    EXPECT_FALSE(model.OpenCell(1, 1001));
    EXPECT_EQ(model.LastRow(), 5);
    ASSERT_TRUE(model.OpenCell(1, 1000));
    EXPECT_EQ(model.LastRow(), 1000);
    EXPECT_FALSE(model.InsertRow());
    EXPECT_EQ(model.LastRow(), 1000);
}

struct TypingCase {
    const char* typed;
    CellKind kind;
    const char* shown;  // text form afterwards
};

// Every case types into the same cell (1,1), so each one also checks that a new typing replaces
// the previous kind. Numbers show at most four decimals (-3.14159 becomes -3.1416).
// 922337203685477 is the largest whole figure kept as a Number.
TEST(SheetModel, TypingRule) {
    const TypingCase cases[] = {
        {"12", CellKind::Number, "12"},
        {"12.", CellKind::Number, "12"},
        {"007", CellKind::Number, "7"},
        {"-3.14159", CellKind::Number, "-3.1416"},
        {"1,234.5", CellKind::Number, "1234.5"},
        {"(5)", CellKind::Number, "-5"},
        {"2.5E2", CellKind::Number, "250"},
        {"922337203685477", CellKind::Number, "922337203685477"},
        {"922337203685478", CellKind::Text, "922337203685478"},  // no Currency holds it
        {"-922337203685478", CellKind::Text, "-922337203685478"},
        {"3/4", CellKind::Text, "3/4"},
        {"3/4/24", CellKind::Date, "3/4/2024"},
        {"1/15/2024", CellKind::Date, "1/15/2024"},
        {"2024-01-15", CellKind::Date, "1/15/2024"},
        {"1/15/2024 6:30 PM", CellKind::Date, "1/15/2024 18:30:00"},
        {"10:30:15", CellKind::Date, "10:30:15"},
        {"13/15/2024", CellKind::Text, "13/15/2024"},
        {"abc", CellKind::Text, "abc"},
        {"", CellKind::Text, ""},
        {"1.2.3.4", CellKind::Text, "1.2.3.4"},
    };
    // Month-first reading: "3/4/24" is March 4 with its two-digit year shown as 2024, "13/15/2024"
    // has no month 13 and stays text, and a bare time is still a Date.
    SheetModel model(LocaleInfo::MonthFirst());
    for (const TypingCase& c : cases) {
        model.TypeInto(1, 1, QString::fromUtf8(c.typed));
        EXPECT_EQ(model.Kind(1, 1), c.kind) << c.typed;
        EXPECT_EQ(model.TextForm(1, 1), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(SheetModel, TypingFollowsTheLocale) {
    // Day-first locale groups with "." and uses "," as its decimal mark: the group mark is dropped
    // from the text form and the decimal comma is kept.
    SheetModel model(LocaleInfo::DayFirst());
    model.TypeInto(1, 1, "1.234,5");
    EXPECT_EQ(model.TextForm(1, 1), "1234,5");
    model.TypeInto(1, 1, "15/01/2024");
    EXPECT_EQ(model.DateAt(1, 1), Serial(2024, 1, 15));
    EXPECT_EQ(model.TextForm(1, 1), "15/01/2024");
}

TEST(SheetModel, KeystrokesLeaveTheTypedValue) {
    SheetModel model(LocaleInfo::MonthFirst());
    // Each prefix is typed in turn, as keystrokes would arrive. The trailing "." of the last one
    // still leaves the number 12.
    for (const char* typed : {"1", "12", "12."}) model.TypeInto(2, 2, typed);
    EXPECT_EQ(model.NumberAt(2, 2), Currency::FromWhole(12));
}

// EditorText is empty for a zero number, a zero date and an unset cell, while TextForm of the zero
// number still shows "0".
TEST(SheetModel, EditorStartsEmptyOnZeroAndUnsetCells) {
    SheetModel model;
    model.SetNumber(1, 1, Currency());
    model.SetDate(2, 1, 0.0);
    model.SetUnset(3, 1);
    model.SetNumber(4, 1, Currency::FromWhole(3));
    EXPECT_EQ(model.EditorText(1, 1), "");
    EXPECT_EQ(model.TextForm(1, 1), "0");
    EXPECT_EQ(model.EditorText(2, 1), "");
    EXPECT_EQ(model.EditorText(3, 1), "");
    EXPECT_EQ(model.EditorText(4, 1), "3");
}

// TypeRowTitle reads dates but not numbers. Any text set into row 0 stays text.
TEST(SheetModel, RowTitlesBecomeDatesNeverNumbers) {
    SheetModel model(LocaleInfo::MonthFirst());
    model.TypeRowTitle(2, "1/15/2024");
    EXPECT_EQ(model.Kind(0, 2), CellKind::Date);
    model.TypeRowTitle(3, "125");
    EXPECT_EQ(model.Kind(0, 3), CellKind::Text);
    model.SetText(2, 0, "1/15/2024");  // column titles are always text
    EXPECT_EQ(model.Kind(2, 0), CellKind::Text);
}

TEST(SheetModel, InsertRowPutsAnEmptyRowBelowTheCurrentOne) {
    SheetModel model;
    // Column 1, row 0.
    model.SetCurrentCell(1, 0);  // the title row: the new row goes in at row 2
    // The new row goes in one below the current row and becomes the current row. Row titles from
    // the old row 2 on shift down one, so "Row 5 Title" ends at row 6.
    ASSERT_TRUE(model.InsertRow());
    EXPECT_EQ(model.LastRow(), 6);
    EXPECT_EQ(model.CurRow(), 2);
    EXPECT_EQ(model.TextForm(0, 1), "Row 1 Title");
    EXPECT_EQ(RowText(model, 2, 6), "|||||");
    EXPECT_EQ(model.TextForm(0, 3), "Row 2 Title");
    EXPECT_EQ(model.TextForm(0, 6), "Row 5 Title");
}

TEST(SheetModel, DelRowMovesTheRowsBelowUp) {
    SheetModel model;
    // Row 3 is given text so the test can follow it when it moves up.
    model.TypeInto(1, 3, "typed");
    model.SetCurrentCell(1, 2);
    // Deletes current row 2. Row 3's title and text move up to 2, and row 5 is left empty. The
    // argument 3 is smaller than the rows left, so only the deletion shows.
    ASSERT_TRUE(model.DelRow(3));
    EXPECT_EQ(model.LastRow(), 4);
    EXPECT_EQ(model.TextForm(0, 2), "Row 3 Title");
    EXPECT_EQ(model.TextForm(1, 2), "typed");
    EXPECT_EQ(model.TextForm(0, 5), "");

    model.SetCurrentCell(1, 0);
    EXPECT_FALSE(model.DelRow(3));  // the title row stays
    EXPECT_EQ(model.LastRow(), 4);
}

// The results fit LastRow becoming the larger of one fewer row and the argument minus one: from 5
// with 20 it becomes 19, then from 19 with 0 it becomes 18.
TEST(SheetModel, DelRowKeepsOnePageOfRows) {
    SheetModel model;
    model.SetCurrentCell(1, 1);
    ASSERT_TRUE(model.DelRow(20));
    EXPECT_EQ(model.LastRow(), 19);
    ASSERT_TRUE(model.DelRow(0));  // no page measured yet: only the deletion
    EXPECT_EQ(model.LastRow(), 18);
}

TEST(SheetModel, InsertColAndDelColShiftTheColumns) {
    SheetModel model;
    model.SetCurrentCell(0, 3);  // the row titles: the new column goes in at column 1
    // The current column is 0, so the empty column goes in at 1 and becomes current. The column
    // titles shift right and the row titles stay in column 0.
    model.InsertCol();
    EXPECT_EQ(model.LastCol(), 6);
    EXPECT_EQ(model.CurCol(), 1);
    EXPECT_EQ(RowText(model, 0, 4), "||Column 1 Title|Column 2 Title");
    EXPECT_EQ(model.TextForm(0, 1), "Row 1 Title");

    model.SetCurrentCell(2, 0);
    // Column 2 now holds "Column 1 Title". Deleting it brings LastCol back to 5.
    ASSERT_TRUE(model.DelCol());
    EXPECT_EQ(model.LastCol(), 5);
    EXPECT_EQ(RowText(model, 0, 7), "||Column 2 Title|Column 3 Title|Column 4 Title|Column 5 Title|");

    model.SetCurrentCell(0, 0);
    EXPECT_FALSE(model.DelCol());  // the row-title column stays
}

// Whatever is typed lands inside the table, so a save writes it.
TEST(SheetModel, AnEditPastTheTableWidensItToTheEditAndCounts) {
    struct Case {
        const char* what;
        std::function<void(SheetModel&)> edit;
        int lastCol, lastRow;
        const char* written;  // a line the save then writes
    };
    // Each edit is made on a fresh grid whose LastCol is 5. A row title at row 8 sets LastRow to
    // exactly 8, and a written line has fields only up to LastCol-1 ("zz,,,," has five).
    // ReplaceInText at offset 14 appends "!" to the 14-character "Column 5 Title", which widens
    // the table so that title is saved.
    const Case cases[] = {
        {"a cell past the table", [](SheetModel& m) { m.TypeInto(8, 2, "x"); }, 9, 5, "Row 2 Title,,,,,,,,x"},
        {"a column title past the table", [](SheetModel& m) { m.SetText(7, 0, "T"); }, 8, 5,
         ",Column 1 Title,Column 2 Title,Column 3 Title,Column 4 Title,Column 5 Title,,T"},
        {"a row title below the table", [](SheetModel& m) { m.TypeRowTitle(8, "zz"); }, 5, 8, "zz,,,,"},
        {"a cell in the spare column", [](SheetModel& m) { m.TypeInto(5, 1, "7"); }, 6, 5, "Row 1 Title,,,,,7"},
        {"the spare column's title, in place", [](SheetModel& m) { ASSERT_TRUE(m.ReplaceInText(5, 0, 14, u"", u"!")); },
         6, 5, ",Column 1 Title,Column 2 Title,Column 3 Title,Column 4 Title,Column 5 Title!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetModel model;
        // Taken before the edit, so the test can show that every case counts as a change.
        const uint64_t revision = model.Revision();
        c.edit(model);
        EXPECT_EQ(model.LastCol(), c.lastCol);
        EXPECT_EQ(model.LastRow(), c.lastRow);
        EXPECT_NE(model.Revision(), revision);
        // Lines are split on '\n', so each saved line keeps its trailing '\r'.
        EXPECT_TRUE(SheetSaveBytes(model).split('\n').contains(QByteArray(c.written) + '\r')) << SheetSaveBytes(model).toStdString();
    }
}

// Delete Column on the spare column or past it takes an empty column away, never one that
// holds a cell: the table narrows only over an empty one.
TEST(SheetModel, DelColPastTheDataKeepsEveryColumnThatHoldsACell) {
    // Data columns 0 to 3, so LastCol loads as 4, the spare column.
    const QByteArray file = "Name,A,B,C\r\nx,1,2,3\r\ny,4,5,6\r\n";
    struct Case {
        const char* what;
        int clickedCol;  // a click on column 3 first widens the table to 5; 0: none
        int deleted;
        int lastCol;
    };
    const Case cases[] = {
        {"the spare column", 0, 4, 4},
        {"a column past the table", 0, 6, 4},
        {"the spare column of a widened table", 3, 5, 4},
        {"a column past a widened table", 3, 7, 4},
        {"the empty column left of the spare one", 3, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetModel model = Loaded(file);
        if (c.clickedCol > 0) ASSERT_TRUE(model.OpenCell(c.clickedCol, 1));
        model.SetCurrentCell(c.deleted, 0);
        ASSERT_TRUE(model.DelCol());
        EXPECT_EQ(model.LastCol(), c.lastCol);
        EXPECT_EQ(model.CurCol(), c.deleted);
        // Unchanged save bytes show that no column holding a cell was taken.
        EXPECT_EQ(SheetSaveBytes(model), file);
    }
    // The new table's title over its spare column goes with that column; the titles left of it stay.
    SheetModel model;
    // Deletes the spare column of a new grid: its "Column 5 Title" goes, and LastCol stays 5.
    model.SetCurrentCell(5, 0);
    ASSERT_TRUE(model.DelCol());
    EXPECT_EQ(model.LastCol(), 5);
    EXPECT_EQ(RowText(model, 0, 7), "|Column 1 Title|Column 2 Title|Column 3 Title|Column 4 Title||");
}

TEST(SheetModel, TypedTextsSurviveMovesAndReuse) {
    SheetModel model;
    // Texts t1 to t5 in rows 1 to 5 of column 1.
    for (int r = 1; r <= 5; ++r) model.TypeInto(1, r, QStringLiteral("t%1").arg(r));
    model.SetCurrentCell(1, 2);
    // Argument 0 means only the current row 2 is deleted, and t3 moves up to row 2.
    ASSERT_TRUE(model.DelRow(0));
    model.TypeInto(2, 1, "new");  // may reuse the deleted text's place
    // The current row is still 2, so the empty row goes in at 3 and pushes t4 and t5 back to rows
    // 4 and 5.
    ASSERT_TRUE(model.InsertRow());
    EXPECT_EQ(model.TextForm(1, 1), "t1");
    EXPECT_EQ(model.TextForm(2, 1), "new");
    EXPECT_EQ(model.TextForm(1, 2), "t3");
    EXPECT_EQ(model.TextForm(1, 3), "");
    EXPECT_EQ(model.TextForm(1, 4), "t4");
    EXPECT_EQ(model.TextForm(1, 5), "t5");
}

}  // namespace

}  // namespace sheet_model_test
