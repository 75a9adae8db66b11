// Typing lands in the cell the user moved to, however the view was scrolled on the way: the
// keys that scroll it (Down, Up, Enter, the page keys), the keys that move across (Tab, Right,
// Left), the wheel and the bar's arrows all move one view, whose first row and column the bars
// show. Every case ends in a save by Ctrl+S, and the saved file is read back.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <map>
#include <tuple>

#include "tests/csveditor/ui/PlacedCells.h"

namespace scrolled_view_typing_test {

namespace {
constexpr int TableRows = 300;
constexpr int TableCols = 41;

QByteArray PlacedCells() { return ::PlacedCells(TableRows, TableCols); }

struct Cell {
    int col = 0;
    int row = 0;
    bool operator<(const Cell& other) const { return std::tie(col, row) < std::tie(other.col, other.row); }
};

class ScrolledViewTypingTest : public SheetFixture {
public:
    // Public, for the cases' steps.
    using SheetFixture::OpenCell;
    std::map<Cell, QByteArray> typed;  // what each cell was given, after its own text

    cSheet& Opened() {
        cSheet& s = Make(QSize(800, 400));
        s.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
        EXPECT_TRUE(s.LoadFile(WriteFile(QStringLiteral("placed.csv"), PlacedCells())));
        typed.clear();
        return s;
    }
    // Keys go where the window sends them: to the widget holding the focus.
    static QWidget* Focused() { return QApplication::focusWidget(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int k = 0; k < times; ++k) {
            ASSERT_NE(Focused(), nullptr);
            QTest::keyClick(Focused(), key, modifiers);
        }
    }
    // Each character to the focus as it stands after the last one.
    void Type(const Cell& cell, const QString& text) {
        for (const QChar c : text) {
            ASSERT_NE(Focused(), nullptr);
            QTest::keyClick(Focused(), c.toLatin1());
        }
        typed[cell] += text.toLatin1();
    }
    Cell Current() const { return {sheet->Model().CurCol(), sheet->Model().CurRow()}; }
    // Left at the start of the editor's text moves to the cell on the left.
    void LeftOutOfTheCell() {
        Press(Qt::Key_Left, Qt::NoModifier, static_cast<int>(sheet->EditorText(Editor()).size()) + 1);
    }
    void Wheel(int angle) {
        const QPointF at = QRectF(sheet->rect()).center();
        QWheelEvent event(at, sheet->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet.get(), &event);
    }
    void BarArrow(bool down) {
        QelVerticalScroll* bar = sheet->VScrollTable();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, down ? bar->height() - 5 : 5));
    }
    int RowsShown() const { return sheet->View().RowsShown(); }

    void ExpectBarsShowTheView(const char* after) {
        EXPECT_EQ(sheet->VScrollTable()->Value(), sheet->View().FirstRow) << after;
        EXPECT_EQ(sheet->HScrollTable()->value(), sheet->View().FirstCol) << after;
    }
    // The cell editor open on the cell, the cell in view.
    void ExpectEditorOn(const Cell& cell) {
        const GridView& v = sheet->View();
        QLineEdit* editor = Editor();
        ASSERT_TRUE(editor->isVisible());
        EXPECT_TRUE(v.Shows(cell.col, cell.row));
        EXPECT_EQ((editor->x() - 1) / v.CellWidth + v.FirstCol, cell.col) << "editor's column";
        EXPECT_EQ((editor->y() - 1) / v.RowHeight + v.FirstRow, cell.row) << "editor's row";
    }
    // Ctrl+S from the focus, and every line of the saved file against the opened one with what
    // was typed added to its cells.
    void ExpectSavedWithTypingOnly() {
        dialog.answers = {QStringLiteral("out.csv")};
        Press(Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const FileFields saved = FieldsOf(ReadFile(QDir(dir.path()).filePath(QStringLiteral("out.csv"))));
        FileFields expected = FieldsOf(PlacedCells());
        for (const auto& [cell, text] : typed) expected[cell.row][cell.col] += text;
        ASSERT_EQ(saved.size(), expected.size());
        for (int line = 0; line < expected.size(); ++line) EXPECT_EQ(saved[line], expected[line]) << "line " << line;
    }
};

// How the cell was reached; returns the cell it reached, the view scrolled on the way.
struct Reach {
    const char* what;
    std::function<Cell(ScrolledViewTypingTest&)> steps;
};

// The step after it, and the cell the typing after the step must land in.
struct Step {
    const char* what;
    std::function<void(ScrolledViewTypingTest&)> keys;
    int across;  // columns from the reached cell
    int viewMoves = 0;  // the way the step moves the view's first row: down 1, up -1
};

}  // namespace

