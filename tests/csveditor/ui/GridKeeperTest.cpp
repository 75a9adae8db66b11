// The keyboard's place in the grid is the current cell, not the editor or a bar: whatever moves
// the focus or the view without the user choosing another cell (the wheel, either bar's arrows,
// track or thumb, a resize, the window's activation, a dialog), every key typed next (a
// character, Enter, Tab, Shift+Tab, Backspace, an arrow, Ctrl+S) lands in that cell or acts
// from it, and no editor shows a caret the keys do not reach. Every case is saved by Ctrl+S and
// the file read back.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "csveditor/data/DelimitedWriter.h"
#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/mySpread.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QDialog>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "tests/csveditor/ui/PlacedCells.h"
#include "tests/support/WindowSystemInput.h"

namespace grid_keeper_test {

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
    // Every widget of the window that a click reaches and that shows no place: what the user
    // can click besides a cell or a title, found in the window's widget tree, so that a tool
    // added to the window is clicked here too. The grid's surface and its line boxes are left
    // out: a click there chooses a cell.
    std::vector<QWidget*> ClickableWidgets() {
        std::vector<QWidget*> found;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
            if (w == &Grid() || (Grid().isAncestorOf(w) && qobject_cast<QLineEdit*>(w))) continue;
            if (WindowSystemInput::WidgetOnTop(w) != w) continue;
            found.push_back(w);
        }
        return found;
    }
    static std::string NameOf(const QWidget& w) {
        const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
        const auto* button = qobject_cast<const SuperButton*>(&w);
        return (button ? name + " \"" + button->Caption().simplified() + "\"" : name).toStdString();
    }
    // Clicks `w` and answers what the click opened: a dialog is closed, a box of the window's
    // own that took the keys (the find box) is closed by its panel's Cancel.
    void ClickAndClose(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QCoreApplication::processEvents();
        }
        QWidget* focus = Focused();
        if (qobject_cast<QLineEdit*>(focus) && !Grid().isAncestorOf(focus)) {
            for (SuperButton* b : focus->parentWidget()->findChildren<SuperButton*>())
                if (b->isVisible() && b->Caption() == QStringLiteral("Cancel")) QTest::mouseClick(b, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        ActiveAgain();
    }
    // Clicks the title of the view's third column, or of its fourth row: its editor, which
    // should be open with the keys.
    QLineEdit* ClickTitle(bool column) {
        const GridView& v = Grid().View();
        const QPoint at = column ? QPoint(2 * v.CellWidth + v.CellWidth / 2, v.RowHeight / 2)
                                 : QPoint(v.CellWidth / 2, 3 * v.RowHeight + v.RowHeight / 2);
        QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::NoModifier, at);
        QLineEdit* editor = column ? Grid().ColTextEdit() : Grid().RowTextEdit();
        EXPECT_TRUE(editor->isVisible() && editor->hasFocus());
        return editor;
    }
    // A job's progress window may have taken the activation, which the window system gives
    // back as it goes.
    void ActiveAgain() {
        QCoreApplication::processEvents();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
    }
    // The find panel closed by its Cancel, once the search has run.
    void CancelFind() {
        ASSERT_NO_FATAL_FAILURE(ActiveAgain());
        QTest::mouseClick(window->FindCancel(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The table as a save would write it now.
    FileFields Written() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        DelimitedWriter::Write(Grid().Model(), buffer, Delimiter::Comma);
        return FieldsOf(buffer.data());
    }
    // Ctrl+S, the file read back: it holds `expected`, line by line.
    void ExpectSavedAs(const FileFields& expected) {
        const FileFields saved = SavedByCtrlS();
        ASSERT_EQ(saved.size(), expected.size());
        for (qsizetype line = 0; line < expected.size(); ++line) EXPECT_EQ(saved[line], expected[line]) << "line " << line;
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
    // Instead of `make`: a click on each widget of the window that takes one (the part
    // `part` of `Parts` of them, so that they spread over the test's shards), after this many
    // wheel notches down took the current cell out of view.
    std::optional<int> clickNotches;
    int part = 0;
};
constexpr int Parts = 4;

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
        {"every widget clicked, part 1", {}, 0, 0},
        {"every widget clicked, part 2", {}, 0, 1},
        {"every widget clicked, part 3", {}, 0, 2},
        {"every widget clicked, part 4", {}, 0, 3},
        {"every widget clicked after 3 notches down, part 1", {}, 3, 0},
        {"every widget clicked after 3 notches down, part 2", {}, 3, 1},
        {"every widget clicked after 3 notches down, part 3", {}, 3, 2},
        {"every widget clicked after 3 notches down, part 4", {}, 3, 3},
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
    // The steps: the move, or a click on each widget of its part of the window's widgets. A
    // click on a tool may change the table (Insert Row, a sort): the keys then act on the table
    // it left, from the same current cell.
    struct Step {
        std::string name;
        std::function<void()> make;
        bool clicksWidget = false;
    };
    std::vector<Step> steps;
    if (!move.clickNotches) {
        steps.push_back({move.name, [this, &move] { move.make(*this); }});
    } else {
        const std::vector<QWidget*> widgets = ClickableWidgets();
        ASSERT_GE(widgets.size(), size_t{Parts});
        const int notches = *move.clickNotches;
        for (size_t i = static_cast<size_t>(move.part); i < widgets.size(); i += Parts)
            steps.push_back({NameOf(*widgets[i]) + " clicked after " + std::to_string(notches) + " notches down",
                             [this, i, notches] {
                                 if (notches != 0) Wheel(-notches);
                                 ClickAndClose(ClickableWidgets().at(i));
                             },
                             true});
    }
    // Slots at the view's edges, none on the title strips: top, bottom (the last whole row but
    // one, so that Enter has a whole row below), left, right. A widget's click is tried from the
    // top one, which its wheel notches take out of view. Measured afresh each time: a tool may
    // have changed the cells' size.
    struct Place {
        const char* name;
        int col, row;
    };
    const auto places = [this](bool widgetClick) {
        const GridView& v = Grid().View();
        const int across = v.GridWidth / v.CellWidth;
        const int down = v.RowsShown();
        if (widgetClick) return std::vector<Place>{{"top", across / 2, 1}};
        EXPECT_GE(across, 4);
        EXPECT_GE(down, 6);
        return std::vector<Place>{
            {"top", across / 2, 1}, {"bottom", across / 2, down - 2}, {"left", 1, down / 2}, {"right", across - 2, down / 2}};
    };
    const FileFields placed = FieldsOf(PlacedCells());
    int token = 0;
    for (const Step& step : steps)
        for (size_t p = 0; p < places(step.clicksWidget).size(); ++p)
            for (const auto& key : keys) {
                // A tool's click may leave the view changed for good (wider cells, a larger
                // font): each starts in a window made afresh.
                if (step.clicksWidget) OpenWindow();
                Load();
                window->resize(900, 500);
                Grid().XYScroll(2, 90);
                const Place place = places(step.clicksWidget).at(p);
                SCOPED_TRACE(std::string(key.name) + " after " + step.name + ", " + place.name + " edge");
                Click(place.col, place.row);
                ASSERT_TRUE(Grid().EditGrid()->isVisible());
                Cell cell = Current();
                step.make();
                ExpectNoCaretAstray();
                // A command may choose another cell (Insert Row goes on to the row it makes); the
                // keys then act from that one.
                if (step.clicksWidget) cell = Current();
                FileFields expected = step.clicksWidget ? Written() : placed;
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
                ExpectSavedAs(expected);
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
// turns of the wheel, clicks on both bars, a search in the find box found or not and closed,
// and a click on any widget of the window (every tool: the table's commands, the titles and
// totals, the cell width, the font, the open and save images), saved and compared with a
// model of the cells. A command that changes the table takes the model with it, where it
// wrote no text of its own. Down on the vertical bar (which keeps the keys after a click on it)
// moves the current row as the bar's other keys do: where that row lands on a title, no one
// opened it, and a letter or Backspace goes nowhere, with the sound, until a click or a search
// opens a cell again.
TEST_F(GridKeeperTest, RandomSessionsKeepTheCellsTheModelKeeps) {
    OpenWindow();
    // Every field of `table` that holds text, counted.
    const auto texts = [](const FileFields& table) {
        std::map<QByteArray, int> counted;
        for (const auto& line : table)
            for (const QByteArray& field : line)
                if (!field.isEmpty()) ++counted[field];
        return counted;
    };
    for (quint32 seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        Load();
        FileFields model = FieldsOf(PlacedCells());
        Grid().XYScroll(2, 90);
        const GridView& v = Grid().View();
        Click(2, 2);
        const std::vector<QWidget*> widgets = ClickableWidgets();
        bool placeGone = false;
        // A letter or Backspace typed with no place: nothing changes, and the sound is heard.
        const auto expectRefused = [&](const std::function<void()>& type) {
            const int sounds = prompt.Sounds();
            type();
            EXPECT_GT(prompt.Sounds(), sounds) << "a key that went nowhere";
        };
        for (int step = 0; step < 50; ++step) {
            const int what = random.bounded(11);
            const Cell at = Current();
            SCOPED_TRACE(QStringLiteral("step %1: %2 at %3,%4").arg(step).arg(what).arg(at.col).arg(at.row).toStdString());
            switch (what) {
            case 0:
                Click(1 + random.bounded(std::max(v.GridWidth / v.CellWidth - 2, 1)), 1 + random.bounded(std::max(v.RowsShown() - 3, 1)));
                placeGone = false;
                break;
            case 1: {
                if (at.row >= model.size() || at.col >= model[at.row].size()) break;
                const QByteArray letter(1, static_cast<char>('a' + random.bounded(26)));
                if (placeGone) {
                    expectRefused([&] { Type(QString::fromLatin1(letter)); });
                    break;
                }
                Type(QString::fromLatin1(letter));
                model[at.row][at.col] += letter;
                break;
            }
            case 2:
                if (at.row >= model.size() || at.col >= model[at.row].size()) break;
                if (placeGone) {
                    expectRefused([&] { Press(Qt::Key_Backspace); });
                    break;
                }
                Press(Qt::Key_Backspace);
                model[at.row][at.col].chop(1);
                break;
            case 3:
                if (at.row + 1 >= model.size()) break;
                Press(Qt::Key_Return);
                break;
            case 4:
                if (at.col + 1 >= Grid().Model().LastCol()) break;
                Press(Qt::Key_Tab);
                break;
            case 5: Wheel(random.bounded(-4, 5)); break;
            case 6: VBar(random.bounded(2) ? 5 : -5); break;
            case 7: HBar(random.bounded(2) ? 3 : -3); break;
            case 8: {
                // A search for a cell's text or for none, by Enter or the panel's button, closed.
                ClickTool("SearchFn");
                ASSERT_EQ(Focused(), window->FindR());
                const int row = random.bounded(static_cast<int>(model.size()));
                const int col = random.bounded(static_cast<int>(model[row].size()));
                const QByteArray sought = random.bounded(2) ? model[row][col] : QByteArray("nowhere");
                window->FindR()->selectAll();
                QTest::keyClicks(window->FindR(), QString::fromLatin1(sought));
                const qsizetype told = prompt.MessageTexts().size();
                const QByteArray before = Grid().EditorText(Grid().EditGrid()).toLatin1();
                if (random.bounded(2)) QTest::keyClick(window->FindR(), Qt::Key_Return);
                else QTest::mouseClick(window->SearchClm(), Qt::LeftButton);
                // The search runs once the key has been handled: it tells of a miss, or opens
                // the cell found.
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    return prompt.MessageTexts().size() > told || !(Current() == at) ||
                           Grid().EditorText(Grid().EditGrid()).toLatin1() != before ||
                           Grid().EditorText(Grid().EditGrid()).contains(QString::fromLatin1(sought), Qt::CaseInsensitive);
                }));
                // A cell found is opened, a title as much as a cell.
                if (prompt.MessageTexts().size() == told) placeGone = false;
                ASSERT_NO_FATAL_FAILURE(CancelFind());
                break;
            }
            case 9: {
                QWidget* w = widgets.at(static_cast<size_t>(random.bounded(static_cast<int>(widgets.size()))));
                SCOPED_TRACE(NameOf(*w));
                ASSERT_NO_FATAL_FAILURE(ClickAndClose(w));
                const FileFields written = Written();
                if (written != model) {
                    // The command moved, made or dropped cells: none of them holds a text that
                    // was not in the table.
                    std::map<QByteArray, int> had = texts(model);
                    for (const auto& [text, count] : texts(written)) EXPECT_LE(count, had[text]) << text.toStdString();
                    model = written;
                }
                break;
            }
            default: {
                if (at.row + 1 >= model.size()) break;
                // On the bar, or with no place, Down is the bar's key; in the cell editor it
                // opens the cell it reaches.
                const bool barKey = placeGone || Focused() == Grid().VScrollTable();
                Press(Qt::Key_Down);
                if (!barKey) placeGone = false;
                else if (!(Current() == at)) placeGone = Current().col == 0 || Current().row == 0;
                break;
            }
            }
            ExpectNoCaretAstray();
        }
        ExpectSavedAs(model);
    }
}

