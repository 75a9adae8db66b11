#include "TapeTyping.h"
#include "WindowTyping.h"
#include "calculator/ui/CalculatorLayout.h"
#include "calculator/ui/ReducedCalculator.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/WindowSystemInput.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace reduced_calculator_test {

namespace {

using namespace CalculatorLayout;

TEST(ReducedLayoutTest, RowsComeFromTheScreensHeightAndShowInStepsOfHMinus5) {
    EXPECT_EQ(ReducedExtraRows(1080, 26), 41);  // 35, 61, ... 1075
    EXPECT_EQ(ReducedExtraRows(34, 26), 0);
    // Rows 26 high from 5 down and a total 26 high below them: the steps of 21 would give 11
    // rows in 276 pixels and 28 in 600, but only 9 and 21 leave the total inside.
    EXPECT_EQ(ReducedVisibleRowCount(276, 26, 42, 5, 26), 9);
    EXPECT_EQ(ReducedVisibleRowCount(600, 26, 42, 5, 26), 21);
    EXPECT_EQ(ReducedVisibleRowCount(601, 26, 42, 5, 31), 21);
    EXPECT_EQ(ReducedVisibleRowCount(150, 26, 42, 5, 26), 4);  // here the steps of 21 decide
    EXPECT_EQ(ReducedVisibleRowCount(3000, 26, 42, 5, 26), 42);  // no more than were made
    EXPECT_EQ(ReducedVisibleRowCount(40, 26, 42, 5, 26), 1);
    EXPECT_EQ(ReducedLimitedOuterSize(QSize(9000, 3000), 0), QSize(7755, 4000));
    EXPECT_EQ(ReducedLimitedOuterSize(QSize(2000, 5000), 0), QSize(4125, 5000));
    EXPECT_EQ(ReducedLimitedOuterSize(QSize(5000, 3000), 4800), QSize(5000, 4800));  // the keypad's height
    EXPECT_EQ(ReducedLimitedOuterSize(QSize(5000, 5000), 4800), QSize(5000, 5000));
}

TEST(ReducedTapeTest, RowsShowNegativesInParenthesesAndReadEveryTextAsANumber) {
    TapeController tape(12, PointLocale(), EngineVariant::Reduced);
    tape.ClearAll();
    EXPECT_EQ(tape.Decimals(), 2);
    tape.PasteNumbers(QStringLiteral("-5\r\n1234.5"));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("(5.00)"));
    EXPECT_TRUE(tape.Row(0).negativeInk);
    EXPECT_EQ(tape.Row(1).text, QStringLiteral("1,234.50"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("1,229.50"));
    tape.SetDecimals(VariableDecimals);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("-5"));
    EXPECT_FALSE(tape.Row(0).negativeInk);
    tape.SetDecimals(24);
    EXPECT_EQ(tape.Row(1).text, QStringLiteral("1,234.500000000000000000000000"));

    // A second separator is refused with the sound: the row goes on holding the number it shows.
    tape.ClearAll();
    TypeText(tape, QStringLiteral("1.5.2"));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1.52"));
    EXPECT_EQ(Shown(tape.TapeData().Value(0)), QStringLiteral("1.52"));
    // The operator buttons know no power.
    tape.OpClicked(1);
    tape.OpClicked(1);
    tape.OpClicked(1);
    EXPECT_EQ(tape.Row(1).op, u'/');
    tape.OpClicked(1);
    EXPECT_EQ(tape.Row(1).op, u'+');
}

TEST(ReducedTapeTest, ClearAllCutsTheTapeBackToItsRows) {
    TapeController tape(5, PointLocale(), EngineVariant::Reduced);
    tape.SetVisibleRows(4);
    QStringList lines(30, QStringLiteral("1"));
    tape.PasteNumbers(lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(tape.TapeData().Length(), 30);
    tape.ClearAll();
    EXPECT_EQ(tape.TapeData().Length(), 5);
}

class ReducedWindowTest : public ::testing::Test {
protected:
    Rolling_Caculator* Open() {
        ReducedCalculatorHandOver handOver{clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15),
                                           QStringLiteral("1,000.10"), PointLocale()};
        Rolling_Caculator* window = NewReducedCalculator(handOver, &owner);
        window->show();
        return window;
    }
    QWidget owner;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
};

