// The keyboard's place on the tape is the caret's element, not a row box: whatever moves the
// focus or the view without the user choosing another row (the wheel, the bar, the window's
// activation, a dialog, a resize, a key of the window), the next key lands in that element or
// acts from it, every command that works on "the current" row works on it, and no row box shows
// a caret or the focus shading where the keys do not go.
#include "TapeTyping.h"
#include "calculator/ui/ReducedCalculator.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/WidgetKinds.h"
#include "tests/support/WindowSystemInput.h"
#include <string>
#include <vector>

#include <QApplication>
#include <cmath>
#include <QClipboard>
#include <QGuiApplication>
#include <QAction>
#include <QStyleHints>
#include <QMenuBar>
#include <QDialog>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// ---- the tape alone -----------------------------------------------------------------------------

// 10, 20, ... 300 typed with Enter after each, 15 rows shown.
void TypeThirtyFigures(TapeController& tape) {
    tape.SetVisibleRows(14);
    tape.ClearAll();
    tape.RowFocused(0, 0);
    for (int k = 1; k <= 30; ++k) TypeText(tape, QString::number(10 * k) + u'\r');
}

// The row showing 220 clicked, the wheel turned three notches up (the tape scrolled nine rows
// back), then M+ and MR: both act on 220, which keeps its figure, and so does the total.
TEST(TapeKeeper, MemoryPlusAndRecallActOnTheCaretsElementAfterAScroll) {
    TapeController tape(15, PointLocale());
    TypeThirtyFigures(tape);
    const int element = 21;  // 220
    ASSERT_EQ(Shown(tape.TapeData().Value(element)), QStringLiteral("220"));
    const int row = element - tape.ScrollValue();
    ASSERT_GE(row, 0);
    tape.RowFocused(row, 3);
    const QString total = tape.TotalText();
    for (int back : {9, 1, 15}) {
        SCOPED_TRACE(back);
        tape.ScrollChanged(std::max(tape.ScrollValue() - back, 0));
        tape.MemoryPlus();
        EXPECT_EQ(Shown(tape.MemoryValue()), QStringLiteral("220"));
        tape.ScrollChanged(std::max(tape.ScrollValue() - back, 0));
        tape.MemoryRecall();
        EXPECT_EQ(Shown(tape.TapeData().Value(element)), QStringLiteral("220"));
        EXPECT_EQ(tape.TotalText(), total);
        EXPECT_TRUE(tape.CaretShown());
        EXPECT_EQ(tape.CurrentElement(), element);
    }
}

// The shading goes with the caret's element: on the row now showing it, or on none.
TEST(TapeKeeper, TheFocusShadingFollowsTheCaretsElement) {
    TapeController tape(15, PointLocale());
    TypeThirtyFigures(tape);
    const int element = 21;
    tape.RowFocused(element - tape.ScrollValue(), 0);
    for (int scroll : {tape.ScrollValue() - 3, tape.ScrollValue() - 9, 0, tape.ScrollMax(), element}) {
        SCOPED_TRACE(scroll);
        tape.ScrollChanged(scroll);
        const bool shown = element >= tape.ScrollValue() && element <= tape.ScrollValue() + tape.LastTapeRow();
        EXPECT_EQ(tape.CaretShown(), shown);
        for (int r = 0; r <= tape.LastTapeRow(); ++r) {
            const bool caretsRow = shown && r == element - tape.ScrollValue();
            EXPECT_EQ(tape.Row(r).back == TapeRowView::Back::Focused, caretsRow) << "row " << r;
        }
    }
}

// A keypad figure that would take the row's number past what the tape holds is refused and
// stores nothing: not the row's figure rounded to the decimals shown.
TEST(TapeKeeper, AKeypadFigureTheTapeCannotHoldStoresNothing) {
    for (int decimals : {0, 2}) {
        SCOPED_TRACE(decimals);
        TapeController tape(12, PointLocale());
        tape.SetVisibleRows(11);
        tape.ClearAll();
        tape.RowFocused(0, 0);
        const QString typed = QStringLiteral("7922816251426433759354395033.4");
        TypeText(tape, typed);
        ASSERT_EQ(Shown(tape.TapeData().Value(0)), typed);
        tape.SetDecimals(decimals);
        tape.RowCaretMoved(0, static_cast<int>(tape.Row(0).text.size()));
        tape.TakeRefusal();
        tape.Keypad(KeypadKey(9));
        EXPECT_EQ(Shown(tape.TapeData().Value(0)), typed);
        EXPECT_TRUE(tape.TakeRefusal().has_value());
    }
}

// Other decimals show the caret's figure afresh; the caret stays at the end or after the same
// figures, so that a keypad figure goes where the user had the caret, not into the middle of
// the number at the old character index.
TEST(TapeKeeper, AFigureAfterADecimalsChangeGoesWhereTheCaretWas) {
    const struct {
        const char* typed;
        int caret;  // -1: the end
        int decimals;
        const char* shown;
        const char* after;
    } cases[] = {
        {"7234567890123456789012345678.9", -1, 0, "7,234,567,890,123,456,789,012,345,679", "72345678901234567890123456799"},
        {"1234.5", -1, 3, "1,234.500", "1234.5009"},
        {"1234.5", 2, 2, "1,234.50", "12934.5"},
        {"1234.5", 0, 2, "1,234.50", "91234.5"},
        {"1234.56", 3, 0, "1,235", "12395"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " caret " << c.caret << ", decimals " << c.decimals);
        TapeController tape(12, PointLocale());
        tape.SetVisibleRows(11);
        tape.ClearAll();
        tape.RowFocused(0, 0);
        TypeText(tape, QString::fromLatin1(c.typed));
        if (c.caret >= 0) tape.RowCaretMoved(0, c.caret);
        tape.SetDecimals(c.decimals);
        ASSERT_EQ(tape.Row(0).text, QString::fromLatin1(c.shown));
        tape.Keypad(KeypadKey(9));
        EXPECT_EQ(Shown(tape.TapeData().Value(0)), QString::fromLatin1(c.after));
        EXPECT_FALSE(tape.TakeRefusal().has_value());
    }
}