// A text selected in the cell's editor is still selected when the keys come back to it after
// any move, as it is with no move: the token typed replaces it.
TEST_F(GridKeeperTest, ASelectionInTheCellSurvivesEveryMove) {
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    int token = 0;
    for (const Move& move : Moves()) {
        if (move.clickNotches) continue;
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
            ASSERT_TRUE(Grid().TitlesShown());
            QLineEdit* editor = ClickTitle(column);
            ASSERT_TRUE(editor->hasFocus());
            const int col = column ? Current().col : 0;
            const int row = column ? 0 : Current().row;
            move.make(*this);
            ExpectNoCaretAstray();
            const QByteArray mark = "zt" + QByteArray::number(++token);
            Type(QString::fromLatin1(mark));
            FileFields expected = placed;
            expected[row][col] += mark;
            ExpectSavedAs(expected);
        }
}

// The find box is a box of its own: closed by Cancel or by Escape in it, after a search that
// found nothing or after one that found a cell, the keys go back to the current cell with the caret and the
// selection it had there; a search that found a cell made that cell current, and the keys go
// to it with the caret at its end, as a move by the keys leaves it.
TEST_F(GridKeeperTest, TheKeysGoBackToTheCellWhenTheFindPanelCloses) {
    enum class Search { None, ByEnter, ByButton };
    const struct {
        const char* name;
        std::function<void(GridKeeperTest&)> prepare;  // on the cell clicked, "key" typed
        int notches;
        const char* sought;
        Search search;
        std::optional<Cell> found;
        std::function<QByteArray(const QByteArray&)> cell;  // the cell's text from its placed one
    } cases[] = {
        {"cancelled", {}, 0, "x", Search::None, {}, [](const QByteArray& t) { return t + "keyw"; }},
        {"cancelled, the box left empty", {}, 0, "", Search::None, {}, [](const QByteArray& t) { return t + "keyw"; }},
        {"cancelled, the caret moved back",
         [](GridKeeperTest& t) {
             for (int k = 0; k < 3; ++k) t.Press(Qt::Key_Left);
         },
         0, "x", Search::None, {}, [](const QByteArray& t) { return t + "wkey"; }},
        {"cancelled, a selection", [](GridKeeperTest& t) { t.SelectAllButTheFirst(); }, 0, "x", Search::None, {},
         [](const QByteArray& t) { return t.left(1) + "w"; }},
        {"cancelled, the cell scrolled out of view", {}, -3, "x", Search::None, {},
         [](const QByteArray& t) { return t + "keyw"; }},
        {"a search that found nothing", {}, 0, "nowhere", Search::ByEnter, {}, [](const QByteArray& t) { return t + "keyw"; }},
        {"a search that found nothing, a selection", [](GridKeeperTest& t) { t.SelectAllButTheFirst(); }, 0, "nowhere",
         Search::ByButton, {}, [](const QByteArray& t) { return t.left(1) + "w"; }},
        {"Enter found a cell", {}, 0, "c3r150", Search::ByEnter, Cell{3, 150}, [](const QByteArray& t) { return t + "w"; }},
        // A search goes on from the last cell found.
        {"the Find button found a cell", {}, 0, "c4r160", Search::ByButton, Cell{4, 160},
         [](const QByteArray& t) { return t + "w"; }},
    };
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    for (const bool escape : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (escape ? ", closed by Escape" : ", closed by Cancel"));
        Load();
        window->resize(900, 500);
        Grid().XYScroll(2, 90);
        Click(3, 3);
        const Cell clicked = Current();
        Type(QStringLiteral("key"));
        if (c.prepare) c.prepare(*this);
        if (c.notches != 0) Wheel(c.notches);
        ClickTool("SearchFn");
        ASSERT_EQ(Focused(), window->FindR());
        // The box keeps what was sought last: the text typed replaces it.
        window->FindR()->selectAll();
        QTest::keyClicks(window->FindR(), QString::fromLatin1(c.sought));
        const qsizetype told = prompt.MessageTexts().size();
        if (c.search == Search::ByEnter) QTest::keyClick(window->FindR(), Qt::Key_Return);
        if (c.search == Search::ByButton) QTest::mouseClick(window->SearchClm(), Qt::LeftButton);
        // The search runs once the key has been handled.
        if (c.search != Search::None) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.found ? Current() == *c.found : prompt.MessageTexts().size() > told; }));
        }
        if (escape) {
            // In the find box, or in the cell a search by the button opened.
            ASSERT_NO_FATAL_FAILURE(ActiveAgain());
            Press(Qt::Key_Escape);
        } else {
            ASSERT_NO_FATAL_FAILURE(CancelFind());
        }
        EXPECT_FALSE(window->SearchFrm()->isVisible());
        ExpectNoCaretAstray();
        const Cell at = c.found.value_or(clicked);
        EXPECT_TRUE(Current() == at) << "current cell " << Current().col << "," << Current().row;
        Type(QStringLiteral("w"));
        FileFields expected = placed;
        if (c.found) expected[clicked.row][clicked.col] += "key";
        expected[at.row][at.col] = c.cell(placed[at.row][at.col]);
        ExpectSavedAs(expected);
    }
}