TEST_F(ReducedWindowTest, TheWindowIsTheReducedConfiguration) {
    Rolling_Caculator* window = Open();
    EXPECT_TRUE(window->Reduced());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ferrowin 5"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->K(), 41);
    EXPECT_EQ(window->CalAmount(1)->y() - window->CalAmount(0)->y(), 26);
    EXPECT_EQ(window->CalAmount(0)->y(), 4);
    EXPECT_FALSE(window->Op(0)->isVisible());
    EXPECT_EQ(window->TotalAmount()->y(), window->Op(window->LastTapeRow())->geometry().bottom() + 1);
    EXPECT_TRUE(window->TotalAmount()->isVisible());
    QStringList keys;
    for (int i = 0; i <= 16; ++i) keys << window->CalC_Button(i)->Caption();
    EXPECT_EQ(keys.join(u' '), QStringLiteral("0 1 2 3 4 5 6 7 8 9 . CA + - x / C"));
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions()) menus << menu->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Edit"), QStringLiteral("Decimals"), QStringLiteral("Settings")}));
    EXPECT_TRUE(window->dp1(2)->isChecked());
    EXPECT_EQ(window->dp1(24)->text(), QStringLiteral("24x"));
    window->close();
}

QRect InClient(const QWidget* control, const QWidget* client) {
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

// At every height the total box and its "=" lie inside the client area and the keypad shows
// whole down to its bottom row; narrowed to its least width it still shows the total.
TEST_F(ReducedWindowTest, TheTotalAndTheKeypadStayInsideTheWindow) {
    struct Case {
        const char* name;
        QSize asked;  // no height: as the window opens; a width of -1: the width it has
        bool wholeKeypad;
    };
    const Case cases[] = {
        {"designed size", QSize(), true},
        {"least height", QSize(-1, 1), true},
        {"600 pixels", QSize(-1, 600), true},
        {"least size", QSize(1, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rolling_Caculator* window = Open();
        if (c.asked.height() > 0)
            window->resize(c.asked.width() < 0 ? window->width() : c.asked.width(), c.asked.height());
        const QWidget* client = window->centralWidget();
        const QRect area = client->rect();
        EXPECT_TRUE(window->TotalAmount()->isVisible());
        EXPECT_TRUE(area.contains(InClient(window->TotalAmount(), client)))
            << "total " << window->TotalAmount()->geometry().bottom() << " in " << area.height();
        EXPECT_TRUE(area.contains(InClient(window->Op11(), client)));
        const int last = window->LastTapeRow();
        EXPECT_EQ(window->TotalAmount()->y(), window->Op(last)->geometry().bottom() + 1);
        EXPECT_TRUE(window->CalAmount(last)->isVisible());
        for (const int key : {0, 10, 15}) {  // "0", the separator and "/": the keypad's bottom row
            const QRect place = InClient(window->CalC_Button(key), client);
            EXPECT_LE(place.bottom(), area.bottom()) << key;
            if (c.wholeKeypad) {
                EXPECT_TRUE(area.contains(place)) << key;
            }
        }
        window->close();
    }
}

// The scroll position stays through a resize, and the row being typed stays in view and keeps
// the focus even where the window shows fewer rows afterwards.
TEST_F(ReducedWindowTest, AResizeKeepsTheRowBeingTypedInViewAndFocused) {
    Rolling_Caculator* window = Open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (int i = 1; i <= 20; ++i) WindowType(QString::number(i) + u'\r');
    WindowType(QStringLiteral("2"));
    ASSERT_GT(window->Controller().ScrollValue(), 0);
    window->resize(1, 1);
    auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->isVisible());
    EXPECT_EQ(typed->text(), QStringLiteral("2"));
    WindowType(QStringLiteral("1\r"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("231.00"));
    window->close();
}

TEST_F(ReducedWindowTest, AJournalEntryPastesAndNegativesShowRed) {
    Rolling_Caculator* window = Open();
    clipboard.SetText(QStringLiteral("1000\t\tCash\t100.50\t\r\n\t4000\tSales\t105.50\t\r\nQX"));
    window->P_m()->trigger();
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("100.50"));
    EXPECT_EQ(window->Op(1)->Caption(), QStringLiteral("-"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("(5.00)"));

    clipboard.SetText(QStringLiteral("-5"));
    window->P_m()->trigger();
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("(5.00)"));
    EXPECT_EQ(window->CalAmount(0)->palette().color(QPalette::Text), QColor(255, 0, 0));
    window->dp1(VariableDecimals)->trigger();
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("-5"));
    EXPECT_EQ(window->CalAmount(0)->palette().color(QPalette::Text), QColor(Qt::black));
    window->close();
}

// The window system keeps a window above its owner only when it is of a dialog type with the
// owner as its transient parent; an ordinary top-level window drops behind the journal.
TEST_F(ReducedWindowTest, TheWindowIsOwnedByTheWindowThatOpenedIt) {
    owner.show();
    Rolling_Caculator* window = Open();
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    window->close();
}

TEST_F(ReducedWindowTest, TwoWindowsAreIndependent) {
    Rolling_Caculator* first = Open();
    Rolling_Caculator* second = Open();
    first->CalC_Button(7)->Click();
    EXPECT_EQ(first->CalAmount(0)->text(), QStringLiteral("7"));
    EXPECT_EQ(first->TotalAmount()->text(), QStringLiteral("7.00"));
    EXPECT_EQ(second->CalAmount(0)->text(), QString());
    EXPECT_EQ(second->TotalAmount()->text(), QString());
    QPointer<Rolling_Caculator> closed(first);
    first->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    second->close();
}

// The steps as a user takes them: -5, -1000, 10 and more pasted, row 0 clicked, End or Home,
// then a figure by the keys or the keypad, with the row in view and after the wheel took it
// out of view: the figure goes inside the parentheses and the element holds what the row shows.
TEST_F(ReducedWindowTest, AFigureTypedAtANegativeRowsParenthesisGoesInside) {
    const struct {
        Qt::Key move;
        const char* row;
        const char* value;
    } moves[] = {{Qt::Key_End, "(5.007)", "-5.007"}, {Qt::Key_Home, "(75.00)", "-75"}};
    QStringList figures{QStringLiteral("-5"), QStringLiteral("-1000"), QStringLiteral("10")};
    for (int k = 0; k < 80; ++k) figures << QStringLiteral("1");
    for (const auto& move : moves)
        for (const bool keypad : {false, true})
            for (const int notches : {0, -3}) {
                SCOPED_TRACE(testing::Message() << (move.move == Qt::Key_End ? "End" : "Home") << (keypad ? ", keypad" : ", keys")
                                                << ", " << notches << " notches");
                Rolling_Caculator* window = Open();
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                clipboard.SetText(figures.join(QStringLiteral("\r\n")));
                window->P_m()->trigger();
                // The paste's progress window may have taken the activation.
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                ASSERT_EQ(window->CalAmount(0)->text(), QStringLiteral("(5.00)"));
                QTest::mouseClick(window->CalAmount(0), Qt::LeftButton);
                QTest::keyClick(window->CalAmount(0), move.move);
                if (notches != 0) {
                    WindowSystemInput::QueueWheel(window->CalAmount(window->LastTapeRow() / 2), 120 * notches);
                    WindowSystemInput::Deliver();
                    ASSERT_GT(window->Controller().ScrollValue(), 0);
                }
                if (keypad) QTest::mouseClick(window->CalC_Button(7), Qt::LeftButton);
                else {
                    ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keys went nowhere";
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
                }
                EXPECT_EQ(Shown(window->Controller().TapeData().Value(0)), QString::fromLatin1(move.value));
                EXPECT_EQ(window->Controller().ScrollValue(), 0);
                EXPECT_EQ(window->CalAmount(0)->text(), QString::fromLatin1(move.row));
                EXPECT_EQ(window->CalAmount(1)->text(), QStringLiteral("(1,000.00)"));
                window->close();
            }
}

}  // namespace