// ---- the windows --------------------------------------------------------------------------------

class TapeKeeperWindowTest : public ::testing::TestWithParam<EngineVariant> {
public:
    void SetUp() override {
        if (Reduced()) {
            ReducedCalculatorHandOver handOver{clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15),
                                               QStringLiteral("1,000.10"), PointLocale()};
            window = NewReducedCalculator(handOver, &owner);
        } else {
            CalculatorServices services{vars, clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15),
                                        QStringLiteral("1,000.10"), PointLocale(), QString(), {}, {}, {}, {}};
            window = new Rolling_Caculator(std::move(services), &owner);
            window->setWindowFlag(Qt::Window);
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        other.resize(100, 100);
    }
    void TearDown() override { window->close(); }
    bool Reduced() const { return GetParam() == EngineVariant::Reduced; }

    // 10, 20, ... in every row made and 25 more, pasted as Paste Numbers pastes them.
    void FillTape() {
        QStringList figures;
        for (int k = 1; k <= window->K() + 26; ++k) figures << QString::number(10 * k);
        window->Controller().PasteNumbers(figures.join(QStringLiteral("\r\n")));
        window->ShowTape();
    }
    QString Element(int i) const { return Shown(window->Controller().TapeData().Value(i)); }
    QStringList Elements() const {
        QStringList all;
        for (int i = 0; i < window->Controller().TapeData().Length(); ++i) all << Element(i);
        return all;
    }
    int First() const { return window->Controller().ScrollValue(); }
    QLineEdit* RowOf(int element) const {
        const int row = element - First();
        return row >= 0 && row <= window->LastTapeRow() ? window->CalAmount(row) : nullptr;
    }
    // Nothing the keys do not reach shows a caret or the focus shading: the focus is in the row
    // showing the caret's element, or on no box; only that row is shaded.
    void ExpectNoCaretAstray(int element) const {
        QWidget* focus = QApplication::focusWidget();
        if (auto* box = qobject_cast<QLineEdit*>(focus)) {
            EXPECT_EQ(box, RowOf(element)) << "a caret shows in another box";
        }
        for (int r = 0; r <= window->LastTapeRow(); ++r) {
            if (window->Controller().Row(r).back == TapeRowView::Back::Focused) {
                EXPECT_EQ(First() + r, element) << "row " << r << " is shaded";
            }
        }
    }
    void Reactivate() {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QWidget owner;
    QWidget other;
    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
    Rolling_Caculator* window = nullptr;
};

// Every widget of the window that a click reaches, shown now or later, is of a kind the keeper
// knows without anyone listing it: the row boxes show the caret's element, and the keypad, the
// function keys, the bar and the menus are tools.
TEST_P(TapeKeeperWindowTest, EveryWidgetOfTheWindowIsOfAKind) {
    EXPECT_EQ(WidgetKinds::OfNoKind(*window), QStringList());
    for (int row = 0; row <= window->K(); ++row)
        EXPECT_EQ(PlaceKeeper::KindOf(*window->CalAmount(row)), PlaceKeeper::Kind::Place) << row;
    EXPECT_EQ(PlaceKeeper::KindOf(*window->ScrollNum()), PlaceKeeper::Kind::Tool);
    EXPECT_GT(WidgetKinds::CountOf(*window, PlaceKeeper::Kind::Tool), 10);
}

void Wheel(Rolling_Caculator& w, int notches) {
    QWidget* over = w.CalAmount(w.LastTapeRow() / 2);
    WindowSystemInput::QueueWheel(over, 120 * notches);
    WindowSystemInput::Deliver();
}

void ClickBar(Rolling_Caculator& w, int fromTop) {
    QWidget* bar = w.ScrollNum();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, fromTop >= 0 ? fromTop : bar->height() + fromTop));
}

struct Move {
    std::string name;
    std::function<void(TapeKeeperWindowTest&, Rolling_Caculator&)> make;
    bool full = false;  // the full window's alone
    bool clicksWidget = false;  // a click on a widget of the window, which may act on the tape
};

// Every widget of the window that a click reaches and that is no line box: the tools, keys,
// buttons, bars, labels and menus the user can click besides a row, found in the window's
// widget tree so that a button added to the window is clicked here too. A row box shows the
// place, and the total box is a box of its own.
std::vector<QWidget*> ClickableWidgets(QWidget& window) {
    std::vector<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        if (qobject_cast<QLineEdit*>(w)) continue;
        if (WindowSystemInput::WidgetOnTop(w) != w) continue;
        found.push_back(w);
    }
    return found;
}

std::string NameOf(const QWidget& w) {
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    const auto* button = qobject_cast<const SuperButton*>(&w);
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return (button ? name + QStringLiteral(" \"%1\"").arg(button->Caption()) : name).toStdString() + " at " +
           std::to_string(at.x()) + "," + std::to_string(at.y());
}

// Clicks `w` and answers what the click opened: a menu or a dialog is closed.
void ClickAndClose(Rolling_Caculator& window, QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int k = 0; k < 5; ++k) {
        QWidget* open = QApplication::activePopupWidget();
        if (!open) open = QApplication::activeModalWidget();
        if (!open) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &window && top->isVisible() && top->parentWidget() == &window) open = top;
        }
        if (!open) break;
        open->close();
        QCoreApplication::processEvents();
    }
    if (!window.isActiveWindow()) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

