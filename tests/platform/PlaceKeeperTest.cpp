// The keeper of the keyboard's place on a small document window: rows of boxes over a list of
// lines, a scroll bar, buttons. Every move of the focus the user did not aim at another line
// leaves the keys with the line typed in: a key typed after it lands there, brought back into
// view, and no other line changes; while no box shows the line, no box has the focus.
#include "platform/PlaceKeeper.h"
#include "tests/support/WidgetKinds.h"
#include "tests/support/WindowActivation.h"
#include "tests/support/WindowSystemInput.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace place_keeper_test {

// A control drawn by hand that types nothing and takes the focus as a button does, and from the
// wheel as a slider may, of a class that says once what all its widgets are.
class DrawnTool : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("KeyboardKind", "Tool")
public:
    explicit DrawnTool(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::WheelFocus); }
};

namespace {

constexpr int Rows = 5;
constexpr int LineCount = 40;
constexpr int Notch = 120;

class DocumentWindow : public QWidget, public KeyboardPlace {
public:
    QStringList lines;
    std::vector<QLineEdit*> boxes;
    QWidget* page = new QWidget(this);
    QScrollBar* bar = new QScrollBar(Qt::Vertical, this);
    QPushButton* print = new QPushButton(QStringLiteral("Print"), this);
    QPushButton* remove = new QPushButton(QStringLiteral("Delete"), this);
    QLineEdit* search = new QLineEdit(this);
    DrawnTool* tool = new DrawnTool(this);
    PlaceKeeper keeper{*this, *this, this};
    int place = -1;
    int shownRows = Rows;  // the rows the page's height leaves room for
    bool gone = false;
    int saves = 0;
    int prints = 0;
    int sounds = 0;

    DocumentWindow()
    {
        for (int i = 0; i < LineCount; ++i) lines << QStringLiteral("line %1").arg(i);
        resize(400, 300);
        search->setGeometry(10, 10, 200, 24);
        print->setGeometry(220, 10, 70, 24);
        remove->setGeometry(300, 10, 70, 24);
        page->setGeometry(10, 50, 300, 200);
        bar->setGeometry(320, 50, 20, 200);
        tool->setGeometry(10, 260, 60, 30);
        bar->setRange(0, LineCount - Rows);
        bar->setPageStep(Rows);
        for (int r = 0; r < Rows; ++r) {
            auto* box = new QLineEdit(page);
            box->setGeometry(0, r * 40, 300, 30);
            box->installEventFilter(&commandKeys_);
            QObject::connect(box, &QLineEdit::textEdited, box, [this, r](const QString& text) {
                lines[bar->value() + r] = text;
            });
            boxes.push_back(box);
        }
        commandKeys_.window = this;
        // The wheel over the rows moves the document under them, as the bar does.
        page->installEventFilter(&commandKeys_);
        QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { ShowPage(); });
        QObject::connect(print, &QPushButton::clicked, this, [this] { ++prints; });
        QObject::connect(remove, &QPushButton::clicked, this, [this] {
            if (place < 0) return;
            lines.removeAt(place);
            gone = true;
        });
        ShowPage();
    }

    void ShowPage()
    {
        for (int r = 0; r < Rows; ++r) boxes[static_cast<size_t>(r)]->setText(lines.value(bar->value() + r));
        keeper.Restore();
    }

    int RowOf(int line) const { return line - bar->value(); }
    QLineEdit* BoxOf(int line) const
    {
        const int row = RowOf(line);
        return row >= 0 && row < shownRows ? boxes[static_cast<size_t>(row)] : nullptr;
    }

    // The page follows the window's height, and hides the rows it has no room for.
    void resizeEvent(QResizeEvent*) override
    {
        page->resize(page->width(), std::max(40, height() - 100));
        shownRows = std::clamp(page->height() / 40, 1, Rows);
        for (int r = 0; r < Rows; ++r) boxes[static_cast<size_t>(r)]->setVisible(r < shownRows);
    }

