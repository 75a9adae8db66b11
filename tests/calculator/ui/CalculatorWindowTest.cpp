#include "TapeTyping.h"
#include "WindowTyping.h"
#include "calculator/engine/CalculationFile.h"
#include "calculator/ui/ButtonDesign.h"
#include "calculator/ui/CalculatorLayout.h"
#include "calculator/ui/RowDisplay.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/ControlsAtMinimum.h"
#include "tests/support/KeyRollover.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "controls/FigureBox.h"
#include <QLocale>
#include <gtest/gtest.h>

namespace calculator_window_test {

namespace {

using namespace CalculatorLayout;

TEST(CalculatorLayoutTest, RowControlsFollowTheLargerScreenSide) {
    EXPECT_EQ(ExtraRowsForScreen(1920, 26), 73);
    EXPECT_EQ(ExtraRowsForScreen(1080 > 1920 ? 1080 : 1920, 26), 73);  // upright: the same side counts
    EXPECT_EQ(ExtraRowsForScreen(800, 26), 30);
    EXPECT_EQ(ExtraRowsForScreen(20, 26), 0);
}

TEST(CalculatorLayoutTest, RowsShownStayInsideTheClientArea) {
    // Rows are counted in steps of h - 5, but no more than stand whole in the client area:
    // the steps alone would give 17 rows in 466 pixels and 43 in 1000.
    EXPECT_EQ(VisibleRowCount(466, 26, 73, 74), 15);
    EXPECT_EQ(VisibleRowCount(1000, 26, 73, 74), 35);
    EXPECT_EQ(VisibleRowCount(130, 26, 73, 74), 1);  // here the steps of 21 decide
    EXPECT_EQ(VisibleRowCount(3000, 26, 73, 31), 31);  // taller than the rows created
    EXPECT_EQ(VisibleRowCount(50, 26, 73, 31), 1);
}

TEST(CalculatorLayoutTest, SizesSpringBackIntoTheirLimits) {
    EXPECT_EQ(LimitedOuterSize(QSize(5000, 5000), true), QSize(7740, 7080));
    EXPECT_EQ(LimitedOuterSize(QSize(12000, 9000), true), QSize(10335, 9000));
    EXPECT_EQ(LimitedOuterSize(QSize(12000, 9000), false), QSize(12000, 9000));
}

TEST(CalculatorLayoutTest, SeparatorsComeFromTheLocalesSample) {
    const NumberSeparators fallback{u'.', u','};
    EXPECT_EQ(SeparatorsFromSample(QStringLiteral("1,000.10"), fallback).decimal, u'.');
    const NumberSeparators german = SeparatorsFromSample(QStringLiteral("1.000,10"), fallback);
    EXPECT_EQ(german.decimal, u',');
    EXPECT_EQ(german.group, u'.');
    EXPECT_EQ(SeparatorsFromSample(QStringLiteral("1000.10"), fallback).group, u',');  // no grouping
}

TEST(CalculatorLayoutTest, MaximiseSwitchesBetweenTallAndNormalWindows) {
    MaximiseToggle toggle;
    Placement tall = toggle.Toggle(1200, 15000);
    EXPECT_EQ(tall.left, 0);
    EXPECT_EQ(tall.top, 0);
    EXPECT_EQ(tall.width, 10335);
    EXPECT_EQ(tall.height, 14400);
    Placement normal = toggle.Toggle(0, 15000);
    EXPECT_EQ(normal.left, 1200);
    EXPECT_EQ(normal.height, 8730);
    EXPECT_TRUE(normal.keepTop);

    // A left edge of 0 is nothing to remember; one on a second screen is kept whole.
    EXPECT_EQ(toggle.Toggle(0, 15000).left, 0);
    EXPECT_FALSE(toggle.RestoreLeft().has_value());
    toggle.Toggle(40000, 15000);
    EXPECT_EQ(toggle.Toggle(0, 15000).left, 40000);
}

class CalculatorWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Rolling_Caculator> Make(QSize screen) { return Make(ScreenMetrics(screen, 15)); }
    std::unique_ptr<Rolling_Caculator> Make(ScreenMetrics screen) {
        CalculatorServices services{vars, clipboard, prompt, screen, QStringLiteral("1,000.10"),
                                    PointLocale(), QString(), {}, {}, {}};
        return std::make_unique<Rolling_Caculator>(std::move(services));
    }
    std::unique_ptr<Rolling_Caculator> Shown() {
        auto window = Make(QSize(1920, 1080));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static void Key(Qt::Key key, const QString& text = {}) { WindowKey(key, text); }
    static void Type(const QString& keys) { WindowType(keys); }

    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
};

// At start-up the window is shown before the event loop runs. Whatever its controls do while it
// is shown, deferred deletes must wait for the loop: the toolkit is still walking the window's
// children then, and a child freed under it crashed the program at start-up.
TEST_F(CalculatorWindowTest, ShowingTheWindowLeavesDeferredDeletesToTheEventLoop) {
    auto window = Make(QSize(800, 600));
    QPointer<QWidget> doomed = new QWidget(window.get());
    doomed->deleteLater();
    window->show();
    EXPECT_FALSE(doomed.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(CalculatorWindowTest, RowControlsForTheScreen) {
    auto large = Make(QSize(1920, 1080));
    EXPECT_EQ(large->K(), 73);
    EXPECT_EQ(large->Controller().TapeData().Length(), 74);
    auto small = Make(QSize(800, 600));
    EXPECT_EQ(small->K(), 30);
    EXPECT_EQ(small->CalAmount(30)->y() - small->CalAmount(0)->y(), 30 * 26);
}

TEST_F(CalculatorWindowTest, LayoutShowsTheRowsThatFitAndSizesTheScrollBar) {
    auto window = Make(QSize(800, 600));
    window->show();
    const int last = window->LastTapeRow();
    EXPECT_TRUE(window->CalAmount(last)->isVisible());
    EXPECT_FALSE(window->CalAmount(last + 1)->isVisible());
    EXPECT_EQ(window->Controller().ScrollMax(), window->K() - last);
    // Three more row heights show three more rows.
    window->resize(window->width(), window->height() + 26 * 3);
    EXPECT_EQ(window->LastTapeRow(), last + 3);
    EXPECT_EQ(window->ScrollNum()->height(), 26 * (last + 4));
}

TEST_F(CalculatorWindowTest, KeysTypedReachTheRowsAndTheTotal) {
    auto window = Shown();
    ASSERT_TRUE(window->Started());
    ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(0));
    Type(QStringLiteral("125\r40.5+3-10*2\r"));
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("125"));
    EXPECT_EQ(window->CalAmount(1)->text(), QStringLiteral("40.5"));
    EXPECT_EQ(window->Op(3)->Caption(), QStringLiteral("-"));
    EXPECT_EQ(window->Op(4)->Caption(), QStringLiteral("x"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("317"));
    EXPECT_EQ(QApplication::focusWidget(), window->CalAmount(5));
    Type(QStringLiteral("abc"));
    EXPECT_EQ(window->CalAmount(5)->text(), QString());
}

TEST_F(CalculatorWindowTest, DecimalsMenuReformatsRowsAndTheNextTotal) {
    auto window = Shown();
    Type(QStringLiteral("1234.5"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("1234.5"));
    window->dp1(2)->trigger();
    EXPECT_TRUE(window->dp1(2)->isChecked());
    EXPECT_FALSE(window->dp1(VariableDecimals)->isChecked());
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("1,234.50"));
    Key(Qt::Key_Shift);
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("1,234.50"));
}

// The memory shows a figure too wide for it as the figure boxes do: its start and the cut mark,
// the whole figure in its tooltip; one that fits shows whole, with no tooltip.
TEST_F(CalculatorWindowTest, AWideFigureInTheMemoryShowsItsStartAndTheCutMark) {
    auto window = Shown();
    const QString wide = QStringLiteral("1234567890123456789012345.678");
    Type(wide);
    auto* memory = qobject_cast<FigureLabel*>(window->M_Buff());
    ASSERT_NE(memory, nullptr);
    for (int decimals : {VariableDecimals, 2}) {
        SCOPED_TRACE(decimals);
        window->dp1(decimals)->trigger();
        window->MemoryRc(2)->Click();  // the total into the memory
        const QString whole = memory->text();
        ASSERT_TRUE(whole.startsWith(u"1")) << whole.toStdString();
        // With small fonts the window's memory holds the figure whole: narrower, it cannot.
        if (memory->fontMetrics().horizontalAdvance(whole) <= memory->contentsRect().width())
            memory->resize(memory->fontMetrics().horizontalAdvance(whole) / 2, memory->height());
        const QString shown = memory->ShownText();
        EXPECT_TRUE(shown.endsWith(FigureCutMark)) << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_LE(memory->fontMetrics().horizontalAdvance(shown), memory->contentsRect().width());
        EXPECT_EQ(memory->ToolTipText(), whole);
    }
    window->Clear_Total()->trigger();
    Type(QStringLiteral("9.5"));
    window->MemoryRc(2)->Click();
    EXPECT_EQ(memory->ShownText(), memory->text());
    EXPECT_EQ(memory->ToolTipText(), QString());
}

TEST_F(CalculatorWindowTest, KeypadMemoryAndPasteWorkThroughTheirControls) {
    auto window = Shown();
    for (int key : {7, 10, 5}) window->CalC_Button(key)->Click();
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("7.5"));
    window->CalC_Button(12)->Click();
    EXPECT_EQ(QApplication::focusWidget(), window->CalAmount(1));
    window->CalC_Button(2)->Click();
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("9.5"));
    window->MemoryRc(2)->Click();
    EXPECT_EQ(window->M_Buff()->text(), QStringLiteral("9.5"));