// What the place is given and what a key of each class does from it, every place a row at the
// top, in the middle or at the bottom of the view: the figure lands in the caret's element, the
// other keys act from it, and no other element changes.
TEST_P(TapeKeeperWindowTest, EveryKeyAfterEveryMoveActsFromTheCaretsElement) {
    std::vector<Move> moves = {
        {"nothing", [](TapeKeeperWindowTest&, Rolling_Caculator&) {}},
        {"wheel 1 up", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { Wheel(w, 1); }},
        {"wheel 1 down", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { Wheel(w, -1); }},
        {"wheel 10 up", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { Wheel(w, 10); }},
        {"wheel 10 down", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { Wheel(w, -10); }},
        {"bar's up arrow", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { ClickBar(w, 1); }},
        {"bar's down arrow", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { ClickBar(w, -2); }},
        {"bar's track", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { ClickBar(w, -w.ScrollNum()->width() - 4); }},
        {"window deactivated and activated", [](TapeKeeperWindowTest& t, Rolling_Caculator&) { t.Reactivate(); }},
        {"a dialog opened and closed",
         [](TapeKeeperWindowTest&, Rolling_Caculator& w) {
             QDialog dialog(&w);
             dialog.show();
             dialog.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
             dialog.close();
             w.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
         }},
        {"resized smaller and larger",
         [](TapeKeeperWindowTest&, Rolling_Caculator& w) {
             const QSize size = w.size();
             w.resize(size.width(), size.height() - size.height() / 4);
             w.Form_Resize();
             w.resize(size);
             w.Form_Resize();
         }},
        {"M=", [](TapeKeeperWindowTest&, Rolling_Caculator& w) { QTest::mouseClick(w.MemoryRc(2), Qt::LeftButton); }, true},
        {"wheel 10 up, then M=",
         [](TapeKeeperWindowTest&, Rolling_Caculator& w) {
             Wheel(w, 10);
             QTest::mouseClick(w.MemoryRc(2), Qt::LeftButton);
         },
         true},
    };
    FillTape();
    for (QWidget* w : ClickableWidgets(*window))
        for (const int notches : {0, 3})
            moves.push_back({NameOf(*w) + " clicked after " + std::to_string(notches) + " notches down",
                             [w, notches](TapeKeeperWindowTest&, Rolling_Caculator& win) {
                                 if (notches != 0) Wheel(win, -notches);
                                 ClickAndClose(win, w);
                             },
                             false, true});
    const struct {
        const char* name;
        std::function<void()> type;
        std::function<QString(QString)> element;  // the element's figure afterwards, from its row's text
        int caretMoves = 0;                        // the element the focus goes on to
    } keys[] = {
        {"a figure", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::NoModifier); },
         [](QString s) { return s + u'7'; }},
        {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, {}, 1},
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, {}, -100},
        {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }, {}, -100},
        {"Backspace", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); },
         [](QString s) {
             s.chop(1);
             return s;
         }},
        {"Down", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); }, {}, 1},
        {"Ctrl+S", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }, {}},
    };
    FillTape();
    const QStringList filled = Elements();
    const int last = window->LastTapeRow();
    ASSERT_GE(last, 2);
    const int middle = window->Controller().ScrollMax() / 2;
    ASSERT_GT(middle, 0);
    for (const Move& move : moves)
        for (int row : {0, last / 2, last})
            for (const auto& key : keys) {
                if (move.full && Reduced()) continue;
                // A widget's click is tried from the top row, which its wheel notches take out of view.
                if (move.clicksWidget && row != 0) continue;
                SCOPED_TRACE(std::string(key.name) + " after " + move.name + ", row " + std::to_string(row) + " of " +
                             std::to_string(last));
                FillTape();
                window->ScrollNum()->SetValue(middle);
                QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
                QTest::keyClick(window->CalAmount(row), Qt::Key_End);
                int element = middle + row;
                QString shown = window->CalAmount(row)->text();
                move.make(*this, *window);
                // A click may act on the tape (a keypad key types into the caret's element, an
                // operator key moves the caret on): the keys then act from where it left the
                // caret, on the tape it left.
                const QStringList before = move.clicksWidget ? Elements() : filled;
                if (move.clicksWidget && window->Controller().CaretElement() != element) {
                    element = window->Controller().CaretElement();
                    ASSERT_NE(RowOf(element), nullptr) << "a command that chose another element left it out of view";
                }
                if (move.clicksWidget && RowOf(element)) shown = RowOf(element)->text();
                ExpectNoCaretAstray(element);
                key.type();
                QStringList expected = before;
                if (key.element) {
                    // The row shows the figure with the window's decimals; the element takes its number.
                    // The reduced tape shows a negative figure in parentheses; an entry a click
                    // made (a function's, a percent) is no figure to compare.
                    QString typed = key.element(shown).remove(u',');
                    const double sign = Reduced() && shown.startsWith(u'(') ? -1 : 1;
                    if (Reduced()) typed.remove(u'(').remove(u')');
                    bool figure = false;
                    const double value = typed.toDouble(&figure);
                    if (figure || !move.clicksWidget) EXPECT_DOUBLE_EQ(Element(element).toDouble(), sign * value);
                    expected[element] = Element(element);
                }
                EXPECT_EQ(Elements(), expected);
                if (key.caretMoves != -100) {
                    QLineEdit* box = RowOf(element + key.caretMoves);
                    ASSERT_NE(box, nullptr);
                    EXPECT_EQ(QApplication::focusWidget(), box);
                    ExpectNoCaretAstray(element + key.caretMoves);
                }
            }
}

