// What the grid shows at the table's edges is what a save writes: edits past the table and
// Delete Column on its empty columns, driven by clicks and keys as the user drives them, with
// the saved file checked and the close that follows asking nothing, as nothing is unsaved.
#include "SheetFixture.h"

#include "tests/csveditor/SheetSaveBytes.h"

#include <functional>

namespace {

class TableEdgeSaveTest : public SheetFixture {
protected:
    // Presses on the title strips, the view at its first column and row.
    void ColumnTitle(int col) { Press(QPoint(sheet->View().CellWidth * col + 10, 5)); }
    void RowTitle(int row) { Press(QPoint(sheet->View().CellWidth / 2, sheet->View().RowHeight * row + 5)); }
    bool CaptionMarked() const { return sheet->windowTitle().startsWith(QStringLiteral("Varnok V1.0 : *")); }
};

const QByteArray Table = "Name,A,B,C\r\nx,1,2,3\r\ny,4,5,6\r\n";

struct EdgeCase {
    const char* name;
    std::function<void(cSheet&)> steps;
    QByteArray saved;
    bool marked = true;  // the caption shows a change before the save
};

}  // namespace

TEST_F(TableEdgeSaveTest, TheFileHoldsWhatTheGridShowsAfterEditsAtTheEdges) {
    const EdgeCase cases[] = {
        {"Delete Column on the empty column right of the data",
         [this](cSheet& s) {
             ColumnTitle(4);
             s.DelCol();
         },
         Table, false},
        {"Delete Column on a column past the table",
         [this](cSheet& s) {
             ColumnTitle(6);
             s.DelCol();
         },
         Table, false},
        {"a row title typed three rows below the table",
         [this](cSheet& s) {
             RowTitle(5);
             QTest::keyClicks(s.RowTextEdit(), QStringLiteral("zz"));
         },
         Table + ",,,\r\n,,,\r\nzz,,,\r\n"},
        {"a column title typed past the table",
         [this](cSheet& s) {
             ColumnTitle(6);
             QTest::keyClicks(s.ColTextEdit(), QStringLiteral("T"));
         },
         "Name,A,B,C,,,T\r\nx,1,2,3\r\ny,4,5,6\r\n"},
        {"a cell typed right of the data, then both spare columns deleted",
         [this](cSheet& s) {
             OpenCell(4, 1);
             QTest::keyClicks(Editor(), QStringLiteral("zz"));
             ColumnTitle(6);
             s.DelCol();
             ColumnTitle(5);
             s.DelCol();
         },
         "Name,A,B,C\r\nx,1,2,3,zz\r\ny,4,5,6\r\n"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        cSheet& s = Make(QSize(1200, 400));
        ASSERT_LT(s.View().CellWidth * 7, s.View().GridWidth);  // column 6's title slot is in view
        const QString path = WriteFile(QStringLiteral("t.csv"), Table);
        ASSERT_TRUE(s.LoadFile(path));
        c.steps(s);
        EXPECT_EQ(CaptionMarked(), c.marked);
        // The grid still shows every cell of the file.
        EXPECT_EQ(Model().TextForm(3, 2), "6");
        dialog.answers = {QStringLiteral("t.csv")};
        ASSERT_TRUE(s.SaveFile());
        EXPECT_EQ(ReadFile(path).toStdString(), c.saved.toStdString());
        EXPECT_FALSE(CaptionMarked());
        // A click on a cell of the data changes nothing a save writes: leaving asks nothing.
        OpenCell(3, 1);
        EXPECT_EQ(SheetSaveBytes(Model()).toStdString(), c.saved.toStdString());
        EXPECT_TRUE(s.MayLeave());
        EXPECT_TRUE(prompt.Messages().isEmpty());
    }
}