    bool HasPlace() const override { return place >= 0; }
    bool ShowsPlace(const QWidget& widget) const override
    {
        return std::find(boxes.begin(), boxes.end(), &widget) != boxes.end();
    }
    bool PlaceGone() const override { return gone; }
    QWidget* WidgetShowingPlace() override { return BoxOf(place); }
    void FocusPlace(QWidget& widget) override { widget.setFocus(Qt::OtherFocusReason); }
    void BringPlaceIntoView() override
    {
        if (RowOf(place) < 0) bar->setValue(place);
        else if (RowOf(place) >= shownRows) bar->setValue(place - shownRows + 1);
    }
    void PlaceChosen(QWidget& widget) override
    {
        place = -1;
        for (int r = 0; r < Rows; ++r)
            if (boxes[static_cast<size_t>(r)] == &widget) place = bar->value() + r;
    }
    bool ActsWithoutPlace(const QKeyEvent& key) override { return commandKeys_.Command(key); }
    void Refuse() override { ++sounds; }

private:
    struct CommandKeys : QObject {
        DocumentWindow* window = nullptr;
        bool Command(const QKeyEvent& key) const
        {
            if (key.modifiers() != Qt::ControlModifier || key.key() != Qt::Key_S) return false;
            ++window->saves;
            return true;
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) return Command(*static_cast<QKeyEvent*>(event));
            if (watched == window->page && event->type() == QEvent::Wheel) {
                QApplication::sendEvent(window->bar, event);
                return true;
            }
            return false;
        }
    } commandKeys_;
};

// A key typed to whatever has the focus, as the window system delivers it.
void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), modifiers);
}

QPoint Centre(const QWidget* w) { return w->rect().center(); }

// The control Tab takes the focus on to from `widget`.
QWidget* NextTabStop(QWidget* widget)
{
    for (QWidget* w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return w;
    return widget;
}

struct Move {
    const char* name;
    std::function<void(DocumentWindow&, QWidget& other)> act;
};

void Wheel(DocumentWindow& w, int notches)
{
    for (int k = 0; k < std::abs(notches); ++k)
        WindowSystemInput::QueueWheel(w.page, notches < 0 ? -Notch : Notch, Centre(w.page));
    WindowSystemInput::Deliver();
}

const std::vector<Move>& Moves()
{
    static const std::vector<Move> moves = {
        {"wheel 1 down", [](DocumentWindow& w, QWidget&) { Wheel(w, -1); }},
        {"wheel 10 down", [](DocumentWindow& w, QWidget&) { Wheel(w, -10); }},
        {"wheel 1 up", [](DocumentWindow& w, QWidget&) { Wheel(w, 1); }},
        {"wheel 10 up", [](DocumentWindow& w, QWidget&) { Wheel(w, 10); }},
        {"bar's lower arrow",
         [](DocumentWindow& w, QWidget&) {
             QTest::mouseClick(w.bar, Qt::LeftButton, {}, QPoint(w.bar->width() / 2, w.bar->height() - 3));
         }},
        {"bar's track",
         [](DocumentWindow& w, QWidget&) {
             QTest::mouseClick(w.bar, Qt::LeftButton, {}, QPoint(w.bar->width() / 2, w.bar->height() * 3 / 4));
         }},
        {"button", [](DocumentWindow& w, QWidget&) { QTest::mouseClick(w.print, Qt::LeftButton); }},
        {"drawn tool", [](DocumentWindow& w, QWidget&) { QTest::mouseClick(w.tool, Qt::LeftButton); }},
        // The tool takes the focus from the wheel, and the view does not move.
        {"wheel over the drawn tool",
         [](DocumentWindow& w, QWidget&) {
             WindowSystemInput::QueueWheel(w.tool, -Notch, Centre(w.tool));
             WindowSystemInput::Deliver();
         }},
        {"drawn tool after wheel 10 down",
         [](DocumentWindow& w, QWidget&) {
             Wheel(w, -10);
             QTest::mouseClick(w.tool, Qt::LeftButton);
         }},
        {"another window active while the view moves",
         [](DocumentWindow& w, QWidget& other) {
             QApplication::setActiveWindow(&other);
             w.bar->setValue(w.bar->value() + 12);
             QApplication::setActiveWindow(&w);
         }},
    };
    return moves;
}

class PlaceKeeperTest : public testing::Test {
protected:
    DocumentWindow w;
    QWidget other;

    void SetUp() override
    {
        other.resize(100, 100);
        other.show();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // The caret put at the end of `line`, clicked into where the page shows it.
    void ClickInto(int line)
    {
        w.bar->setValue(std::max(0, line - 2));
        QLineEdit* box = w.BoxOf(line);
        ASSERT_TRUE(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, Centre(box));
        ASSERT_TRUE(box->hasFocus());
        ASSERT_EQ(w.place, line);
        box->end(false);
    }

    // No box shows a caret the keys do not reach: the focus is in the place's box or on the
    // window itself.
    void ExpectNoStrayCaret()
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus == &w || !focus) return;
        EXPECT_EQ(focus, w.BoxOf(w.place)) << "a caret in a box that does not show the place";
    }
};

}  // namespace