// Every command that works on the current row works on the caret's element after the wheel
// took it out of view: the keypad, M+ and MR, %, +/-, Del, C, Pi and a function button. The
// tape's other elements keep their figures.
TEST_P(TapeKeeperWindowTest, EveryCommandActsOnTheCaretsElementAfterAScroll) {
    struct Command {
        const char* name;
        std::function<void(Rolling_Caculator&)> click;
        bool full = false;
    };
    const Command commands[] = {
        {"keypad 8", [](Rolling_Caculator& w) { QTest::mouseClick(w.CalC_Button(8), Qt::LeftButton); }},
        {"keypad Del", [](Rolling_Caculator& w) { QTest::mouseClick(w.CalC_Button(int(KeypadKey::Delete)), Qt::LeftButton); }, true},
        {"keypad C", [](Rolling_Caculator& w) { QTest::mouseClick(w.CalC_Button(int(KeypadKey::Clear)), Qt::LeftButton); }},
        {"keypad +/-", [](Rolling_Caculator& w) { QTest::mouseClick(w.CalC_Button(int(KeypadKey::Sign)), Qt::LeftButton); }, true},
        {"keypad %", [](Rolling_Caculator& w) { QTest::mouseClick(w.CalC_Button(int(KeypadKey::Percent)), Qt::LeftButton); }, true},
        {"Pi", [](Rolling_Caculator& w) { QTest::mouseClick(w.PieValue(), Qt::LeftButton); }, true},
        {"a function button", [](Rolling_Caculator& w) { QTest::mouseClick(w.Stific(0), Qt::LeftButton); }, true},
        {"M+ then MR", [](Rolling_Caculator& w) {
             QTest::mouseClick(w.MemoryRc(0), Qt::LeftButton);
             Wheel(w, 10);
             QTest::mouseClick(w.MemoryRc(1), Qt::LeftButton);
         }, true},
    };
    FillTape();
    const QStringList filled = Elements();
    const int last = window->LastTapeRow();
    const int middle = window->Controller().ScrollMax() / 2;
    for (const Command& command : commands)
        for (int row : {0, last / 2, last})
            for (int notches : {10, -10, 1}) {
                if (command.full && Reduced()) continue;
                SCOPED_TRACE(QStringLiteral("%1, row %2, %3 notches").arg(QString::fromLatin1(command.name)).arg(row).arg(notches)
                                 .toStdString());
                FillTape();
                window->ScrollNum()->SetValue(middle);
                QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
                QTest::keyClick(window->CalAmount(row), Qt::Key_End);
                const int element = middle + row;
                Wheel(*window, notches);
                // The same command with the element in view, on a second tape, tells what it makes.
                command.click(*window);
                const QStringList after = Elements();
                for (int i = 0; i < after.size(); ++i)
                    if (i != element) EXPECT_EQ(after[i], filled[i]) << "element " << i;
                ASSERT_NE(RowOf(element), nullptr);
                if (QString(command.name) == QStringLiteral("M+ then MR")) {
                    EXPECT_EQ(after[element], filled[element]);
                } else {
                    EXPECT_NE(after[element], filled[element]);
                }
            }
}

