// An open editor must stand on the cell or title it types into: whatever moves the current
// cell away from under it either moves it along or closes it, so that nothing typed lands
// where the user did not put it.
#include "SheetFixture.h"

namespace {

class SheetEditorPlaceTest : public SheetFixture {
protected:
    // A table long enough to scroll: titles, then rows "r1".."rN" in column 1.
    void LoadLongTable(int rows) {
        QByteArray bytes = "Corner,C1,C2,C3\r\n";
        for (int r = 1; r <= rows; ++r) bytes += "T" + QByteArray::number(r) + ",r" + QByteArray::number(r) + ",,\r\n";
        ASSERT_TRUE(sheet->LoadFile(WriteFile(QStringLiteral("long.csv"), bytes)));
    }

    // Each visible editor sits on the slot of what it edits and shows that text.
    void ExpectEditorsOnTheirCells() {
        const GridView& v = sheet->View();
        const SheetModel& m = Model();
        QLineEdit* grid = sheet->EditGrid();
        if (grid->isVisible()) {
            EXPECT_EQ((grid->x() - 1) / v.CellWidth + v.FirstCol, m.CurCol()) << "cell editor's column";
            EXPECT_EQ((grid->y() - 1) / v.RowHeight + v.FirstRow, m.CurRow()) << "cell editor's row";
            EXPECT_EQ(sheet->EditorText(grid), m.OwnText(m.CurCol(), m.CurRow()));
        }
        QLineEdit* row = sheet->RowTextEdit();
        // With the strips hidden, the first slots show the view's first row and column.
        if (row->isVisible()) {
            EXPECT_EQ((row->y() - 1) / v.RowHeight + v.FirstRow, m.CurRow()) << "row title editor's row";
            if (!v.TitlesShown) {
                EXPECT_EQ(v.FirstCol, 0) << "row title editor over a cell";
            }
            EXPECT_EQ(sheet->EditorText(row), m.OwnText(0, m.CurRow()));
        }
        QLineEdit* col = sheet->ColTextEdit();
        if (col->isVisible()) {
            EXPECT_EQ((col->x() - 1) / v.CellWidth + v.FirstCol, m.CurCol()) << "column title editor's column";
            if (!v.TitlesShown) {
                EXPECT_EQ(v.FirstRow, 0) << "column title editor over a cell";
            }
            EXPECT_EQ(sheet->EditorText(col), m.OwnText(m.CurCol(), 0));
        }
    }
    // What the user can still type into: an editor left visible.
    void TypeIntoVisible(QLineEdit* editor, const QString& text) {
        if (editor->isVisible()) QTest::keyClicks(editor, text);
    }
};

struct PageKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool longTable;  // scrolled to the end first, then a cell below the view's top is opened
};

TEST_F(SheetEditorPlaceTest, PageKeysInTheCellEditorKeepTypingOnTheCellShown) {
    const PageKeyCase cases[] = {
        {"End", Qt::Key_End, Qt::NoModifier, false},
        {"Home", Qt::Key_Home, Qt::NoModifier, false},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier, false},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier, false},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, false},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, false},
        {"End again, long", Qt::Key_End, Qt::NoModifier, true},
        {"PageDown, long", Qt::Key_PageDown, Qt::NoModifier, true},
    };
    for (const PageKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        int openRow = 1;
        if (c.longTable) {
            LoadLongTable(80);
            OpenCell(2, 3);
            Key(Qt::Key_End);  // the view moves to the end
            openRow = sheet->View().FirstRow + 3;
        }
        const QString title = Model().TextForm(2, 0);
        // With the view scrolled, the row of its first slot lies under the column title strip.
        const QString underStrip = Model().TextForm(2, sheet->View().FirstRow);
        OpenCell(2, openRow);
        ASSERT_EQ(Model().CurRow(), openRow);
        QTest::keyClicks(Editor(), QStringLiteral("abc"));
        Key(c.key, c.modifiers);
        // The cell left keeps what the editor showed.
        EXPECT_EQ(Model().TextForm(2, openRow), "abc");
        ExpectEditorsOnTheirCells();
        TypeIntoVisible(Editor(), QStringLiteral("zz"));
        EXPECT_EQ(Model().TextForm(2, 0), title) << "the column title took keys meant for a cell";
        if (c.longTable) {
            EXPECT_EQ(Model().TextForm(2, sheet->View().FirstRow), underStrip);
        }
        sheet.reset();
    }
}

TEST_F(SheetEditorPlaceTest, PageKeysInTheRowTitleEditorKeepTypingOnTheTitleShown) {
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageUp}) {
        SCOPED_TRACE(key);
        cSheet& s = Make();
        const GridView& v = s.View();
        Press(QPoint(v.CellWidth / 2, v.RowHeight * 2 + 5));
        ASSERT_TRUE(s.RowTextEdit()->isVisible());
        ASSERT_EQ(Model().CurRow(), 2);
        QTest::keyClicks(s.RowTextEdit(), QStringLiteral("x"));
        QTest::keyClick(s.RowTextEdit(), key);
        EXPECT_EQ(Model().TextForm(0, 2), "Row 2 Titlex");
        ExpectEditorsOnTheirCells();
        TypeIntoVisible(s.RowTextEdit(), QStringLiteral("zz"));
        EXPECT_EQ(Model().TextForm(0, 0), "") << "the corner title took keys meant for row 2";
        sheet.reset();
    }
}

TEST_F(SheetEditorPlaceTest, TableButtonsLeaveNoTitleEditorOverAnotherTitle) {
    struct Case {
        const char* name;
        void (cSheet::*button)();
        bool rowTitle;  // the row title editor is open, else the column title editor
        bool scrolled;  // the view shows neither the title row nor the title column
    };
    const Case cases[] = {
        {"InsertCol", &cSheet::InsertCol, false, false}, {"SetCellSz", &cSheet::SetCellSz, false, false},
        {"FontZ", &cSheet::FontZ_Click, true, false},    {"SetCellSz", &cSheet::SetCellSz, true, false},
        {"TitleOffs", &cSheet::TitleOffs, false, true},  {"TitleOffs", &cSheet::TitleOffs, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wide enough that a new column needs no scrolling, which would close the editors anyway.
        cSheet& s = Make(QSize(1800, 400));
        const GridView& v = s.View();
        if (!s.TitlesShown()) s.TitleOffs();  // the last case's switch was kept in the settings
        if (c.scrolled) s.XYScroll(2, 3);
        QLineEdit* editor = c.rowTitle ? s.RowTextEdit() : s.ColTextEdit();
        Press(c.rowTitle ? QPoint(v.CellWidth / 2, v.RowHeight * 3 + 5) : QPoint(v.CellWidth * 2 + 10, 5));
        ASSERT_TRUE(editor->isVisible());
        (s.*c.button)();
        ExpectEditorsOnTheirCells();
        sheet.reset();
    }
}

}  // namespace