// Tab and Shift+Tab in a row or column title being edited keep the keys in the title: neither
// gives them to a tool that Space or Return would then press.
TEST_F(GridKeeperTest, TabAndShiftTabKeepTheTitleBeingEdited) {
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    for (const bool column : {true, false})
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(testing::Message() << (column ? "a column title, " : "a row title, ")
                                            << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab"));
            Load();
            window->resize(900, 500);
            Grid().XYScroll(2, 90);
            const int cellSize = Grid().View().CellSize;
            QLineEdit* editor = ClickTitle(column);
            ASSERT_TRUE(editor->hasFocus());
            const int col = column ? Current().col : 0;
            const int row = column ? 0 : Current().row;
            Type(QStringLiteral("kak"));
            Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(Focused(), editor);
            Type(QStringLiteral("q"));
            EXPECT_EQ(Grid().View().CellSize, cellSize) << "a tool took the keys";
            FileFields expected = placed;
            expected[row][col] += "kakq";
            ExpectSavedAs(expected);
        }
}

// Home, End, Page Up and Page Down move the current row, as the vertical bar's keys do; a
// letter typed next goes to the data cell they moved to, or, where they moved it onto a title
// the user never opened, nowhere, with the sound: no title changes but the one the user typed in.
TEST_F(GridKeeperTest, ThePageKeysThenALetterChangeNoTitle) {
    const QByteArray shortTable = "Note,b,c,d\r\nr1,1,2,3\r\nr2,4,5,6\r\nr3,7,8,9\r\n";
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Page Up", Qt::Key_PageUp}, {"Page Down", Qt::Key_PageDown}};
    OpenWindow();
    int token = 0;
    for (const bool longTable : {true, false})
        for (const bool rowTitle : {false, true})
            for (const auto& key : keys) {
                SCOPED_TRACE(testing::Message() << key.name << (rowTitle ? " in a row title" : " in a cell")
                                                << (longTable ? ", a table longer than the view" : ", a table that fits"));
                const QByteArray table = longTable ? PlacedCells() : shortTable;
                ASSERT_TRUE(Grid().LoadFile(WriteFile(QStringLiteral("page.csv"), table)));
                ASSERT_NO_FATAL_FAILURE(ActiveAgain());
                window->resize(900, 500);
                if (longTable) Grid().XYScroll(2, 90);
                if (rowTitle) {
                    ASSERT_TRUE(ClickTitle(false)->hasFocus());
                } else {
                    Click(2, 2);
                    ASSERT_TRUE(Grid().EditGrid()->hasFocus());
                }
                const Cell opened = Current();
                Type(QStringLiteral("k"));
                Press(key.key);
                const Cell moved = Current();
                const int sounds = prompt.Sounds();
                const QByteArray mark = "t" + QByteArray::number(++token);
                Type(QString::fromLatin1(mark));
                FileFields expected = FieldsOf(table);
                expected[opened.row][opened.col] += "k";
                const bool title = moved.col == 0 || moved.row == 0;
                if (!title && !(moved == opened && rowTitle)) expected[moved.row][moved.col] += mark;
                if (moved == opened && rowTitle) expected[opened.row][opened.col] += mark;
                if (title && !(moved == opened)) {
                    EXPECT_GT(prompt.Sounds(), sounds) << "a letter that went nowhere";
                }
                ExpectNoCaretAstray();
                ExpectSavedAs(expected);
            }
}