// Random sessions of clicks into rows, figures, Backspace and Enter typed, keypad figures, M+
// and MR, mixed with turns of the wheel and clicks on the bar, and with the window's commands:
// the keypad's operators, C, Del and +/-, an operator button, Copy Numbers, other decimals and
// back, Sort Numbers and Clear All, against a model of the figures.
TEST_P(TapeKeeperWindowTest, RandomSessionsKeepTheFiguresTheModelKeeps) {
    if (Reduced()) GTEST_SKIP() << "the model keeps figures as the full window shows them";
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        FillTape();
        QStringList model = Elements();
        const auto length = [&model] { return static_cast<int>(model.size()); };
        int caret = 0;
        QString memory = Shown(window->Controller().MemoryValue());  // kept from the session before
        auto clickRow = [&](int row) {
            QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
            QTest::keyClick(window->CalAmount(row), Qt::Key_End);
            caret = First() + row;
        };
        clickRow(0);
        for (int step = 0; step < 60; ++step) {
            const int what = random.bounded(17);
            QString trace = QStringLiteral("step %1: %2, caret %3").arg(step).arg(what).arg(caret);
            SCOPED_TRACE(trace.toStdString());
            // The event loop runs between two inputs: what a click posted (the keys handed back
            // to the caret's row) has run. A job's progress window (a sort) may have taken the
            // activation, which the window system gives back as it goes.
            QCoreApplication::processEvents();
            if (!window->isActiveWindow()) {
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            }
            switch (what) {
            case 0: clickRow(random.bounded(window->LastTapeRow() + 1)); break;
            case 1: {
                if (model[caret].size() > 18) break;
                const int digit = random.bounded(10);
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + digit));
                model[caret] += QChar(u'0' + digit);
                break;
            }
            case 2:
                if (model[caret].startsWith(u'-') && model[caret].size() <= 2) break;  // no figure left
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                model[caret].chop(1);
                break;
            case 3:
                if (caret + 1 >= length()) break;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                ++caret;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
                break;
            case 4: Wheel(*window, random.bounded(-6, 7)); break;
            case 5: ClickBar(*window, random.bounded(2) ? 1 : -2); break;
            case 6: {
                if (model[caret].size() > 18) break;
                const int digit = random.bounded(10);
                QTest::mouseClick(window->CalC_Button(digit), Qt::LeftButton);
                model[caret] += QChar(u'0' + digit);
                break;
            }
            case 7:
                QTest::mouseClick(window->MemoryRc(0), Qt::LeftButton);
                memory = model[caret];
                break;
            case 8:
                QTest::mouseClick(window->MemoryRc(1), Qt::LeftButton);
                model[caret] = memory;
                clickRow(caret - First());
                break;
            case 9:
                // An operator key moves the caret on to the next element.
                if (caret + 1 >= length()) break;
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Plus)), Qt::LeftButton);
                ++caret;
                break;
            case 10:
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Clear)), Qt::LeftButton);
                model[caret].clear();
                break;
            case 11:
                if (model[caret].startsWith(u'-') && model[caret].size() <= 2) break;  // no figure left
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Delete)), Qt::LeftButton);
                model[caret].chop(1);
                break;
            case 12:
                if (model[caret].isEmpty() || model[caret] == QStringLiteral("0")) break;
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Sign)), Qt::LeftButton);
                if (model[caret].startsWith(u'-')) model[caret].remove(0, 1);
                else model[caret].prepend(u'-');
                break;
            case 13: {
                const int row = random.bounded(window->LastTapeRow() + 1);
                QTest::mouseClick(window->Op(row), Qt::LeftButton);
                break;
            }
            case 14:
                window->C_m()->trigger();
                window->dp1(random.bounded(7))->trigger();
                window->dp1(VariableDecimals)->trigger();
                break;
            case 15: {
                window->SortNm()->trigger();
                QCoreApplication::processEvents();
                // The positive figures change places, none changes; the sort keeps no other.
                const auto positives = [](QStringList figures) {
                    figures.removeIf([](const QString& f) { return f.isEmpty() || f.startsWith(u'-') || f == QStringLiteral("0"); });
                    std::sort(figures.begin(), figures.end());
                    return figures;
                };
                ASSERT_EQ(positives(Elements()), positives(model));
                model = Elements();
                caret = window->Controller().CaretElement();
                break;
            }
            default:
                if (random.bounded(4) != 0) break;  // seldom: it ends the long tape
                window->Clear_Total()->trigger();
                QCoreApplication::processEvents();
                model = Elements();
                for (const QString& figure : model) EXPECT_TRUE(figure.isEmpty() || figure == QStringLiteral("0")) << figure.toStdString();
                caret = window->Controller().CaretElement();
                memory = Shown(window->Controller().MemoryValue());
                break;
            }
            for (QString& figure : model) {
                while (figure.size() > 1 && figure.startsWith(u'0')) figure.remove(0, 1);
            }
            // An element holds no value after Clear All, 0 after its figures were deleted: both
            // show no figure, and the tape's length past its last figure is only room.
            QStringList expected = model, elements = Elements();
            for (QStringList* figures : {&expected, &elements}) {
                for (QString& figure : *figures)
                    if (figure.isEmpty()) figure = QStringLiteral("0");
                while (!figures->isEmpty() && figures->size() > caret + 1 && figures->back() == QStringLiteral("0"))
                    figures->removeLast();
            }
            ASSERT_EQ(elements.size(), expected.size());
            for (qsizetype i = 0; i < elements.size(); ++i) ASSERT_EQ(elements[i], expected[i]) << "element " << i;
            ASSERT_EQ(window->Controller().CaretElement(), caret);
        }
    }
}

// Three quick clicks on keypad 9, the second of them a double click as the toolkit makes it:
// every click is a figure the user meant.
TEST_P(TapeKeeperWindowTest, QuickClicksOnAKeypadFigureTypeItEachTime) {
    QTest::mouseClick(window->CalAmount(0), Qt::LeftButton);
    WindowSystemInput::QueueQuickClicks(window->CalC_Button(9), 3);
    WindowSystemInput::Deliver();
    EXPECT_EQ(Element(0), QStringLiteral("999"));
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("999"));
}

// ---- every press counts, and the place keeps its caret and selection ---------------------------

// Two left clicks on `widget`'s middle, the second `gap` ms after the first, queued with the
// window system's stamps: within a double click's time the toolkit makes the second a double
// click. Nothing waits.
void QueueTwoClicks(QWidget* widget, ulong gap) {
    const ulong start = WindowSystemInput::NextClickTime();
    WindowSystemInput::QueueClickAt(widget, widget->rect().center(), start);
    WindowSystemInput::QueueClickAt(widget, widget->rect().center(), start + gap);
    WindowSystemInput::NextClickTime();
}

// Counts the double clicks the toolkit makes on a widget.
class DoubleClicks : public QObject {
public:
    explicit DoubleClicks(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) ++count;
        return false;
    }
};

// Everything a press of a button can change: the tape's figures and operators, the caret's
// element, the total and the memory.
QString TapeState(Rolling_Caculator& w) {
    const TapeController& tape = w.Controller();
    QStringList state;
    for (int i = 0; i < tape.TapeData().Length(); ++i)
        state << QString(tape.TapeData().Op(i)) + Shown(tape.TapeData().Value(i));
    while (!state.isEmpty() && (state.back() == QStringLiteral("+0") || state.back() == QStringLiteral("+")))
        state.removeLast();
    return state.join(u' ') + QStringLiteral(" | caret %1 | = %2 | M %3")
                                   .arg(tape.CaretElement())
                                   .arg(tape.TotalText(), tape.MemoryCaption());
}