// Each move × a key of each class: the character and Backspace change the place's line alone,
// Ctrl+S acts, Tab leaves the place's box for the next control.
TEST_F(PlaceKeeperTest, AKeyAfterAMoveTheUserDidNotAimReachesThePlace)
{
    constexpr int Line = 20;
    const QStringList before = w.lines;
    for (const Move& move : Moves())
        for (const int key : {int(Qt::Key_X), int(Qt::Key_Backspace), int(Qt::Key_S), int(Qt::Key_Tab)}) {
            SCOPED_TRACE(testing::Message() << move.name << ", key " << QKeySequence(key).toString().toStdString());
            w.lines = before;
            w.ShowPage();
            w.saves = 0;
            w.sounds = 0;
            ClickInto(Line);
            move.act(w, other);
            QApplication::processEvents();
            ExpectNoStrayCaret();
            const Qt::KeyboardModifiers mods = key == Qt::Key_S ? Qt::ControlModifier : Qt::NoModifier;
            Type(key, mods);
            QApplication::processEvents();
            ASSERT_TRUE(w.BoxOf(Line)) << "the place not brought back into view";
            QStringList expected = before;
            if (key == Qt::Key_X) expected[Line] += u'x';
            if (key == Qt::Key_Backspace) expected[Line].chop(1);
            EXPECT_EQ(w.lines, expected);
            EXPECT_EQ(w.saves, key == Qt::Key_S ? 1 : 0);
            EXPECT_EQ(w.sounds, 0);
            if (key == Qt::Key_Tab)
                EXPECT_EQ(QApplication::focusWidget(), NextTabStop(w.BoxOf(Line)));
            else
                EXPECT_TRUE(w.BoxOf(Line)->hasFocus());
        }
}

// A resize that leaves no room for the place's row takes the focus from its box, which the
// toolkit hands on to the next control: the keys wait for the place instead, and the next one
// brings it back into view and lands in it.
TEST_F(PlaceKeeperTest, AResizeThatHidesThePlacesBoxLeavesTheKeysWithThePlace)
{
    constexpr int Line = 20;
    const QSize size = w.size();
    ClickInto(Line);
    ASSERT_EQ(w.RowOf(Line), 2);
    w.resize(size.width(), 100 + 2 * 40);
    QApplication::processEvents();
    ASSERT_EQ(w.shownRows, 2);
    ASSERT_FALSE(w.BoxOf(Line));
    ExpectNoStrayCaret();
    Type(Qt::Key_X);
    EXPECT_EQ(w.lines[Line], QStringLiteral("line 20x"));
    EXPECT_EQ(w.search->text(), QString());
    EXPECT_TRUE(w.BoxOf(Line) && w.BoxOf(Line)->hasFocus());
    w.resize(size);
    QApplication::processEvents();
}

// The view moved off the place: the keys wait on the window, past a modifier pressed alone.
TEST_F(PlaceKeeperTest, WhileNoBoxShowsThePlaceTheWindowHoldsTheKeys)
{
    ClickInto(20);
    w.bar->setValue(0);
    EXPECT_TRUE(w.keeper.Holds());
    EXPECT_EQ(QApplication::focusWidget(), &w);
    Type(Qt::Key_Shift);
    EXPECT_TRUE(w.keeper.Holds());
    EXPECT_EQ(w.bar->value(), 0) << "a modifier alone brought the place back";
    // The place on the page's lowest row: brought back by as little as needed.
    Type(Qt::Key_Y);
    EXPECT_EQ(w.RowOf(20), Rows - 1);
    EXPECT_EQ(w.lines[20], QStringLiteral("line 20y"));
}

// A click into another box is the user choosing: the keeper lets the keys go there.
TEST_F(PlaceKeeperTest, AClickIntoAnotherBoxChoosesIt)
{
    ClickInto(20);
    QTest::mouseClick(w.search, Qt::LeftButton, {}, Centre(w.search));
    QApplication::processEvents();
    EXPECT_TRUE(w.search->hasFocus());
    Type(Qt::Key_Q);
    EXPECT_EQ(w.search->text(), QStringLiteral("q"));
    EXPECT_EQ(w.lines[20], QStringLiteral("line 20"));
}

// The place's line deleted by a button: a key sounds and changes nothing, a command key acts.
TEST_F(PlaceKeeperTest, WhereThePlaceIsGoneAKeySoundsAndACommandKeyActs)
{
    ClickInto(20);
    w.bar->setValue(0);
    QTest::mouseClick(w.remove, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(w.gone);
    const QStringList after = w.lines;
    EXPECT_EQ(QApplication::focusWidget(), &w);
    Type(Qt::Key_X);
    EXPECT_EQ(w.sounds, 1);
    EXPECT_EQ(w.lines, after);
    Type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.saves, 1);
    EXPECT_EQ(w.sounds, 1);
}