// A widget that chooses nothing (a total display, a tool of the view, a bar's arrow or
// trough, the font button, the wheel) leaves the caret and the selection of the cell or title
// being edited as they were, the place in view or scrolled out of it: the letter typed next
// goes in at the caret, or replaces the selection.
TEST_F(GridKeeperTest, WidgetsThatChooseNothingKeepTheCaretAndSelection) {
    const struct {
        const char* name;
        std::function<void(GridKeeperTest&)> click;
        bool changesView = false;  // for good: the next case starts in a window made afresh
    } widgets[] = {
        {"the row-totals strip", [](GridKeeperTest& t) { QTest::mouseClick(&t.Grid(), Qt::LeftButton, Qt::NoModifier, t.Grid().View().CTotal().center()); }},
        {"the column-totals strip", [](GridKeeperTest& t) { QTest::mouseClick(&t.Grid(), Qt::LeftButton, Qt::NoModifier, t.Grid().View().BTotal().center()); }},
        {"the grand-total box", [](GridKeeperTest& t) { QTest::mouseClick(&t.Grid(), Qt::LeftButton, Qt::NoModifier, t.Grid().View().Gtotal().center()); }},
        {"Show/Hide Titles twice", [](GridKeeperTest& t) { t.ClickTool("LockTitles"); t.ClickTool("LockTitles"); }},
        {"Show/Hide Totals twice", [](GridKeeperTest& t) { t.ClickTool("uSx"); t.ClickTool("uSx"); }},
        {"Cell Width", [](GridKeeperTest& t) { t.ClickTool("CellWth"); }, true},
        {"the font button", [](GridKeeperTest& t) { QTest::mouseClick(t.Grid().FontZ(), Qt::LeftButton); }, true},
        {"the vertical bar's arrows", [](GridKeeperTest& t) { t.VBar(5); t.VBar(-5); }},
        {"the vertical bar's trough", [](GridKeeperTest& t) { t.VBar(-t.Grid().VScrollTable()->width() - 4); }},
        {"the horizontal bar's arrows", [](GridKeeperTest& t) { t.HBar(-3); t.HBar(3); }},
        {"the horizontal bar's trough", [](GridKeeperTest& t) { t.HBar(-t.Grid().HScrollTable()->height() - 4); }},
        {"a wheel notch", [](GridKeeperTest& t) { t.Wheel(-1); }},
    };
    enum class Place { Cell, ColumnTitle, RowTitle };
    OpenWindow();
    const FileFields placed = FieldsOf(PlacedCells());
    int token = 0;
    for (const Place place : {Place::Cell, Place::ColumnTitle, Place::RowTitle})
        for (const bool outOfView : {false, true})
            for (const bool selection : {false, true})
                for (const auto& widget : widgets) {
                    SCOPED_TRACE(testing::Message()
                                 << widget.name << ", " << (place == Place::Cell ? "a cell" : place == Place::ColumnTitle ? "a column title" : "a row title")
                                 << (outOfView ? " out of view" : " in view") << (selection ? ", a selection" : ", the caret moved back"));
                    Load();
                    window->resize(900, 500);
                    Grid().XYScroll(2, 90);
                    QLineEdit* editor = nullptr;
                    if (place == Place::Cell) {
                        Click(3, 3);
                        editor = Grid().EditGrid();
                    } else {
                        editor = ClickTitle(place == Place::ColumnTitle);
                    }
                    ASSERT_TRUE(editor->hasFocus());
                    const Cell at = Current();
                    Type(QStringLiteral("key"));
                    if (selection) {
                        editor->setSelection(1, static_cast<int>(editor->text().size()) - 1);
                    } else {
                        for (int k = 0; k < 3; ++k) Press(Qt::Key_Left);
                    }
                    // A column's title leaves the view across, a row's or a cell's downwards.
                    if (outOfView && place == Place::ColumnTitle) {
                        for (int k = 0; k < 6; ++k) HBar(-3);
                    } else if (outOfView) {
                        Wheel(-3);
                    }
                    if (outOfView) ASSERT_FALSE(editor->isVisible()) << "still in view";
                    widget.click(*this);
                    ExpectNoCaretAstray();
                    const QByteArray mark = "w" + QByteArray::number(++token);
                    Type(QString::fromLatin1(mark));
                    FileFields expected = placed;
                    QByteArray& field = expected[at.row][at.col];
                    field = selection ? field.left(1) + mark : field + mark + "key";
                    ExpectSavedAs(expected);
                    if (widget.changesView) OpenWindow();
                }
}