    clipboard.SetText(QStringLiteral("1000\t\tCash\t100.50\t\r\n\t4000\tSales\t100.50\t\r\nQX"));
    window->P_m()->trigger();
    EXPECT_EQ(window->Op(1)->Caption(), QStringLiteral("-"));
    EXPECT_EQ(window->CalAmount(1)->text(), QStringLiteral("100.5"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("0"));
    window->C_m()->trigger();
    EXPECT_TRUE(clipboard.text.startsWith(QStringLiteral("100.5\r\n100.5\r\n0\r\n")));
}

// Every keypad key (the memory keys, Pi and a function button too, the keyboard's Return and
// + beside them) over a tape shown rounded: a key that types no figure leaves every figure
// the file holds as it was, the sign and percent keys turn the figure itself, and a key that
// types into the row gives the figure the row then shows.
TEST_F(CalculatorWindowTest, KeysThatTypeNoFigureLeaveTheFiguresAsOpened) {
    using Act = std::function<void(Rolling_Caculator&)>;
    const auto keypad = [](int key) -> Act { return [key](Rolling_Caculator& w) { w.CalC_Button(key)->Click(); }; };
    const QString typed = QStringLiteral("typed");  // the figure the row shows after the key
    // The separator types only into a row that shows none.
    const QString typedIfWhole = QStringLiteral("typed if whole");
    const struct {
        const char* name;
        Act act;
        QString first;   // the first row's line, or `typed`
        QString second;  // the second row's line
    } keys[] = {
        {"+", keypad(12), "+1.23456", "+2.71828"},
        {"-", keypad(13), "+1.23456", "-2.71828"},
        {"x", keypad(14), "+1.23456", "x2.71828"},
        {"/", keypad(15), "+1.23456", "/2.71828"},
        {"^", keypad(18), "+1.23456", "^2.71828"},
        {"+/-", keypad(19), "+-1.23456", "+2.71828"},
        {"%", keypad(20), "+1.23456%", "+2.71828"},
        {"C", keypad(16), "+0", "+2.71828"},
        {"Clear All", keypad(11), "+0", "+0"},
        {"Pi", [](Rolling_Caculator& w) { w.PieValue()->Click(); }, "+3.14159265358979", "+2.71828"},
        {"M+, then MR in the second row",
         [](Rolling_Caculator& w) {
             w.MemoryRc(0)->Click();
             QTest::mouseClick(w.CalAmount(1), Qt::LeftButton);
             w.MemoryRc(1)->Click();
         },
         "+1.23456", "+1.23456"},
        {"M=", [](Rolling_Caculator& w) { w.MemoryRc(2)->Click(); }, "+1.23456", "+2.71828"},
        {"a function button",
         [](Rolling_Caculator& w) { w.Stific(0)->Click(); },
         "+" + DefaultFunctionButtons().front().caption + "(1.23456)", "+2.71828"},
        {"Return", [](Rolling_Caculator&) { WindowKey(Qt::Key_Return); }, "+1.23456", "+2.71828"},
        {"the keyboard's +", [](Rolling_Caculator&) { WindowType(QStringLiteral("+")); }, "+1.23456", "+2.71828"},
        {"7", keypad(7), typed, "+2.71828"},
        {"the separator", keypad(10), typedIfWhole, "+2.71828"},
        {"Delete", keypad(17), typed, "+2.71828"},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tape.Clc"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Ferrowin 6\r\n+1.23456\r\n+2.71828\r\n");
    }
    for (int decimals : {0, 2, 4})
        for (const auto& key : keys) {
            SCOPED_TRACE(std::to_string(decimals) + " decimals, " + key.name);
            auto window = Shown();
            vars.ChosenFileName = path;
            window->LD_Click(5);
            window->dp1(decimals)->trigger();
            QTest::mouseClick(window->CalAmount(0), Qt::LeftButton);
            key.act(*window);
            const QList<QByteArray> lines =
                CalculationFile::Encode(window->Controller().TapeData(), PointLocale()).split('\n');
            ASSERT_GE(lines.size(), 3);
            QString first = key.first;
            if (first == typedIfWhole) first = decimals == 0 ? typed : QStringLiteral("+1.23456");
            if (first == typed) {
                // A row left blank stands for 0.
                const QString row = window->CalAmount(0)->text();
                const std::optional<Decimal> shown = row.isEmpty() ? Decimal() : RowNumber(row, PointLocale());
                ASSERT_TRUE(shown.has_value()) << row.toStdString();
                first = "+" + TapeValue::Of(*shown).Text(u'.');
            }
            EXPECT_EQ(QString::fromLatin1(lines[1].trimmed()), first);
            EXPECT_EQ(QString::fromLatin1(lines[2].trimmed()), key.second);
        }
}