// A figure typed into a negative row, shown in parentheses and grouped, groups it again and
// keeps it negative, as it does a positive row.
TEST(ReducedTapeTest, AFigureTypedIntoANegativeGroupedRowGroupsItAgain) {
    const struct {
        int caret;
        QChar key;
        const char* row;
        const char* value;
    } cases[] = {
        {3, u'9', "(19,234.50)", "-19234.5"},
        {6, u'7', "(12,347.50)", "-12347.5"},
        {3, u'\b', "(1234.50)", "-1234.5"},
        {4, u'\b', "(134.50)", "-134.5"},
    };
    for (const auto& c : cases)
        for (const bool keypad : {false, true}) {
            if (keypad && !c.key.isDigit()) continue;
            SCOPED_TRACE(std::string(c.row) + (keypad ? " keypad" : " keys"));
            TapeController tape(12, PointLocale(), EngineVariant::Reduced);
            tape.ClearAll();
            tape.PasteNumbers(QStringLiteral("-1234.5"));
            ASSERT_EQ(tape.Row(0).text, QStringLiteral("(1,234.50)"));
            tape.RowFocused(0, c.caret);
            if (keypad) tape.Keypad(KeypadKey(c.key.digitValue()));
            else TypeKey(tape, c.key);
            EXPECT_EQ(tape.Row(0).text, QString::fromLatin1(c.row));
            EXPECT_EQ(Shown(tape.TapeData().Value(0)), QString::fromLatin1(c.value));
        }
}