// Every button of the window, clicked twice quickly (a double click 50 to 300 ms apart), leaves
// the tape as two clicks far apart do: a button whose every press does something (+/-, %, an
// operator, a row's operator button, a figure) acts twice, one whose second press changes
// nothing (C, Pi, M+, a function) may act once and still does the same.
TEST_P(TapeKeeperWindowTest, ADoubleClickOnAnyButtonActsAsTwoClicks) {
    std::vector<std::pair<std::string, QWidget*>> buttons;
    for (SuperButton* b : window->findChildren<SuperButton*>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        // The function editor's button opens its window, which a second click only raises.
        if (!Reduced() && b == window->Stific(23)) continue;
        buttons.emplace_back(NameOf(*b), b);
    }
    ASSERT_GT(buttons.size(), Reduced() ? 18u : 60u);
    const auto start = [this] {
        window->Clear_Total_Click();
        QTest::mouseClick(window->CalAmount(0), Qt::LeftButton);
        WindowSystemInput::QueueKey(window, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        WindowSystemInput::Deliver();
        ASSERT_EQ(Element(0), QStringLiteral("5"));
    };
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        start();
        WindowSystemInput::QueueClick(button);
        WindowSystemInput::QueueClick(button);
        WindowSystemInput::Deliver();
        const QString twoClicks = TapeState(*window);
        for (const ulong gap : {50ul, 150ul, 300ul}) {
            if (static_cast<int>(gap) >= interval) continue;
            SCOPED_TRACE(gap);
            start();
            DoubleClicks doubles(button);
            QueueTwoClicks(button, gap);
            WindowSystemInput::Deliver();
            ASSERT_EQ(doubles.count, 1) << "the toolkit made no double click";
            EXPECT_EQ(TapeState(*window), twoClicks);
        }
    }
}

// What the double click of the buttons that act on every press makes of "5".
TEST_P(TapeKeeperWindowTest, AQuickSecondClickCountsOnSignPercentAndOperators) {
    struct Case {
        const char* name;
        std::function<QWidget*(Rolling_Caculator&)> button;
        const char* element0;
        QChar op1;
        bool full;
    };
    const Case cases[] = {
        {"+/-", [](Rolling_Caculator& w) { return w.CalC_Button(int(KeypadKey::Sign)); }, "5", u'+', true},
        {"%", [](Rolling_Caculator& w) { return w.CalC_Button(int(KeypadKey::Percent)); }, "5", u'+', true},
        {"row 1's operator", [](Rolling_Caculator& w) { return w.Op(1); }, "5", u'x', false},
    };
    for (const Case& c : cases)
        for (const ulong gap : {50ul, 150ul, 300ul}) {
            if (c.full && Reduced()) continue;
            SCOPED_TRACE(testing::Message() << c.name << ", " << gap << " ms");
            window->Clear_Total_Click();
            QTest::mouseClick(window->CalAmount(0), Qt::LeftButton);
            WindowSystemInput::QueueKey(window, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
            QueueTwoClicks(c.button(*window), gap);
            WindowSystemInput::Deliver();
            EXPECT_EQ(Element(0), QString::fromLatin1(c.element0));
            const QString row = window->CalAmount(0)->text();
            const std::optional<Decimal> read = Reduced() ? ReducedRowNumber(row, PointLocale()) : RowNumber(row, PointLocale());
            ASSERT_TRUE(read.has_value()) << row.toStdString();
            EXPECT_EQ(Shown(TapeValue::Of(*read)).toDouble(), 5.0) << row.toStdString();
            EXPECT_EQ(window->Controller().TapeData().Op(1), c.op1);
        }
}

// "4444" with its third figure selected, or the caret after its second figure, then a move that
// chooses no row: the next figure replaces the selection or goes in at the caret, among the
// same figures, from the keyboard and the keypad.
TEST_P(TapeKeeperWindowTest, TheSelectionAndTheCaretOutliveEveryMove) {
    const struct {
        const char* name;
        std::function<void(Rolling_Caculator&)> move;
    } moves[] = {
        {"nothing", [](Rolling_Caculator&) {}},
        {"the bar's down arrow", [](Rolling_Caculator& w) { ClickBar(w, -2); }},
        {"the bar's up arrow", [](Rolling_Caculator& w) { ClickBar(w, 1); }},
        {"the bar's trough", [](Rolling_Caculator& w) { ClickBar(w, -w.ScrollNum()->width() - 4); }},
        {"a wheel notch down", [](Rolling_Caculator& w) { Wheel(w, -1); }},
        {"ten wheel notches down", [](Rolling_Caculator& w) { Wheel(w, -10); }},
        {"a row's operator button", [](Rolling_Caculator& w) { QTest::mouseClick(w.Op(w.LastTapeRow()), Qt::LeftButton); }},
        {"the caret's row's operator button", [](Rolling_Caculator& w) { QTest::mouseClick(w.Op(2), Qt::LeftButton); }},
        {"Decimals 3", [](Rolling_Caculator& w) { w.dp1(3)->trigger(); }},
        {"Decimals 0", [](Rolling_Caculator& w) { w.dp1(0)->trigger(); }},
    };
    const struct {
        int from, selected;
        const char* after;
    } places[] = {{2, 1, "4464"}, {2, 0, "44644"}, {0, 4, "6"}, {1, 2, "464"}};
    for (const auto& move : moves)
        for (const auto& place : places)
            for (const bool keypad : {false, true}) {
                SCOPED_TRACE(testing::Message() << move.name << ", " << place.from << "+" << place.selected
                                                << (keypad ? ", keypad" : ", keys"));
                FillTape();
                window->dp1(VariableDecimals)->trigger();
                window->ScrollNum()->SetValue(3);
                const int element = First() + 2;
                QLineEdit* box = window->CalAmount(2);
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Clear)), Qt::LeftButton);
                ASSERT_EQ(QApplication::focusWidget(), box);
                QTest::keyClicks(box, QStringLiteral("4444"));
                ASSERT_EQ(Element(element), QStringLiteral("4444"));
                QTest::keyClick(box, Qt::Key_Home);
                for (int k = 0; k < place.from; ++k) QTest::keyClick(box, Qt::Key_Right);
                for (int k = 0; k < place.selected; ++k) QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
                move.move(*window);
                QCoreApplication::processEvents();
                if (keypad) {
                    QTest::mouseClick(window->CalC_Button(6), Qt::LeftButton);
                } else {
                    WindowSystemInput::QueueKey(window, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"));
                    WindowSystemInput::Deliver();
                }
                EXPECT_EQ(Element(element), QString::fromLatin1(place.after));
            }
}