namespace {

// A command that moves the place: from the cell `from`, the cell it makes the place.
struct PlaceCommand {
    const char* name;
    std::function<void(GridKeeperTest&)> run;
    std::function<Cell(Cell from)> place;
};

const std::vector<PlaceCommand>& PlaceCommands() {
    static const std::vector<PlaceCommand> commands = {
        {"a search that found a cell",
         [](GridKeeperTest& t) {
             t.ClickTool("SearchFn");
             t.window->FindR()->selectAll();
             QTest::keyClicks(t.window->FindR(), QStringLiteral("c3r150"));
             QTest::keyClick(t.window->FindR(), Qt::Key_Return);
             EXPECT_TRUE(QTest::qWaitFor([&t] { return t.Current() == Cell{3, 150}; }));
             t.CancelFind();
         },
         [](Cell) { return Cell{3, 150}; }},
        {"Insert Row", [](GridKeeperTest& t) { t.ClickTool("InsertRow"); }, [](Cell c) { return Cell{c.col, c.row + 1}; }},
        {"Ctrl+I", [](GridKeeperTest& t) { t.Press(Qt::Key_I, Qt::ControlModifier); }, [](Cell c) { return Cell{c.col, c.row + 1}; }},
        {"Delete Row", [](GridKeeperTest& t) { t.ClickTool("DeleteRow"); }, [](Cell c) { return c; }},
        {"Ctrl+D", [](GridKeeperTest& t) { t.Press(Qt::Key_D, Qt::ControlModifier); }, [](Cell c) { return c; }},
        {"Insert Column", [](GridKeeperTest& t) { t.ClickTool("DeleteColumn"); }, [](Cell c) { return Cell{c.col + 1, c.row}; }},
        {"Delete Column", [](GridKeeperTest& t) { t.ClickTool("DeleteCol"); }, [](Cell c) { return c; }},
        {"Home", [](GridKeeperTest& t) { t.Press(Qt::Key_Home); }, [](Cell c) { return Cell{c.col, 0}; }},
        // The row the bar's last place, which the view's height decides: read as it goes.
        {"End", [](GridKeeperTest& t) { t.Press(Qt::Key_End); }, [](Cell c) { return c; }},
    };
    return commands;
}

class GridPlaceCommandTest : public GridKeeperTest, public ::testing::WithParamInterface<size_t> {};

}  // namespace