// A key typed before the "(" or after the ")" of a negative row acts on the figures inside, as
// at the start or the end of a row without them, from the keys and the keypad alike; a key
// that would leave a parenthesis out of place, or a second decimal separator, is refused with
// the sound by both, so that the row never shows a text its element does not hold.
TEST(ReducedTapeTest, AKeyAtAParenthesisActsOnTheFiguresInside) {
    const struct {
        const char* pasted;
        int caret;  // -1: the end, after the ")"
        int selected;  // figures selected from the caret on
        QChar key;
        const char* row;
        const char* value;
        bool refused;
    } cases[] = {
        {"-5", -1, 0, u'7', "(5.007)", "-5.007", false},
        {"-5", 0, 0, u'7', "(75.00)", "-75", false},
        {"-1000", -1, 0, u'7', "(1,000.007)", "-1000.007", false},
        {"-1000", 0, 0, u'7', "(71,000.00)", "-71000", false},
        {"-5", -1, 0, u'\b', "(5.0)", "-5", false},
        {"-1000", -1, 0, u'\b', "(1,000.0)", "-1000", false},
        {"-5", 1, 0, u'\b', "(5.00)", "-5", true},
        {"-5", -1, 0, u'.', "(5.00)", "-5", true},
        {"-5", 2, 0, u'.', "(5.00)", "-5", true},
        {"-5", 0, 1, u'7', "(5.00)", "-5", true},
        {"-5", 5, 1, u'7', "(5.00)", "-5", true},
        {"-5", 0, 6, u'7', "7", "7", false},
        {"10", -1, 0, u'.', "10.00", "10", true},
        {"10", 1, 0, u'.', "10.00", "10", true},
        {"10", 0, 3, u'.', ".00", "0", false},
    };
    for (const auto& c : cases)
        for (const bool keypad : {false, true}) {
            // The keypad's Delete takes the first figure at a row's start, where Backspace has none.
            if (keypad && c.refused && c.key == u'\b') continue;
            SCOPED_TRACE(testing::Message() << c.pasted << " caret " << c.caret << " selected " << c.selected << " key "
                                            << int(c.key.unicode()) << (keypad ? " keypad" : " keys"));
            TapeController tape(12, PointLocale(), EngineVariant::Reduced);
            tape.ClearAll();
            tape.PasteNumbers(QString::fromLatin1(c.pasted));
            const int caret = c.caret >= 0 ? c.caret : static_cast<int>(tape.Row(0).text.size());
            tape.RowFocused(0, caret);
            tape.RowSelectionChanged(0, caret, c.selected);
            tape.TakeRefusal();
            if (keypad && c.key == u'\b') tape.Keypad(KeypadKey::Delete);
            else if (keypad) tape.Keypad(c.key == u'.' ? KeypadKey::Separator : KeypadKey(c.key.digitValue()));
            else if (c.selected == 0) TypeKey(tape, c.key);
            else if (tape.RowKeyPress(0, c.key)) {
                // The box replaces its selection with the key.
                tape.RowTextEdited(0, QString(tape.Row(0).text).replace(caret, c.selected, c.key), caret + 1);
                tape.RowKeyUp(0, tape.CaretPos());
            }
            EXPECT_EQ(tape.Row(0).text, QString::fromLatin1(c.row));
            EXPECT_EQ(Shown(tape.TapeData().Value(0)), QString::fromLatin1(c.value));
            const std::optional<QString> refusal = tape.TakeRefusal();
            EXPECT_EQ(refusal.has_value(), c.refused);
            if (refusal) EXPECT_EQ(*refusal, QString()) << "the sound alone";
        }
}

}  // namespace reduced_calculator_test