TEST_F(CalculatorWindowTest, AKeypadDigitReplacesWhatTheRowHadSelected) {
    auto window = Shown();
    Type(QStringLiteral("12345"));
    QLineEdit* row = window->CalAmount(0);
    row->setSelection(1, 3);
    // The key takes the focus as a click does; the row drops its own selection then.
    QTest::mouseClick(window->CalC_Button(9), Qt::LeftButton);
    EXPECT_EQ(row->text(), QStringLiteral("195"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("195"));
    EXPECT_EQ(QApplication::focusWidget(), row);
    EXPECT_EQ(row->cursorPosition(), 2);
    QTest::mouseClick(window->CalC_Button(8), Qt::LeftButton);
    EXPECT_EQ(row->text(), QStringLiteral("1985"));
}

// The calculator's focused buttons are pressed by Space and Return; Escape presses nothing. A
// character typed while a keypad key or a function button has the focus goes to the caret's
// row, which takes a figure and refuses a letter aloud.
TEST_F(CalculatorWindowTest, FocusedButtonsArePressedBySpaceAndReturnOnly) {
    auto window = Shown();
    SuperButton* seven = window->CalC_Button(7);
    SuperButton* function = window->Stific(0);
    const QString entry = function->Caption() + QStringLiteral("()");
    const struct {
        const char* name;
        SuperButton* button;
        Qt::Key key;
        QString text;
        QString row;
        int sounds;
    } cases[] = {
        {"Space on a figure key", seven, Qt::Key_Space, QStringLiteral(" "), QStringLiteral("7"), 0},
        {"Return on a figure key", seven, Qt::Key_Return, QStringLiteral("\r"), QStringLiteral("7"), 0},
        {"Escape on a figure key", seven, Qt::Key_Escape, QStringLiteral("\x1b"), QString(), 0},
        {"a figure on a figure key", seven, Qt::Key_5, QStringLiteral("5"), QStringLiteral("5"), 0},
        {"Space on a function button", function, Qt::Key_Space, QStringLiteral(" "), entry, 0},
        {"Escape on a function button", function, Qt::Key_Escape, QStringLiteral("\x1b"), QString(), 0},
        {"a letter on a function button", function, Qt::Key_A, QStringLiteral("a"), QString(), 1},
        {"a figure on a function button", function, Qt::Key_5, QStringLiteral("5"), QStringLiteral("5"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Clear_Total()->trigger();
        prompt.Clear();
        c.button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.button);
        Key(c.key, c.text);
        EXPECT_EQ(window->CalAmount(0)->text(), c.row);
        EXPECT_EQ(::Shown(window->Controller().TapeData().Value(0)), c.row.isEmpty() ? QStringLiteral("0") : c.row);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
    }
}

// A key held on a keypad key presses it once and gives the focus back to the row; the repeats
// of the same held key, which then reach the row, rang the bell one by one (26 a second).
TEST_F(CalculatorWindowTest, AKeyHeldOnAKeypadKeyPressesItOnceAndRingsAtMostOnce) {
    auto window = Shown();
    const auto rows = [&window] {
        QStringList shown;
        for (int i = 0; i < 3; ++i) shown << window->Op(i)->Caption() + window->CalAmount(i)->text();
        return shown;
    };
    const struct {
        const char* name;
        SuperButton* key;
    } keys[] = {{"7", window->CalC_Button(7)},
                {"+", window->CalC_Button(static_cast<int>(KeypadKey::Plus))},
                {"Pi", window->PieValue()}};
    const struct {
        const char* name;
        Qt::Key key;
        QString text;
    } held[] = {{"Space", Qt::Key_Space, QStringLiteral(" ")}, {"Return", Qt::Key_Return, QStringLiteral("\r")}};
    for (const auto& k : keys) {
        window->Clear_Total()->trigger();
        QTest::mouseClick(k.key, Qt::LeftButton);
        // The keys go back to the row once the click has run, before the key is given the focus.
        QCoreApplication::processEvents();
        const QStringList pressedOnce = rows();
        for (const auto& h : held) {
            SCOPED_TRACE(QStringLiteral("%1 held on %2").arg(h.name, k.name).toStdString());
            window->Clear_Total()->trigger();
            prompt.Clear();
            k.key->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), k.key);
            KeyRollover::Send(QEvent::KeyPress, h.key, Qt::NoModifier, h.text, false);
            EXPECT_EQ(QApplication::focusWidget(), window->CalAmount(window->Controller().CurTapeRow()));
            for (int i = 0; i < 20; ++i)
                KeyRollover::SendRepeat(h.key, Qt::NoModifier, h.text, false, WindowSystemInput::NextKeyTime());
            KeyRollover::Send(QEvent::KeyRelease, h.key, Qt::NoModifier, h.text, false);
            EXPECT_EQ(rows(), pressedOnce);
            EXPECT_LE(prompt.Sounds(), 1);
        }
    }
}

