// The keyboard's place in the grid is the current cell, not the editor or a bar: whatever moves
// the focus or the view without the user choosing another cell (the wheel, either bar's arrows,
// track or thumb, a resize, the window's activation, a dialog), every key typed next (a
// character, Enter, Tab, Shift+Tab, Backspace, an arrow, Ctrl+S) lands in that cell or acts
// from it, and no editor shows a caret the keys do not reach. Every case is saved by Ctrl+S and
// the file read back.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/mySpread.h"

#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QWheelEvent>
#include <cctype>
#include <functional>
#include <map>
#include <tuple>

#include "tests/csveditor/ui/PlacedCells.h"

namespace {
constexpr int TableRows = 200;
constexpr int TableCols = 12;

QByteArray PlacedCells() { return ::PlacedCells(TableRows, TableCols); }

struct Cell {
    int col = 0;
    int row = 0;
    bool operator<(const Cell& other) const { return std::tie(col, row) < std::tie(other.col, other.row); }
    bool operator==(const Cell& other) const { return col == other.col && row == other.row; }
};

class GridKeeperTest : public SheetFixture {
public:
    std::unique_ptr<mySpread> window;
    QWidget other;

    cSheet& Grid() { return *window->cSheet1(); }
    void OpenWindow() {
        SheetServices services{settings, prompt, global};
        services.printers = &printers;
        services.fileDialog = &dialog;
        window = std::make_unique<mySpread>(std::move(services), QString());
        window->resize(900, 500);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Form_Activate();
        other.resize(100, 100);
    }
    void Load() {
        ASSERT_TRUE(Grid().LoadFile(WriteFile(QStringLiteral("placed.csv"), PlacedCells())));
        QCoreApplication::processEvents();
        // The load's progress window may have taken the activation.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(Focused(), nullptr);
        QTest::keyClick(Focused(), key, modifiers);
    }
    void Type(const QString& text) {
        for (const QChar c : text) {
            ASSERT_NE(Focused(), nullptr);
            QTest::keyClick(Focused(), c.toLatin1());
        }
    }
    Cell Current() { return {Grid().Model().CurCol(), Grid().Model().CurRow()}; }
    QPoint SlotMiddle(int slotCol, int slotRow) {
        const GridView& v = Grid().View();
        return QPoint(slotCol * v.CellWidth + v.CellWidth / 2, slotRow * v.RowHeight + v.RowHeight / 2);
    }
    void Click(int slotCol, int slotRow) {
        QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::NoModifier, SlotMiddle(slotCol, slotRow));
    }
    void Wheel(int notches) {
        const QPointF at = QRectF(Grid().rect()).center();
        QWheelEvent event(at, Grid().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Grid(), &event);
    }
    void VBar(int fromTop) {
        QelVerticalScroll* bar = Grid().VScrollTable();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(bar->width() / 2, fromTop >= 0 ? fromTop : bar->height() + fromTop));
    }
    void HBar(int fromLeft) {
        QScrollBar* bar = Grid().HScrollTable();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(fromLeft >= 0 ? fromLeft : bar->width() + fromLeft, bar->height() / 2));
    }
    void DragHThumb() {
        QScrollBar* bar = Grid().HScrollTable();
        const int span = bar->width() - 2 * bar->height();
        const int thumb = bar->height() + span * bar->value() / std::max(bar->maximum() + 1, 1) + 3;
        const int y = bar->height() / 2;
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(thumb, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(thumb + 40, y), bar->mapToGlobal(QPointF(thumb + 40, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(thumb + 40, y));
    }
    void DragVThumb() {
        QelVerticalScroll* bar = Grid().VScrollTable();
        const QPoint from(bar->width() / 2, bar->ThumbTop() + bar->ThumbHeight() / 2);
        const QPoint to = from + QPoint(0, 30);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), bar->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    }
    void ClickTool(const char* name) { QTest::mouseClick(window->Tool(QString::fromLatin1(name)), Qt::LeftButton); }
    void Reactivate() {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // No line box of the grid shows a caret unless the keys go to it.
    void ExpectNoCaretAstray() {
        for (QLineEdit* editor : {Grid().EditGrid(), Grid().RowTextEdit(), Grid().ColTextEdit()})
            if (editor->isVisible()) {
                EXPECT_EQ(Focused(), editor) << "an editor shows where the keys do not go";
            }
    }
    // Selects all that the open cell editor, which has the keys, shows but its first character.
    void SelectAllButTheFirst() {
        QLineEdit* editor = Grid().EditGrid();
        ASSERT_TRUE(editor->isVisible());
        ASSERT_TRUE(editor->hasFocus());
        ASSERT_GE(editor->text().size(), 2);
        editor->setSelection(1, static_cast<int>(editor->text().size()) - 1);
    }
    // The table loaded afresh and scrolled into its middle, the cell at slot (3, 3) open with all
    // it shows selected but its first character.
    void SelectInScrolledTable() {
        ASSERT_NO_FATAL_FAILURE(Load());
        window->resize(900, 500);
        Grid().XYScroll(2, 90);
        Click(3, 3);
        SelectAllButTheFirst();
    }
    FileFields SavedByCtrlS() {
        dialog.answers = {QStringLiteral("out.csv")};
        Press(Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return FieldsOf(ReadFile(QDir(dir.path()).filePath(QStringLiteral("out.csv"))));
    }
};

struct Move {
    const char* name;
    std::function<void(GridKeeperTest&)> make;
};

}  // namespace

// The steps as a user took them: the horizontal bar's left arrow with nothing to scroll, then
// its track, each followed by typing.
TEST_F(GridKeeperTest, KeysAfterAClickOnTheHorizontalBarReachTheCell) {
    OpenWindow();
    ASSERT_TRUE(Grid().LoadFile(WriteFile(QStringLiteral("small.csv"), "a,b,c\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n")));
    window->resize(1000, 500);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Click(1, 1);
    ASSERT_TRUE(Grid().EditGrid()->isVisible());
    const Cell first = Current();
    HBar(3);
    ExpectNoCaretAstray();
    Type(QStringLiteral("zqi"));
    HBar(-Grid().HScrollTable()->height() - 4);
    ExpectNoCaretAstray();
    Press(Qt::Key_Return);
    Type(QStringLiteral("zqj"));
    const FileFields saved = SavedByCtrlS();
    EXPECT_TRUE(saved.value(first.row).value(first.col).endsWith("zqi"));
    EXPECT_TRUE(saved.value(first.row + 1).value(first.col).endsWith("zqj"));
}

// Every way of moving the view or the focus, one test each.
static const std::vector<Move>& Moves() {
    static const std::vector<Move> moves = {
        {"nothing", [](GridKeeperTest&) {}},
        {"wheel 1 up", [](GridKeeperTest& t) { t.Wheel(1); }},
        {"wheel 1 down", [](GridKeeperTest& t) { t.Wheel(-1); }},
        {"wheel 10 up", [](GridKeeperTest& t) { t.Wheel(10); }},
        {"wheel 10 down", [](GridKeeperTest& t) { t.Wheel(-10); }},
        {"vertical bar's up arrow twice", [](GridKeeperTest& t) { t.VBar(5); t.VBar(5); }},
        {"vertical bar's down arrow", [](GridKeeperTest& t) { t.VBar(-5); }},
        {"vertical bar's track", [](GridKeeperTest& t) { t.VBar(-t.Grid().VScrollTable()->width() - 4); }},
        {"vertical bar's thumb dragged", [](GridKeeperTest& t) { t.DragVThumb(); }},
        {"horizontal bar's left arrow", [](GridKeeperTest& t) { t.HBar(3); }},
        {"horizontal bar's right arrow", [](GridKeeperTest& t) { t.HBar(-3); }},
        {"horizontal bar's track", [](GridKeeperTest& t) { t.HBar(-t.Grid().HScrollTable()->height() - 4); }},
        {"horizontal bar's thumb dragged", [](GridKeeperTest& t) { t.DragHThumb(); }},
        {"window smaller and larger",
         [](GridKeeperTest& t) {
             t.window->resize(800, 420);
             t.window->resize(900, 500);
         }},
        {"window deactivated and activated", [](GridKeeperTest& t) { t.Reactivate(); }},
        {"a dialog opened and closed",
         [](GridKeeperTest& t) {
             QDialog dialog(t.window.get());
             dialog.show();
             dialog.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
             dialog.close();
             t.window->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
         }},
        {"Show/Hide Titles clicked twice",
         [](GridKeeperTest& t) {
             t.ClickTool("LockTitles");
             t.ClickTool("LockTitles");
         }},
        {"Show/Hide Totals clicked twice",
         [](GridKeeperTest& t) {
             t.ClickTool("uSx");
             t.ClickTool("uSx");
         }},
        {"the Save image clicked",
         [](GridKeeperTest& t) {
             QTest::mouseClick(t.window->SaveSpread(0), Qt::LeftButton);
             QCoreApplication::processEvents();
         }},
    };
    return moves;
}

class GridKeeperMoveTest : public GridKeeperTest, public ::testing::WithParamInterface<size_t> {};

// A move × a cell at each edge of the view × a key of each class: the key acts from the current
// cell, the token typed after it lands where the key took the current cell, and no other cell
// changes.
TEST_P(GridKeeperMoveTest, EveryKeyAfterTheMoveActsFromTheCurrentCell) {
    const Move& move = Moves().at(GetParam());
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int across, down;  // where the key takes the current cell
        bool chops = false;
    } keys[] = {
        {"a character", Qt::Key_unknown, Qt::NoModifier, 0, 0},
        {"Enter", Qt::Key_Return, Qt::NoModifier, 0, 1},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, 1, 0},
        // The cell editor takes Shift+Tab as Tab.
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 1, 0},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 0, 0, true},
        {"Down", Qt::Key_Down, Qt::NoModifier, 0, 1},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, 0, 0},
    };
    OpenWindow();
    Load();
    const GridView& v = Grid().View();
    const int across = v.GridWidth / v.CellWidth;
    const int down = v.RowsShown();
    ASSERT_GE(across, 4);
    ASSERT_GE(down, 6);
    // Slots at the view's edges, none on the title strips: top, bottom (the last whole row but
    // one, so that Enter has a whole row below), left, right.
    const struct {
        const char* name;
        int col, row;
    } places[] = {{"top", across / 2, 1}, {"bottom", across / 2, down - 2}, {"left", 1, down / 2}, {"right", across - 2, down / 2}};
    const FileFields placed = FieldsOf(PlacedCells());
    int token = 0;
    for (const auto& place : places)
        for (const auto& key : keys) {
            SCOPED_TRACE(QStringLiteral("%1 after %2, %3 edge").arg(QString::fromLatin1(key.name), QString::fromLatin1(move.name),
                                                                     QString::fromLatin1(place.name))
                             .toStdString());
            Load();
            window->resize(900, 500);
            Grid().XYScroll(2, 90);
            Click(place.col, place.row);
            ASSERT_TRUE(Grid().EditGrid()->isVisible());
            const Cell cell = Current();
            move.make(*this);
            ExpectNoCaretAstray();
            FileFields expected = placed;
            const QByteArray mark = "zq" + QByteArray::number(++token);
            if (key.key == Qt::Key_unknown) {
                Type(QString::fromLatin1(mark));
                expected[cell.row][cell.col] += mark;
            } else if (key.modifiers == Qt::ControlModifier) {
                // Ctrl+S saves from wherever the keys are; the save below reads it back.
            } else {
                Press(key.key, key.modifiers);
                if (key.chops) expected[cell.row][cell.col].chop(1);
                const Cell to{cell.col + key.across, cell.row + key.down};
                EXPECT_TRUE(Current() == to) << "current cell " << Current().col << "," << Current().row;
                Type(QString::fromLatin1(mark));
                expected[to.row][to.col] += mark;
            }
            ExpectNoCaretAstray();
            const FileFields saved = SavedByCtrlS();
            ASSERT_EQ(saved.size(), expected.size());
            for (int line = 0; line < expected.size(); ++line) EXPECT_EQ(saved[line], expected[line]) << "line " << line;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryMove, GridKeeperMoveTest, ::testing::Range(size_t{0}, Moves().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char c : std::string(Moves().at(info.param).name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// Random sessions of clicks into cells and typing, Enter, Tab, Backspace and Down, mixed with
// turns of the wheel and clicks on both bars, saved and compared with a model of the cells.
TEST_F(GridKeeperTest, RandomSessionsKeepTheCellsTheModelKeeps) {
    OpenWindow();
    for (quint32 seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        Load();
        FileFields model = FieldsOf(PlacedCells());
        Grid().XYScroll(2, 90);
        const GridView& v = Grid().View();
        Click(2, 2);
        for (int step = 0; step < 50; ++step) {
            const int what = random.bounded(9);
            const Cell at = Current();
            SCOPED_TRACE(QStringLiteral("step %1: %2 at %3,%4").arg(step).arg(what).arg(at.col).arg(at.row).toStdString());
            switch (what) {
            case 0: Click(1 + random.bounded(v.GridWidth / v.CellWidth - 2), 1 + random.bounded(v.RowsShown() - 3)); break;
            case 1: {
                const QByteArray letter(1, static_cast<char>('a' + random.bounded(26)));
                Type(QString::fromLatin1(letter));
                model[at.row][at.col] += letter;
                break;
            }
            case 2:
                Press(Qt::Key_Backspace);
                model[at.row][at.col].chop(1);
                break;
            case 3:
                if (at.row + 1 >= TableRows) break;
                Press(Qt::Key_Return);
                break;
            case 4:
                if (at.col + 1 >= TableCols) break;
                Press(Qt::Key_Tab);
                break;
            case 5: Wheel(random.bounded(-4, 5)); break;
            case 6: VBar(random.bounded(2) ? 5 : -5); break;
            case 7: HBar(random.bounded(2) ? 3 : -3); break;
            default:
                if (at.row + 1 >= TableRows) break;
                Press(Qt::Key_Down);
                break;
            }
            ExpectNoCaretAstray();
        }
        const FileFields saved = SavedByCtrlS();
        ASSERT_EQ(saved.size(), model.size());
        for (int line = 0; line < model.size(); ++line) EXPECT_EQ(saved[line], model[line]) << "line " << line;
    }
}

// A text selected in the cell's editor is still selected when the keys come back to it after
// any move, as it is with no move: the token typed replaces it.
TEST_F(GridKeeperTest, ASelectionInTheCellSurvivesEveryMove) {
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    int token = 0;
    for (const Move& move : Moves()) {
        SCOPED_TRACE(move.name);
        ASSERT_NO_FATAL_FAILURE(SelectInScrolledTable());
        const Cell cell = Current();
        move.make(*this);
        ExpectNoCaretAstray();
        const QByteArray mark = "zq" + QByteArray::number(++token);
        Type(QString::fromLatin1(mark));
        FileFields expected = placed;
        expected[cell.row][cell.col] = expected[cell.row][cell.col].left(1) + mark;
        const FileFields saved = SavedByCtrlS();
        ASSERT_EQ(saved.size(), expected.size());
        EXPECT_EQ(saved[cell.row], expected[cell.row]);
    }
}

// Where a bar's key, arrow or the wheel leaves the current cell as it was (the row or the view
// at its end), the cell keeps its selection as with no move at all: the token typed replaces it.
TEST_F(GridKeeperTest, ASelectionSurvivesTheBarsThatLeaveTheCell) {
    const struct {
        const char* name;
        std::function<void(GridKeeperTest&)> reach;  // leaves the cell editor open with the keys
        std::function<void(GridKeeperTest&)> step;
    } cases[] = {
        {"End on the vertical bar with the row at the bar's end",
         [](GridKeeperTest& t) {
             t.Click(3, 3);
             t.Press(Qt::Key_End);
             t.Type(QStringLiteral("x"));
         },
         [](GridKeeperTest& t) { t.Press(Qt::Key_End); }},
        {"the vertical bar's up arrow at the top",
         [](GridKeeperTest& t) {
             t.Grid().XYScroll(2, 0);
             t.Click(3, 3);
         },
         [](GridKeeperTest& t) { t.VBar(5); }},
        {"the horizontal bar's left arrow at the left",
         [](GridKeeperTest& t) {
             t.Grid().XYScroll(0, 90);
             t.Click(3, 3);
         },
         [](GridKeeperTest& t) { t.HBar(3); }},
        {"a wheel notch up at the top",
         [](GridKeeperTest& t) {
             t.Grid().XYScroll(2, 0);
             t.Click(3, 3);
         },
         [](GridKeeperTest& t) { t.Wheel(1); }},
    };
    OpenWindow();
    int token = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        window->resize(900, 500);
        Grid().XYScroll(2, 90);
        c.reach(*this);
        const Cell cell = Current();
        const QByteArray shown = Grid().EditorText(Grid().EditGrid()).toLatin1();
        ASSERT_NO_FATAL_FAILURE(SelectAllButTheFirst());
        c.step(*this);
        ASSERT_TRUE(Current() == cell) << "the step moved the current cell";
        ExpectNoCaretAstray();
        const QByteArray mark = "zq" + QByteArray::number(++token);
        Type(QString::fromLatin1(mark));
        const FileFields saved = SavedByCtrlS();
        ASSERT_GT(saved.size(), cell.row);
        EXPECT_EQ(saved[cell.row].value(cell.col), shown.left(1) + mark);
    }
}

// The caret kept through a move is the cell's only until the user chooses: a click into the
// same cell after the move opens it with the caret at the end, as any click does, and a key
// that moves on opens the next cell so.
TEST_F(GridKeeperTest, AClickOrAKeyAfterAMoveChoosesAnew) {
    const struct {
        const char* name;
        std::function<void(GridKeeperTest&)> make;
    } moves[] = {
        {"wheel 1 up", [](GridKeeperTest& t) { t.Wheel(1); }},
        {"horizontal bar's right arrow", [](GridKeeperTest& t) { t.HBar(-3); }},
        {"vertical bar's down arrow", [](GridKeeperTest& t) { t.VBar(-5); }},
        {"Show/Hide Titles clicked twice",
         [](GridKeeperTest& t) {
             t.ClickTool("LockTitles");
             t.ClickTool("LockTitles");
         }},
    };
    const struct {
        const char* name;
        bool click;  // else Down, then Up back to the cell
    } choices[] = {{"a click into the cell", true}, {"Down and Up", false}};
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    int token = 0;
    for (const auto& move : moves)
        for (const auto& choice : choices) {
            SCOPED_TRACE(std::string(choice.name) + " after " + move.name);
            ASSERT_NO_FATAL_FAILURE(SelectInScrolledTable());
            const Cell cell = Current();
            move.make(*this);
            if (choice.click) {
                const std::optional<QPoint> slot = Grid().View().SlotOf(cell.col, cell.row);
                ASSERT_TRUE(slot.has_value() && Grid().View().Shows(cell.col, cell.row)) << "the move took the cell out of view";
                QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::NoModifier,
                                  *slot + QPoint(Grid().View().CellWidth / 2, Grid().View().RowHeight / 2));
            } else {
                Press(Qt::Key_Down);
                Press(Qt::Key_Up);
            }
            ASSERT_TRUE(Current() == cell);
            ExpectNoCaretAstray();
            const QByteArray mark = "zq" + QByteArray::number(++token);
            Type(QString::fromLatin1(mark));
            const FileFields saved = SavedByCtrlS();
            ASSERT_GT(saved.size(), cell.row);
            EXPECT_EQ(saved[cell.row].value(cell.col), placed[cell.row][cell.col] + mark);
        }
}

// A title being edited is the place as a cell is: after a move the keys go back to the title,
// scrolled into view where the move took it off, and no cell takes them.
TEST_F(GridKeeperTest, KeysAfterAMoveGoBackToTheTitleBeingEdited) {
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    const struct {
        const char* name;
        std::function<void(GridKeeperTest&)> make;
    } moves[] = {
        {"nothing", [](GridKeeperTest&) {}},
        {"1 notch down", [](GridKeeperTest& t) { t.Wheel(-1); }},
        {"10 notches down", [](GridKeeperTest& t) { t.Wheel(-10); }},
        {"the vertical bar's lower arrow", [](GridKeeperTest& t) { t.VBar(-2); }},
        {"the horizontal bar's right arrow", [](GridKeeperTest& t) { t.HBar(-2); }},
        {"the horizontal thumb dragged", [](GridKeeperTest& t) { t.DragHThumb(); }},
    };
    int token = 0;
    for (const bool column : {true, false})
        for (const auto& move : moves) {
            SCOPED_TRACE(testing::Message() << (column ? "a column title, " : "a row title, ") << move.name);
            Load();
            window->resize(900, 500);
            Grid().XYScroll(2, 90);
            Click(3, 3);  // a cell current before the title is chosen
            const GridView& v = Grid().View();
            ASSERT_TRUE(Grid().TitlesShown());
            const QPoint at = column ? QPoint(2 * v.CellWidth + v.CellWidth / 2, v.RowHeight / 2)
                                     : QPoint(v.CellWidth / 2, 3 * v.RowHeight + v.RowHeight / 2);
            QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::NoModifier, at);
            QLineEdit* editor = column ? Grid().ColTextEdit() : Grid().RowTextEdit();
            ASSERT_TRUE(editor->isVisible() && editor->hasFocus());
            const int col = column ? Current().col : 0;
            const int row = column ? 0 : Current().row;
            move.make(*this);
            ExpectNoCaretAstray();
            const QByteArray mark = "zt" + QByteArray::number(++token);
            Type(QString::fromLatin1(mark));
            FileFields expected = placed;
            expected[row][col] += mark;
            const FileFields saved = SavedByCtrlS();
            ASSERT_EQ(saved.size(), expected.size());
            for (qsizetype r = 0; r < saved.size(); ++r) EXPECT_EQ(saved[r], expected[r]) << "line " << r;
        }
}