// The title of each menu of the menu bar, in the bar's coordinates.
std::vector<std::pair<QString, QPoint>> MenuTitles(Rolling_Caculator& w) {
    std::vector<std::pair<QString, QPoint>> titles;
    for (QAction* title : w.menuBar()->actions())
        if (title->menu() && title->isVisible()) titles.emplace_back(title->text(), w.menuBar()->actionGeometry(title).center());
    return titles;
}

// A menu opened from its title and closed by Escape, or by a click on its title again, then a
// figure: the figure lands at the caret of the row typed in, in view or scrolled out of it.
TEST_P(TapeKeeperWindowTest, AFigureAfterAMenuClosedLandsAtTheCaret) {
    const auto titles = MenuTitles(*window);
    ASSERT_GE(titles.size(), 3u);
    for (const auto& [title, at] : titles)
        for (const bool escape : {true, false})
            for (const int notches : {0, -10}) {
                SCOPED_TRACE(testing::Message() << title.toStdString() << (escape ? " closed by Escape" : " closed by its title")
                                                << ", " << notches << " notches");
                FillTape();
                window->ScrollNum()->SetValue(2);
                const int element = First() + 1;
                QLineEdit* box = window->CalAmount(1);
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_Left);
                // The figure goes in before the row's last figure, and the element takes the row.
                QString typed = box->text();
                typed.insert(typed.size() - 1, u'7');
                typed.remove(u',').remove(u'(').remove(u')');
                if (notches != 0) Wheel(*window, notches);
                WindowSystemInput::QueueClick(window->menuBar(), at);
                WindowSystemInput::Deliver();
                ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu did not open";
                if (escape) WindowSystemInput::QueueKey(window, Qt::Key_Escape);
                else WindowSystemInput::QueueClick(window->menuBar(), at);
                WindowSystemInput::Deliver();
                ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stayed open";
                WindowSystemInput::QueueKey(window, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
                WindowSystemInput::Deliver();
                EXPECT_DOUBLE_EQ(Element(element).toDouble(), typed.toDouble());
                EXPECT_EQ(QApplication::focusWidget(), RowOf(element));
            }
}

int FiguresIn(QStringView text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
}