// Whichever keypad key was clicked, the figure typed next on the keyboard goes on in the row.
// After "%", or "+/-" on an empty row, the focus stayed on the key: the 5 pressed it again or
// was lost.
TEST_F(CalculatorWindowTest, AFigureTypedAfterAKeypadKeyGoesIntoTheRow) {
    auto window = Shown();
    const struct {
        const char* name;
        const char* before;
        KeypadKey key;
        const char* row;
    } cases[] = {
        {"percent", "10", KeypadKey::Percent, "10%5"},
        {"sign on an empty row", "", KeypadKey::Sign, "5"},
        {"sign", "10", KeypadKey::Sign, "-105"},
        {"a second separator", "1.", KeypadKey::Separator, "1.5"},
        {"clear", "10", KeypadKey::Clear, "5"},
        {"delete", "10", KeypadKey::Delete, "15"},
        {"a figure", "1", KeypadKey(2), "125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Clear_Total()->trigger();
        Type(QString::fromLatin1(c.before));
        QTest::mouseClick(window->CalC_Button(static_cast<int>(c.key)), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), window->CalAmount(0));
        Type(QStringLiteral("5"));
        EXPECT_EQ(window->CalAmount(0)->text(), QString::fromLatin1(c.row));
    }
    EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
}

// A paste that stops says why and how many lines with a figure it left out: a journal's lines
// where the tape is full, a plain list at the most lines one paste takes, with or without a line
// end after its last line or blank lines between its numbers, which leave out no figure.
TEST_F(CalculatorWindowTest, APasteThatStopsSaysWhyAndHowManyFiguresItLeftOut) {
    QStringList journal(40000, QStringLiteral("1\t\tCash\t1\t"));
    journal << QStringLiteral("QX");
    QStringList numbers;
    for (int i = 1; i <= 32768; ++i) numbers << QString::number(i);
    const struct {
        const char* name;
        QString clipboard;
        bool journal;
    } cases[] = {
        {"journal", journal.join(QStringLiteral("\r\n")), true},
        {"32768 numbers", numbers.join(QStringLiteral("\r\n")), false},
        {"32768 numbers and a line end", numbers.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), false},
        {"32768 numbers, a blank line after each", numbers.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n"),
         false},
        {"32768 numbers, blank lines and spaces between", numbers.join(QStringLiteral("\n \n\n")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        auto window = Shown();
        clipboard.SetText(c.clipboard);
        window->P_m()->trigger();
        const Tape& tape = window->Controller().TapeData();
        if (c.journal) {
            EXPECT_EQ(prompt.MessageTexts(),
                      QStringList{TapeFullNotice + QStringLiteral("\n%1 lines were not pasted: the tape is full.")
                                                       .arg(40000 - MaxTapeLength)});
            EXPECT_EQ(window->TotalAmount()->text(), QString::number(MaxTapeLength));
            continue;
        }
        // The numbers stand in their order: the largest on the tape tells how far the paste went.
        int largest = 0;
        for (const TapeValue& value : tape.Values()) largest = std::max(largest, value.Text(u'.').toInt());
        ASSERT_GT(largest, 10000);
        ASSERT_LT(largest, 32768);
        EXPECT_LT(tape.Length(), MaxTapeLength);  // the tape had room left
        // The notice names the count the paste stopped at, the lines it took onto the tape,
        // which follows the rows shown.
        EXPECT_EQ(prompt.MessageTexts(), QStringList{PasteLimitNotice(tape.Length(), 32768 - largest)});
        EXPECT_TRUE(prompt.MessageTexts().value(0).startsWith(
            QStringLiteral("A paste takes at most %1 lines").arg(QLocale(QLocale::English).toString(tape.Length()))));
    }
}

QRect InClient(const QWidget* control, const QWidget* client) {
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

// Typing on past the lowest row shown scrolls the tape: the row typed in and the whole scroll
// bar, arrows included, stay inside the window at its designed and at its least size.
TEST_F(CalculatorWindowTest, TypingPastTheLowestRowKeepsItAndTheScrollBarInsideTheWindow) {
    for (const bool least : {false, true}) {
        SCOPED_TRACE(least ? "least size" : "designed size");
        auto window = Shown();
        if (least) window->resize(1, 1);
        const QWidget* client = window->centralWidget();
        const int last = window->LastTapeRow();
        QTest::mouseClick(window->CalAmount(last), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(last));
        Type(QStringLiteral("\r55\r66"));
        QWidget* typed = QApplication::focusWidget();
        ASSERT_EQ(typed, window->CalAmount(last));
        EXPECT_EQ(window->CalAmount(last)->text(), QStringLiteral("66"));
        EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("121"));
        EXPECT_TRUE(client->rect().contains(InClient(typed, client)))
            << typed->geometry().bottom() << " below " << client->height();
        EXPECT_TRUE(client->rect().contains(InClient(window->ScrollNum(), client)))
            << window->ScrollNum()->geometry().bottom() << " below " << client->height();
    }
}

// Resizing the window while a row far down the tape is being typed: the row stays in view and
// keeps the focus, and the next keys go on in it.
TEST_F(CalculatorWindowTest, AResizeKeepsTheRowBeingTypedInViewAndFocused) {
    for (const bool narrower : {true, false}) {
        SCOPED_TRACE(narrower ? "narrower" : "least height");
        auto window = Shown();
        for (int i = 1; i <= 20; ++i) Type(QString::number(i) + u'\r');
        Type(QStringLiteral("5"));
        ASSERT_GT(window->Controller().ScrollValue(), 0);  // the tape is longer than the rows shown
        if (narrower) window->resize(window->width() - 20, window->height());
        else window->resize(window->width(), 1);
        auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(typed, nullptr);
        EXPECT_TRUE(typed->isVisible());
        EXPECT_EQ(typed->text(), QStringLiteral("5"));
        Type(QStringLiteral("1\r"));
        EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("261"));
    }
}

TEST_F(CalculatorWindowTest, MaximiseGivesTheTallWindowInstead) {
    auto window = Shown();
    window->showMaximized();
    // However long the window system takes to hand the state change over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().width(), 689);  // the outer width of the tall window
    EXPECT_EQ(window->Controller().ScrollValue(), 0);
}

}  // namespace

// Made as small as it springs back to, the calculator still shows every control whole: the
// function buttons' column and the keypad's bottom row stood outside it.
TEST_F(CalculatorWindowTest, EveryControlShownLiesInsideTheWindowAtItsMinimumSize) {
    OnScreensOf96And144Dpi(QSize(1920, 1080), [this](ScreenMetrics screen) {
        auto window = Make(screen);
        EXPECT_EQ(ControlsCutAtMinimum(*window), std::vector<std::string>{});
    });
}

}  // namespace calculator_window_test