// Each widget is of a kind by what it is: the rows show the place, the search box takes typing of
// its own, the buttons, the bar and the drawn control are tools, the page a click gives no focus.
TEST_F(PlaceKeeperTest, EveryWidgetIsOfAKindByWhatItIs)
{
    EXPECT_EQ(WidgetKinds::OfNoKind(w), QStringList());
    EXPECT_EQ(PlaceKeeper::KindOf(*w.boxes[0]), PlaceKeeper::Kind::Place);
    EXPECT_EQ(PlaceKeeper::KindOf(*w.search), PlaceKeeper::Kind::OwnBox);
    for (QWidget* tool : {static_cast<QWidget*>(w.print), static_cast<QWidget*>(w.bar), static_cast<QWidget*>(w.tool),
                          w.page})
        EXPECT_EQ(PlaceKeeper::KindOf(*tool), PlaceKeeper::Kind::Tool) << tool->metaObject()->className();
    // A widget that takes the focus from a click and is of no class known to type nothing.
    QWidget unknown(&w);
    unknown.setFocusPolicy(Qt::StrongFocus);
    EXPECT_EQ(WidgetKinds::OfNoKind(w).size(), 1);
}

// A dialog over the window moves the view while it is up, so that the box the focus last had
// shows another line; as the dialog goes, the window system activates the window again: the
// keys go to the place, not to that box.
TEST_F(PlaceKeeperTest, TheWindowActivatedAgainGivesTheKeysToThePlace)
{
    WindowActivation::ParentActivatedOnClose windowManager;
    // The window system's own record of the active window, not only the toolkit's.
    WindowActivation::Deactivate();
    WindowActivation::Activate(w);
    ASSERT_EQ(QApplication::activeWindow(), &w);
    constexpr int Line = 20;
    const QStringList before = w.lines;
    ClickInto(Line);
    QWidget* box = w.BoxOf(Line);
    QDialog dialog(&w);
    dialog.setModal(true);
    dialog.show();
    WindowActivation::Activate(dialog);
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    w.bar->setValue(Line + 10);
    const int shownThere = w.bar->value() + static_cast<int>(std::find(w.boxes.begin(), w.boxes.end(), box) - w.boxes.begin());
    dialog.accept();
    WindowSystemInput::Deliver();
    ASSERT_EQ(QApplication::activeWindow(), &w);
    ExpectNoStrayCaret();
    Type(Qt::Key_X);
    QStringList expected = before;
    expected[Line] += u'x';
    EXPECT_EQ(w.lines, expected) << "typed into line " << shownThere << " instead";
    EXPECT_TRUE(w.BoxOf(Line) && w.BoxOf(Line)->hasFocus());
}

// Another program's window in front and back, as the window system does it, through a view
// moved meanwhile by the program itself: the keys stay with the place.
TEST_F(PlaceKeeperTest, AnotherProgramInFrontAndBackLeavesTheKeysWithThePlace)
{
    constexpr int Line = 20;
    const QStringList before = w.lines;
    for (const int moved : {12, -2}) {
        SCOPED_TRACE(moved);
        w.lines = before;
        w.ShowPage();
        ClickInto(Line);
        WindowActivation::Deactivate();
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        w.bar->setValue(w.bar->value() + moved);
        WindowActivation::Activate(w);
        ASSERT_EQ(QApplication::activeWindow(), &w);
        ExpectNoStrayCaret();
        Type(Qt::Key_X);
        QStringList expected = before;
        expected[Line] += u'x';
        EXPECT_EQ(w.lines, expected);
    }
}

// The window disabled for a piece of work hands the focus away from the place's box; enabled
// again, the keys go back to the place, in view or not.
TEST_F(PlaceKeeperTest, TheWindowEnabledAgainGivesTheKeysToThePlace)
{
    constexpr int Line = 20;
    const QStringList before = w.lines;
    for (const int moved : {0, 12}) {
        SCOPED_TRACE(moved);
        w.lines = before;
        w.ShowPage();
        ClickInto(Line);
        w.setEnabled(false);
        w.bar->setValue(w.bar->value() + moved);
        QApplication::processEvents();
        w.setEnabled(true);
        QApplication::processEvents();
        ExpectNoStrayCaret();
        Type(Qt::Key_X);
        QStringList expected = before;
        expected[Line] += u'x';
        EXPECT_EQ(w.lines, expected);
    }
}

}  // namespace place_keeper_test

#include "PlaceKeeperTest.moc"
