// The wheel over the grid, its cell editor and its scroll bars moves the view as the bars'
// arrows do: a notch as many arrow clicks as the desktop scrolls lines, a fine wheel's small
// turns adding up, and a sideways turn (or any turn over the horizontal bar) moving columns.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "controls/WheelSteps.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>

namespace {

class GridWheelTest : public SheetFixture {
protected:
    // A table of 200 rows and 40 columns, the view scrolled into its middle by the bars.
    cSheet& Scrolled() {
        QByteArray file;
        for (int r = 0; r <= 200; ++r) file += QByteArray("x") + QByteArray(39, ',') + "\r\n";
        cSheet& s = Make(QSize(800, 400));
        EXPECT_TRUE(s.LoadFile(WriteFile(QStringLiteral("w.csv"), file)));
        s.VScrollTable()->SetValue(50);
        s.HScrollTable()->setValue(10);
        return s;
    }
    // A turn of the wheel over `target` by `angle` eighths of a degree, as the window system
    // hands it to the widget under the pointer.
    static void Turn(QWidget* target, QPoint angle) {
        const QPointF at = QRectF(target->rect()).center();
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
};

struct Over {
    const char* what;
    std::function<QWidget*(cSheet&)> target;
    bool acrossBar;  // the horizontal bar: a turn up or down moves columns
};

TEST_F(GridWheelTest, ANotchMovesTheViewByTheArrowsStepsForEachLine) {
    const int lines = QApplication::wheelScrollLines();
    ASSERT_GT(lines, 0);
    const Over places[] = {
        {"the grid", [](cSheet& s) -> QWidget* { return &s; }, false},
        {"the cell editor", [](cSheet& s) -> QWidget* { return s.EditGrid(); }, false},
        {"the vertical bar", [](cSheet& s) -> QWidget* { return s.VScrollTable(); }, false},
        {"the horizontal bar", [](cSheet& s) -> QWidget* { return s.HScrollTable(); }, true},
    };
    struct Turning {
        const char* what;
        QList<QPoint> turns;
        int notches;  // whole notches towards the user (down, or right)
        bool sideways;
    };
    const Turning turnings[] = {
        {"a notch down", {QPoint(0, -120)}, 1, false},
        {"two notches up", {QPoint(0, 120), QPoint(0, 120)}, -2, false},
        {"a notch in small turns", {QPoint(0, -30), QPoint(0, -30), QPoint(0, -60)}, 1, false},
        {"a notch to the right", {QPoint(-120, 0)}, 1, true},
        {"a notch to the left", {QPoint(120, 0)}, -1, true},
    };
    for (const Over& place : places) {
        for (const Turning& turning : turnings) {
            SCOPED_TRACE(std::string(turning.what) + " over " + place.what);
            cSheet& s = Scrolled();
            if (place.target(s) == s.EditGrid()) OpenCell(12, 52);
            const int firstRow = s.View().FirstRow, firstCol = s.View().FirstCol;
            for (const QPoint angle : turning.turns) Turn(place.target(s), angle);
            const bool movesColumns = turning.sideways || place.acrossBar;
            const int steps = turning.notches * lines;
            EXPECT_EQ(s.View().FirstRow, firstRow + (movesColumns ? 0 : steps));
            EXPECT_EQ(s.View().FirstCol, firstCol + (movesColumns ? steps : 0));
            // The bars stand where the view is, as after their arrows.
            EXPECT_EQ(s.VScrollTable()->Value(), s.View().FirstRow);
            EXPECT_EQ(s.HScrollTable()->value(), s.View().FirstCol);
        }
    }
}

// Against an end the view stays, and the cell editor with it.
TEST_F(GridWheelTest, ATurnAgainstTheTopLeavesTheOpenCellAsItIs) {
    cSheet& s = Make(QSize(800, 400));
    OpenCell(2, 2);
    ASSERT_TRUE(s.EditGrid()->isVisible());
    Turn(&s, QPoint(0, 120));
    Turn(s.HScrollTable(), QPoint(0, 120));
    EXPECT_EQ(s.View().FirstRow, 0);
    EXPECT_EQ(s.View().FirstCol, 0);
    EXPECT_TRUE(s.EditGrid()->isVisible());
}

TEST(WheelStepsTest, SmallTurnsAddUpUntilTheWheelTurnsBack) {
    struct Case {
        const char* what;
        std::vector<int> angles;
        std::vector<int> steps;
    } const cases[] = {
        {"notches", {120, -240}, {3, -6}},
        {"eighths of a notch", {15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 1, 0, 0, 1, 0, 1}},
        {"a part dropped as the wheel turns back", {30, -30, -30}, {0, 0, -1}},
        {"a part and a half notch", {30, 60}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WheelSteps wheel;
        std::vector<int> steps;
        for (const int angle : c.angles) steps.push_back(wheel.Take(angle, 3));
        EXPECT_EQ(steps, c.steps);
    }
}

}  // namespace