TEST_F(ScrolledViewTypingTest, TypingAfterAMoveLandsInTheCellMovedTo) {
    using T = ScrolledViewTypingTest;
    const Reach reaches[] = {
        {"Down past the foot of the view",
         [](T& t) {
             t.OpenCell(2, 1);
             t.Type(t.Current(), QStringLiteral("aa"));
             t.Press(Qt::Key_Down, Qt::NoModifier, t.RowsShown() + 4);
             return Cell{2, t.RowsShown() + 5};
         }},
        {"Enter past the foot of the view, then Up twice",
         [](T& t) {
             t.OpenCell(2, 1);
             t.Press(Qt::Key_Return, Qt::NoModifier, t.RowsShown() + 8);
             t.Press(Qt::Key_Up, Qt::NoModifier, 2);
             return Cell{2, t.RowsShown() + 7};
         }},
        {"Tab twice, then Down past the foot of the view",
         [](T& t) {
             t.OpenCell(2, 1);
             t.Press(Qt::Key_Tab, Qt::NoModifier, 2);
             t.Press(Qt::Key_Down, Qt::NoModifier, t.RowsShown() + 2);
             return Cell{4, t.RowsShown() + 3};
         }},
        {"Page Down twice, a letter typed, then Down",
         [](T& t) {
             t.OpenCell(2, 1);
             t.Press(Qt::Key_PageDown, Qt::NoModifier, 2);
             const Cell paged = t.Current();
             EXPECT_GT(paged.row, t.RowsShown());
             t.Type(paged, QStringLiteral("p"));
             t.Press(Qt::Key_Down, Qt::NoModifier, 3);
             return Cell{paged.col, paged.row + 3};
         }},
        {"Down far, then Page Up, a letter typed, then Up",
         [](T& t) {
             t.OpenCell(2, 1);
             t.Press(Qt::Key_Down, Qt::NoModifier, 3 * t.RowsShown());
             t.Press(Qt::Key_PageUp);
             const Cell paged = t.Current();
             t.Type(paged, QStringLiteral("p"));
             t.Press(Qt::Key_Up, Qt::NoModifier, 2);
             return Cell{paged.col, paged.row - 2};
         }},
    };
    const Step steps[] = {
        {"Tab", [](T& t) { t.Press(Qt::Key_Tab); }, 1},
        // Shift+Tab is the editor's Tab, as the key it gives is.
        {"Shift+Tab", [](T& t) { t.Press(Qt::Key_Backtab, Qt::ShiftModifier); }, 1},
        {"Right", [](T& t) { t.Press(Qt::Key_Right); }, 1},
        {"Left", [](T& t) { t.LeftOutOfTheCell(); }, -1},
        {"a wheel notch down", [](T& t) { t.Wheel(-120); }, 0, 1},
        {"a wheel notch up", [](T& t) { t.Wheel(120); }, 0, -1},
        {"a click on the bar's down arrow", [](T& t) { t.BarArrow(true); }, 0, 1},
        {"a click on the bar's up arrow", [](T& t) { t.BarArrow(false); }, 0, -1},
    };
    for (const Reach& reach : reaches) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(reach.what) + ", then " + step.what);
            cSheet& s = Opened();
            const Cell reached = reach.steps(*this);
            ASSERT_EQ(Current().row, reached.row);
            ASSERT_EQ(Current().col, reached.col);
            ASSERT_GT(s.View().FirstRow, 0) << "the view was not scrolled";
            ExpectBarsShowTheView("after the reach");
            Type(reached, QStringLiteral("bb"));
            const int firstRow = s.View().FirstRow;
            step.keys(*this);
            ExpectBarsShowTheView("after the step");
            // The wheel and the bar move the view their own way, never back.
            if (step.viewMoves > 0) EXPECT_GT(s.View().FirstRow, firstRow);
            if (step.viewMoves < 0) EXPECT_LT(s.View().FirstRow, firstRow);
            const Cell target{reached.col + step.across, reached.row};
            Type(target, QStringLiteral("zz"));
            ExpectEditorOn(target);
            ExpectBarsShowTheView("after the typing");
            ExpectSavedWithTypingOnly();
            sheet.reset();
        }
    }
}

// Home after Down has scrolled the view goes to the top however the view got where it is.
TEST_F(ScrolledViewTypingTest, HomeAfterDownShowsTheTop) {
    cSheet& s = Opened();
    OpenCell(2, 1);
    Press(Qt::Key_Down, Qt::NoModifier, RowsShown() + 4);
    ASSERT_GT(s.View().FirstRow, 0);
    Press(Qt::Key_Home);
    EXPECT_EQ(Current().row, 0);
    EXPECT_EQ(s.View().FirstRow, 0);
    ExpectBarsShowTheView("after Home");
    // The current row is the titles' now, which no one opened: the letters go nowhere, aloud.
    const int sounds = prompt.Sounds();
    for (const QChar c : QStringLiteral("zz")) QTest::keyClick(Focused(), c.toLatin1());
    EXPECT_GT(prompt.Sounds(), sounds);
    ExpectSavedWithTypingOnly();
}

}  // namespace scrolled_view_typing_test