// Random runs of the keyboard, the keypad, paste, +/-, %, the operator buttons, other decimals,
// the wheel and the bar: after every step each row's text reads back, by the tape's own reader,
// to the element it shows, and the caret and the selection stand among the figures a model of
// the place puts them: after the figure typed, over the figures selected, kept through every
// move and redraw.
TEST_P(TapeKeeperWindowTest, RandomRunsKeepEveryRowTheTapesAndThePlaceTheModels) {
    const NumberSeparators separators = PointLocale();
    const TapeController& tape = window->Controller();
    // The place's text and where its caret and selection's other end stand in it: the row box
    // showing the caret's element, else the text the tape draws for it.
    struct Place {
        QString text;
        int cursor = 0;
        int anchor = 0;
    };
    const auto place = [&]() {
        Place p;
        const int element = tape.CaretElement();
        if (QLineEdit* box = RowOf(element)) {
            p.text = box->text();
            p.cursor = box->cursorPosition();
            p.anchor = !box->hasSelectedText()                         ? p.cursor
                       : box->selectionStart() == p.cursor ? box->selectionStart() + box->selectionLength()
                                                                       : box->selectionStart();
        } else {
            const TapeValue& value = tape.TapeData().Value(element);
            p.text = Reduced() ? ReducedRowTextOf(value, tape.Decimals(), separators) : RowTextOf(value, tape.Decimals(), separators);
            p.cursor = tape.CaretPos();
            p.anchor = tape.SelectionLength() == 0             ? p.cursor
                       : tape.SelectionStart() == p.cursor ? tape.SelectionStart() + tape.SelectionLength()
                                                           : tape.SelectionStart();
        }
        return p;
    };
    // Every row shown reads back to its element: its number within the decimals shown, or its
    // entry as it is.
    const auto expectRowsHoldTheirElements = [&] {
        for (int r = 0; r <= window->LastTapeRow(); ++r) {
            const int e = First() + r;
            if (e >= tape.TapeData().Length()) continue;
            const QString text = window->CalAmount(r)->text();
            const TapeValue& value = tape.TapeData().Value(e);
            SCOPED_TRACE(testing::Message() << "row " << r << " \"" << text.toStdString() << "\", element " << e << " "
                                            << Shown(value).toStdString());
            if (value.IsText() && (value.TextValue().contains(u'%') || value.TextValue().contains(u'('))) {
                EXPECT_EQ(text, value.TextValue());
                continue;
            }
            // A row without a figure (blank, a lone separator or sign) stands for nothing yet.
            std::optional<Decimal> read = FiguresIn(text) == 0 ? std::optional<Decimal>(Decimal())
                                          : Reduced()    ? ReducedRowNumber(text, separators)
                                                         : RowNumber(text, separators);
            ASSERT_TRUE(read.has_value()) << "the row reads as no number";
            const double shown = Shown(TapeValue::Of(*read)).toDouble();
            const double held = Shown(value).toDouble();
            const double unit = tape.Decimals() == VariableDecimals ? 0 : std::pow(10.0, -tape.Decimals()) / 2;
            EXPECT_LE(std::abs(shown - held), unit + 1e-9);
        }
    };
    struct Model {
        int element = 0;
        int cursor = 0;  // figures before the caret
        int anchor = 0;  // figures before the selection's other end
    };
    const auto modelOf = [&](const Place& p) {
        return Model{tape.CaretElement(), FiguresIn(QStringView(p.text).left(p.cursor)), FiguresIn(QStringView(p.text).left(p.anchor))};
    };
    for (quint32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        QRandomGenerator random(seed);
        FillTape();
        window->dp1(VariableDecimals)->trigger();
        QTest::mouseClick(window->CalAmount(1), Qt::LeftButton);
        QTest::keyClick(window->CalAmount(1), Qt::Key_End);
        Model model = modelOf(place());
        for (int step = 0; step < 70; ++step) {
            const int what = random.bounded(13);
            SCOPED_TRACE(testing::Message() << "step " << step << ", action " << what);
            const Place before = place();
            const int selectedFrom = std::min(model.cursor, model.anchor);
            const int selected = std::abs(model.cursor - model.anchor);
            // What a typed text does: the figures go in over the selection, the caret after them;
            // a refused text changes nothing.
            const int sounds = prompt.Sounds();
            const auto typed = [&](int figures) {
                const Place after = place();
                if (prompt.Sounds() > sounds) {
                    EXPECT_EQ(after.text, before.text) << "a refused key changed the row";
                    return;
                }
                // The keypad's separator does nothing in a row that holds one already.
                if (figures == 0 && after.text == before.text) return;
                EXPECT_EQ(FiguresIn(after.text), FiguresIn(before.text) - selected + figures) << "a figure went astray";
                model.cursor = model.anchor = selectedFrom + figures;
            };
            // What a redraw does: the caret and the selection stay among the same figures.
            const auto redrawn = [&] {
                const Place after = place();
                const auto same = [&](int index) {
                    return FiguresIn(QStringView(after.text).left(CaretAfterSameFigures(before.text, after.text, index)));
                };
                model.cursor = same(before.cursor);
                model.anchor = same(before.anchor);
            };
            const auto atEnd = [&] {
                model = modelOf(place());
                model.cursor = model.anchor = FiguresIn(place().text);
            };
            switch (what) {
            case 0: {
                const int row = random.bounded(window->LastTapeRow() + 1);
                QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
                QTest::keyClick(window->CalAmount(row), Qt::Key_End);
                atEnd();
                break;
            }
            case 1: {
                if (FiguresIn(before.text) > 8) break;
                const int digit = random.bounded(10);
                WindowSystemInput::QueueKey(window, Qt::Key_0 + digit, Qt::NoModifier, QString(QChar(u'0' + digit)));
                WindowSystemInput::Deliver();
                typed(1);
                break;
            }
            case 2:
                WindowSystemInput::QueueKey(window, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
                WindowSystemInput::Deliver();
                typed(0);
                break;
            case 3: {
                if (FiguresIn(before.text) > 8) break;
                const int digit = random.bounded(10);
                QTest::mouseClick(window->CalC_Button(digit), Qt::LeftButton);
                typed(1);
                break;
            }
            case 4:
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Separator)), Qt::LeftButton);
                typed(0);
                break;
            case 5: {
                // Figures selected with the keys, from the row's start.
                QWidget* box = QApplication::focusWidget();
                if (!qobject_cast<QLineEdit*>(box)) break;
                QTest::keyClick(box, Qt::Key_Home);
                const int from = random.bounded(3), length = random.bounded(1, 4);
                for (int k = 0; k < from; ++k) QTest::keyClick(box, Qt::Key_Right);
                for (int k = 0; k < length; ++k) QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
                model = modelOf(place());
                break;
            }
            case 6: {
                if (FiguresIn(before.text) > 6) break;
                QGuiApplication::clipboard()->setText(random.bounded(2) ? QStringLiteral("12") : QStringLiteral("3.5"));
                WindowSystemInput::QueueKey(window, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
                WindowSystemInput::Deliver();
                typed(2);
                break;
            }
            case 7:
                if (Reduced()) break;
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Sign)), Qt::LeftButton);
                atEnd();
                break;
            case 8:
                if (Reduced()) break;
                // % on, the rows checked, and off again.
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Percent)), Qt::LeftButton);
                expectRowsHoldTheirElements();
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Percent)), Qt::LeftButton);
                atEnd();
                break;
            case 9:
                QTest::mouseClick(window->Op(random.bounded(1, window->LastTapeRow() + 1)), Qt::LeftButton);
                redrawn();
                break;
            case 10: {
                const int decimals[] = {0, 2, 3, VariableDecimals};
                window->dp1(decimals[random.bounded(4)])->trigger();
                redrawn();
                break;
            }
            case 11:
                if (random.bounded(2)) Wheel(*window, random.bounded(-6, 7));
                else ClickBar(*window, random.bounded(2) ? 1 : -2);
                QCoreApplication::processEvents();
                redrawn();
                break;
            default:
                if (tape.CaretElement() + 1 >= tape.TapeData().Length()) break;
                QTest::mouseClick(window->CalC_Button(int(KeypadKey::Plus)), Qt::LeftButton);
                atEnd();
                break;
            }
            QCoreApplication::processEvents();
            expectRowsHoldTheirElements();
            const Place now = place();
            SCOPED_TRACE(testing::Message() << "\"" << now.text.toStdString() << "\" caret " << now.cursor << " anchor "
                                            << now.anchor);
            ASSERT_EQ(tape.CaretElement(), model.element);
            ASSERT_EQ(modelOf(now).cursor, model.cursor) << "the caret moved among the figures";
            ASSERT_EQ(modelOf(now).anchor, model.anchor) << "the selection changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, TapeKeeperWindowTest, ::testing::Values(EngineVariant::Full, EngineVariant::Reduced),
                         [](const ::testing::TestParamInfo<EngineVariant>& info) {
                             return info.param == EngineVariant::Reduced ? "Reduced" : "Full";
                         });

}  // namespace
