// Rows at the foot of the view: the vertical bar's track pages through the table without
// passing a row by however few rows the view shows, and Enter, Down or a click that goes to a
// row the foot of the cell area cuts brings it whole into view before its editor opens there.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "tests/support/TrackClicks.h"

#include <QApplication>
#include <QScrollBar>
#include <set>

namespace row_edge_test {

namespace {
constexpr int TableRows = 40;

// A title line and TableRows rows; the third column is left empty for typing.
QByteArray NumberedRows() {
    QByteArray file = "name,number,note\r\n";
    for (int r = 1; r <= TableRows; ++r) file += "row" + QByteArray::number(r) + "," + QByteArray::number(r) + ",\r\n";
    return file;
}

struct Look {
    const char* what;
    int height;
    bool titles;
    bool totals;
};

// Where the view stands when a case begins.
struct Start {
    const char* what;
    int fromEnd;  // how far the bar stands from its end; -1: at its top
};

const Look Looks[] = {
    {"a low view", 200, true, true},
    {"a low view without titles", 200, false, true},
    {"a low view without totals", 200, true, false},
    {"a view of odd height", 233, true, true},
};

class RowEdgeTest : public SheetFixture {
protected:
    cSheet& Loaded(const Look& look) {
        cSheet& s = Make(QSize(800, look.height));
        EXPECT_TRUE(s.LoadFile(WriteFile(QStringLiteral("t.csv"), NumberedRows())));
        // The strips start as the settings last left them, which an earlier case may have set.
        if (s.TitlesShown() != look.titles) s.TitleOffs();
        if (s.View().TotalsShown != look.totals) s.TotalOff();
        // A new layout of a long table shows its end; the cases start from its top.
        s.VScrollTable()->SetValue(0);
        EXPECT_EQ(s.TitlesShown(), look.titles);
        EXPECT_EQ(s.View().TotalsShown, look.totals);
        EXPECT_EQ(Model().LastRow(), TableRows);
        return s;
    }
    // A view that shows a third of the table whole, however tall the fonts make a row: a low
    // view made taller by the rows it lacks.
    Look TallLook() {
        const Look& low = Looks[0];
        Loaded(low);
        const int lacking = TableRows / 3 - static_cast<int>(TableRowsWhole().size());
        return {"a tall view", low.height + std::max(lacking, 0) * sheet->View().RowHeight, low.titles, low.totals};
    }
    void StandAt(const Start& start) {
        QelVerticalScroll& bar = *sheet->VScrollTable();
        bar.SetValue(start.fromEnd < 0 ? 0 : bar.ValueMax() - start.fromEnd);
    }
    // The cell area the user sees: below the column titles, above the column totals or, without
    // them, the horizontal bar.
    int AreaTop() const { return sheet->TitlesShown() ? sheet->View().RowHeight : 0; }
    int AreaBottom() const {
        const GridView& v = sheet->View();
        return v.TotalsShown ? v.BTotal().top() : sheet->HScrollTable()->geometry().top();
    }
    bool RowWhole(int row) const {
        const GridView& v = sheet->View();
        const int top = (row - v.FirstRow) * v.RowHeight;
        return top >= AreaTop() && top + v.RowHeight <= AreaBottom();
    }
    std::set<int> TableRowsWhole() const {
        std::set<int> rows;
        for (int row = 1; row <= TableRows; ++row)
            if (RowWhole(row)) rows.insert(row);
        return rows;
    }
    int LastRowWhole() const { return *TableRowsWhole().rbegin(); }
    bool EditorWhole() const {
        const QRect e = sheet->EditGrid()->geometry();
        return sheet->EditGrid()->isVisible() && e.top() >= AreaTop() && e.bottom() <= AreaBottom();
    }
    // Ctrl+S from the cell editor, and the saved file's fields.
    FileFields SavedByKey() {
        dialog.answers = {QStringLiteral("out.csv")};
        QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return FieldsOf(ReadFile(QDir(dir.path()).filePath(QStringLiteral("out.csv"))));
    }
    // The rows whose note holds `typed`.
    static QList<int> RowsHolding(const FileFields& lines, const QByteArray& typed) {
        QList<int> rows;
        for (int line = 0; line < lines.size(); ++line)
            if (FieldAt(lines, line, 2) == typed) rows << line;
        return rows;
    }
};

TEST_F(RowEdgeTest, ClicksBelowTheThumbShowEveryRowOnTheWayToTheEnd) {
    std::vector<Look> looks(std::begin(Looks), std::end(Looks));
    looks.push_back(TallLook());
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        cSheet& s = Loaded(look);
        QelVerticalScroll& bar = *s.VScrollTable();
        ASSERT_EQ(bar.Value(), 0);
        std::set<int> seen = TableRowsWhole();
        const auto see = [&] {
            const std::set<int> shown = TableRowsWhole();
            seen.insert(shown.begin(), shown.end());
        };
        ASSERT_GT(PageToTheEndByTrack(bar, 4 * TableRows, see), 1);
        ASSERT_EQ(bar.Value(), bar.ValueMax());
        std::set<int> every;
        for (int row = 1; row <= TableRows; ++row) every.insert(row);
        EXPECT_EQ(seen, every);
    }
}

TEST_F(RowEdgeTest, EnterAndDownFromTheLastRowShownBringTheNextRowWhole) {
    const Start starts[] = {{"the view at the top", -1}, {"the view one row short of the table's end", 1}};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down})
        for (const Start& start : starts)
            for (const Look& look : Looks) {
                SCOPED_TRACE(std::string(key == Qt::Key_Return ? "Enter, " : "Down, ") + start.what + ", " + look.what);
                Loaded(look);
                StandAt(start);
                const int from = LastRowWhole();
                ASSERT_LT(from, TableRows);
                OpenCell(2, from);
                ASSERT_EQ(Model().CurRow(), from);
                ASSERT_TRUE(EditorWhole());

                Key(key);
                ASSERT_EQ(Model().CurRow(), from + 1);
                EXPECT_TRUE(RowWhole(from + 1));
                EXPECT_TRUE(EditorWhole());
                QTest::keyClicks(Editor(), QStringLiteral("zz"));
                EXPECT_TRUE(EditorWhole());
                EXPECT_EQ(RowsHolding(SavedByKey(), "zz"), QList<int>{from + 1});
            }
}