// A command that moves the place × the view left or scrolled three notches on × the key typed
// next: the key acts from the place the command named, and the letter typed after it lands
// where the key took the place, or nowhere where that is a title no one opened.
TEST_P(GridPlaceCommandTest, TheKeyAfterTheCommandActsFromThePlaceItNamed) {
    const PlaceCommand& command = PlaceCommands().at(GetParam());
    enum class Lands { There, Across, Below, RowMoved, Saved };
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Lands lands;
    } keys[] = {
        {"a letter", Qt::Key_unknown, Qt::NoModifier, Lands::There},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, Lands::Across},
        {"Return", Qt::Key_Return, Qt::NoModifier, Lands::Below},
        {"Home", Qt::Key_Home, Qt::NoModifier, Lands::RowMoved},
        {"End", Qt::Key_End, Qt::NoModifier, Lands::RowMoved},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, Lands::Saved},
    };
    int token = 0;
    for (const int notches : {0, 3})
        for (const auto& key : keys) {
            SCOPED_TRACE(testing::Message() << key.name << " after " << command.name << ", " << notches << " notches");
            // Afresh: a search goes on from the cell it found last.
            OpenWindow();
            Load();
            window->resize(900, 500);
            Grid().XYScroll(2, 90);
            Click(3, 3);
            ASSERT_TRUE(Grid().EditGrid()->hasFocus());
            const Cell from = Current();
            command.run(*this);
            ASSERT_NO_FATAL_FAILURE(ActiveAgain());
            Cell place = command.place(from);
            // End takes the row to the bar's last place, which the view's height decides.
            if (std::string(command.name) == "End") {
                EXPECT_GT(Current().row, from.row);
                place.row = Current().row;
            }
            ASSERT_TRUE(Current() == place) << "current cell " << Current().col << "," << Current().row;
            FileFields expected = Written();
            if (notches != 0) Wheel(-notches);
            const bool noPlace = place.col == 0 || place.row == 0;
            Cell to = place;
            if (key.lands != Lands::There && key.lands != Lands::Saved) Press(key.key, key.modifiers);
            if (key.lands == Lands::Across && !noPlace) to.col += 1;
            if (key.lands == Lands::Below && !noPlace) to.row += 1;
            if (key.lands == Lands::RowMoved) {
                EXPECT_EQ(Current().col, place.col);
                if (key.key == Qt::Key_Home) EXPECT_EQ(Current().row, 0);
                to = Current();
            }
            EXPECT_TRUE(Current() == to) << "current cell " << Current().col << "," << Current().row;
            const int sounds = prompt.Sounds();
            if (key.lands != Lands::Saved) {
                const QByteArray mark = "zc" + QByteArray::number(++token);
                Type(QString::fromLatin1(mark));
                if (to.col != 0 && to.row != 0) {
                    expected[to.row][to.col] += mark;
                } else {
                    EXPECT_GT(prompt.Sounds(), sounds) << "a letter that went nowhere";
                }
            }
            ExpectNoCaretAstray();
            ExpectSavedAs(expected);
        }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, GridPlaceCommandTest, ::testing::Range(size_t{0}, PlaceCommands().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char c : std::string(PlaceCommands().at(info.param).name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace grid_keeper_test
