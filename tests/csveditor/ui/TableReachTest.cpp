// Every column of the table and the one right of it is reached by Tab, the Right arrow and the
// horizontal bar, whether the table is narrower or wider than the view; the bars reach the
// rows and columns a click adds to the table as well. What is typed there is in the saved file.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"

#include <QScrollBar>
#include <functional>

namespace table_reach_test {

namespace {

// A file of `fields` columns: a title line and two rows.
QByteArray TableFile(int fields, int rows = 2) {
    QByteArray file;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < fields; ++c) {
            if (c > 0) file += ',';
            file += r == 0 ? "t" + QByteArray::number(c) : "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
        }
        file += "\r\n";
    }
    return file;
}

class TableReachTest : public SheetFixture {
protected:
    cSheet& Loaded(QSize size, int fields, int rows = 2) {
        cSheet& s = Make(size);
        EXPECT_TRUE(s.LoadFile(WriteFile(QStringLiteral("t.csv"), TableFile(fields, rows))));
        return s;
    }
    // The cell editor stands whole in the cell area: clear of the row titles, the row totals
    // and the column totals.
    bool EditorShown() const {
        const QRect e = sheet->EditGrid()->geometry();
        const GridView& v = sheet->View();
        return sheet->EditGrid()->isVisible() && e.left() >= v.CellWidth && e.top() >= v.RowHeight &&
               e.right() <= v.GridWidth && e.right() < v.CTotal().left() && e.bottom() <= v.GridHeight;
    }
    // A press where the view shows the cell, as the user aims at it.
    void PressCell(int col, int row) {
        Press(Slot(col - sheet->View().FirstCol, row - sheet->View().FirstRow));
    }
    // The saved file's fields, line by line.
    FileFields Saved() {
        dialog.answers = {QStringLiteral("out.csv")};
        EXPECT_TRUE(sheet->SaveFile());
        return FieldsOf(ReadFile(QDir(dir.path()).filePath(QStringLiteral("out.csv"))));
    }
};

struct View {
    const char* what;
    QSize size;
    int fields;
};

const View Views[] = {
    {"a table narrower than the view", QSize(1200, 400), 4},
    {"a table whose spare column falls under the row totals", QSize(800, 400), 4},
    {"a table wider than the view", QSize(800, 400), 30},
    {"a view of one column besides the row titles", QSize(500, 300), 12},
};

TEST_F(TableReachTest, TabAndRightStepThroughEveryColumnAndPastTheTable) {
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right}) {
        for (const View& view : Views) {
            SCOPED_TRACE(std::string(view.what) + (key == Qt::Key_Tab ? ", Tab" : ", Right"));
            cSheet& s = Loaded(view.size, view.fields);
            OpenCell(1, 1);
            // Up to two columns past the table, each in view as the key reaches it.
            for (int col = 2; col <= view.fields + 2; ++col) {
                Key(key);
                ASSERT_EQ(Model().CurCol(), col);
                ASSERT_TRUE(EditorShown()) << "column " << col;
                if (col == view.fields) QTest::keyClicks(Editor(), QStringLiteral("zz"));
            }
            const auto lines = Saved();
            EXPECT_EQ(FieldAt(lines, 1, view.fields), "zz");
            EXPECT_EQ(FieldAt(lines, 1, view.fields - 1), "r1c" + QByteArray::number(view.fields - 1));
            EXPECT_EQ(FieldAt(lines, 2, view.fields - 1), "r2c" + QByteArray::number(view.fields - 1));
            EXPECT_FALSE(s.HScrollTable()->value() > s.HScrollTable()->maximum());
        }
    }
}

// The bar at its end shows the column right of the table; a click there widens the table, and
// the bar then reaches the new spare column as well.
TEST_F(TableReachTest, TheHorizontalBarReachesTheColumnsTheTableGrowsBy) {
    for (const View& view : Views) {
        SCOPED_TRACE(view.what);
        cSheet& s = Loaded(view.size, view.fields);
        QScrollBar& bar = *s.HScrollTable();
        int col = view.fields;
        for (const char* typed : {"zz", "yy", "xx"}) {
            bar.setValue(bar.maximum());
            PressCell(col, 1);
            ASSERT_EQ(Model().CurCol(), col);
            ASSERT_TRUE(EditorShown()) << "column " << col;
            QTest::keyClicks(Editor(), QString::fromLatin1(typed));
            col += 2;  // the spare column right of the one clicked
        }
        const auto lines = Saved();
        EXPECT_EQ(FieldAt(lines, 1, view.fields), "zz");
        EXPECT_EQ(FieldAt(lines, 1, view.fields + 2), "yy");
        EXPECT_EQ(FieldAt(lines, 1, view.fields + 4), "xx");
    }
}

// The same below the table: a click on its last row adds one, which the bar then reaches.
TEST_F(TableReachTest, TheVerticalBarReachesTheRowsTheTableGrowsBy) {
    for (const QSize size : {QSize(800, 400), QSize(800, 250)}) {
        SCOPED_TRACE(size.height());
        cSheet& s = Loaded(size, 4, 40);
        QelVerticalScroll& bar = *s.VScrollTable();
        for (int row = 40; row <= 42; ++row) {
            bar.SetValue(bar.ValueMax());
            PressCell(2, row);
            ASSERT_EQ(Model().CurRow(), row);
            ASSERT_TRUE(EditorShown()) << "row " << row;
            QTest::keyClicks(Editor(), QStringLiteral("z") + QString::number(row));
        }
        const auto lines = Saved();
        EXPECT_EQ(FieldAt(lines, 40, 2), "r40c2z40");
        EXPECT_EQ(FieldAt(lines, 41, 2), "z41");
        EXPECT_EQ(FieldAt(lines, 42, 2), "z42");
    }
}

// A view scrolled down that grows to hold the whole table, or whose table shrinks to one page,
// shows the table from its top: it is not left scrolled past a bar with nowhere to go.
TEST_F(TableReachTest, AViewThatHoldsTheWholeTableShowsItFromTheTop) {
    struct Case {
        const char* what;
        std::function<void(cSheet&)> fit;
    };
    const Case cases[] = {
        {"the window made taller", [](cSheet& s) { s.resize(800, 1000); }},
        {"rows deleted", [this](cSheet& s) {
             while (Model().LastRow() > s.View().PageRows() - 1) {
                 OpenCell(1, s.View().FirstRow + 1);
                 s.DelRow();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cSheet& s = Loaded(QSize(800, 400), 4, 30);
        s.VScrollTable()->SetValue(s.VScrollTable()->ValueMax());
        ASSERT_GT(s.View().FirstRow, 0);
        c.fit(s);
        ASSERT_LE(Model().LastRow(), s.View().PageRows() - 1);
        EXPECT_EQ(s.View().FirstRow, 0);
        EXPECT_LE(s.VScrollTable()->Value(), s.VScrollTable()->ValueMax());
        PressCell(2, 1);
        EXPECT_TRUE(EditorShown());
    }
}

}  // namespace

}  // namespace table_reach_test