// Past the table's last row the bar has no further to go: the view moves on by itself, and the
// row typed into joins the table.
TEST_F(RowEdgeTest, EnterOnTheLastRowWithTheBarAtItsEndOpensTheRowBelowWhole) {
    for (const Look& look : Looks) {
        SCOPED_TRACE(look.what);
        cSheet& s = Loaded(look);
        s.VScrollTable()->SetValue(s.VScrollTable()->ValueMax());
        ASSERT_EQ(LastRowWhole(), TableRows);
        OpenCell(2, TableRows);
        Key(Qt::Key_Return);
        ASSERT_EQ(Model().CurRow(), TableRows + 1);
        EXPECT_TRUE(RowWhole(TableRows + 1));
        EXPECT_TRUE(EditorWhole());
        QTest::keyClicks(Editor(), QStringLiteral("zz"));
        EXPECT_EQ(RowsHolding(SavedByKey(), "zz"), QList<int>{TableRows + 1});
    }
}

// A click on the row the foot of the cell area cuts is taken as a spreadsheet takes it: the
// view scrolls it whole into view, and the editor opens on it there.
TEST_F(RowEdgeTest, AClickOnARowTheFootCutsScrollsItWholeIntoView) {
    // At its end the bar shows the table's last row whole, and the row cut below it is past
    // the table.
    const Start starts[] = {{"the view at the top", -1}, {"the view one row short of the table's end", 1},
                            {"the view at the table's end", 0}};
    for (const Look& look : Looks) {
        for (const Start& start : starts) {
            SCOPED_TRACE(std::string(look.what) + ", " + start.what);
            cSheet& s = Loaded(look);
            // A height whose cut row shows enough of itself to be clicked.
            const GridView& v = s.View();
            const auto cutShown = [&] {
                const int row = LastRowWhole() + 1;
                return AreaBottom() - (row - v.FirstRow) * v.RowHeight;
            };
            for (int grow = 0; grow < v.RowHeight && cutShown() < v.RowHeight / 2; ++grow) s.resize(800, s.height() + 1);
            ASSERT_GE(cutShown(), v.RowHeight / 2);
            StandAt(start);
            const int cut = LastRowWhole() + 1;
            ASSERT_FALSE(RowWhole(cut));
            Press(QPoint(v.CellWidth * 5 / 2, (cut - v.FirstRow) * v.RowHeight + 3));

            ASSERT_EQ(Model().CurRow(), cut);
            EXPECT_TRUE(RowWhole(cut));
            EXPECT_TRUE(EditorWhole());
            QTest::keyClicks(Editor(), QStringLiteral("zz"));
            EXPECT_EQ(RowsHolding(SavedByKey(), "zz"), QList<int>{cut});
        }
    }
}

}  // namespace

}  // namespace row_edge_test
