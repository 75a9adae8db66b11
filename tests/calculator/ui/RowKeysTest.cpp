// Keys as the keyboard delivers them to the tape rows of both calculator windows: editing keys
// the box itself handles, and key releases that arrive after another key moved on.
#include "TapeTyping.h"
#include "calculator/engine/CalculationFile.h"
#include "calculator/ui/RowDisplay.h"
#include "calculator/ui/ReducedCalculator.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/HeldKey.h"

#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace row_keys_test {

namespace {

class RowKeysTest : public ::testing::TestWithParam<EngineVariant> {
protected:
    void SetUp() override {
        if (GetParam() == EngineVariant::Reduced) {
            ReducedCalculatorHandOver handOver{clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15),
                                               QStringLiteral("1,000.10"), PointLocale()};
            window = NewReducedCalculator(handOver, &owner);
        } else {
            CalculatorServices services{vars, clipboard, prompt, ScreenMetrics(QSize(1920, 1080), 15),
                                        QStringLiteral("1,000.10"), PointLocale(), QString(), {}, {}, {}};
            window = new Rolling_Caculator(std::move(services), &owner);
            window->setWindowFlag(Qt::Window);
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(0));
    }
    void TearDown() override { window->close(); }

    static void Send(QEvent::Type type, Qt::Key key, const QString& text = {}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    static void Key(Qt::Key key, const QString& text = {}) {
        Send(QEvent::KeyPress, key, text);
        Send(QEvent::KeyRelease, key, text);
    }
    // A key held down, as the window system repeats it: most repeats unmarked.
    static void Hold(Qt::Key key, const QString& text, int repeats) {
        HeldKey::Hold(key, Qt::NoModifier, repeats, text);
    }
    static void Type(const QString& digits) {
        for (QChar c : digits) Key(static_cast<Qt::Key>(c.unicode()), QString(c));
    }
    QString Element(int i) const { return Shown(window->Controller().TapeData().Value(i)); }
    // The total as each window writes 123: the reduced one with its two decimals.
    QString TotalOf(const char* plain, const char* reduced) const {
        return QString::fromLatin1(GetParam() == EngineVariant::Reduced ? reduced : plain);
    }

    QWidget owner;
    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
    Rolling_Caculator* window = nullptr;
};

// Delete carries the DEL character as its text, yet it edits the box like Backspace does.
TEST_P(RowKeysTest, DeleteRemovesTheCharacterAfterTheCaret) {
    Type(QStringLiteral("12345"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete, QString(QChar(127)));
    Key(Qt::Key_Delete, QString(QChar(127)));
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("345"));
    EXPECT_EQ(Element(0), QStringLiteral("345"));
    EXPECT_EQ(window->TotalAmount()->text(), TotalOf("345", "345.00"));
}

// People press Enter, an arrow or an operator before letting go of the last digit: the row
// left holds what it shows, and the release, landing on the next row, stores nothing there.
TEST_P(RowKeysTest, ALastDigitReleasedAfterLeavingTheRowCounts) {
    const struct {
        const char* name;
        Qt::Key key;
        const char* text;
    } leaving[] = {
        {"Enter", Qt::Key_Return, "\r"},
        {"Down", Qt::Key_Down, ""},
        {"operator", Qt::Key_Plus, "+"},
    };
    for (const auto& leave : leaving) {
        SCOPED_TRACE(leave.name);
        // The next row's element holds more places than it shows: a store there would cut it.
        clipboard.SetText(QStringLiteral("\r\n0.004"));
        window->P_m()->trigger();
        window->dp1(2)->trigger();
        window->CalAmount(0)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(0));
        Type(QStringLiteral("12"));
        Send(QEvent::KeyPress, Qt::Key_3, QStringLiteral("3"));
        Send(QEvent::KeyPress, leave.key, QString::fromLatin1(leave.text));
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(1));
        Send(QEvent::KeyRelease, Qt::Key_3, QStringLiteral("3"));
        Send(QEvent::KeyRelease, leave.key, QString::fromLatin1(leave.text));
        // An operator shows the row left with the decimals chosen.
        EXPECT_TRUE(window->CalAmount(0)->text().startsWith(QStringLiteral("123")));
        EXPECT_EQ(Element(0), QStringLiteral("123"));
        EXPECT_EQ(Element(1), QStringLiteral("0.004"));
        EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("123.00"));
    }
}

// The box itself takes back a key that would make a number beyond what the tape holds.
TEST_P(RowKeysTest, TheBoxRefusesANumberTheTapeCannotHold) {
    const QString largest = QStringLiteral("79228162514264337593543950335");
    Type(largest);
    Key(Qt::Key_Left);
    Type(QStringLiteral("9"));
    EXPECT_EQ(window->CalAmount(0)->text(), largest);
    EXPECT_EQ(window->CalAmount(0)->cursorPosition(), largest.size() - 1);
    EXPECT_EQ(Element(0), largest);
}

// A key or paste a row refuses, and a sign key it cannot apply, is told through the one refusal
// notice: the sound, with the reason where the row does not show it. A row left showing only a
// sign takes +/- as a blank row does, without a notice.
TEST_P(RowKeysTest, ARefusedKeyOrPasteIsToldAndALoneSignTakesTheSignKey) {
    const QString largest = QStringLiteral("79228162514264337593543950335");
    const auto paste = [this](const QString& clip) {
        Type(QStringLiteral("11"));
        window->CalAmount(0)->selectAll();
        QApplication::clipboard()->setText(clip);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    };
    const auto sign = [this] { window->CalC_Button(static_cast<int>(KeypadKey::Sign))->Click(); };
    const struct Case {
        const char* name;
        std::function<void()> steps;
        QString row;
        const char* element;  // what the tape holds for the row
        QStringList messages;
        int sounds;
        bool fullOnly;  // the reduced tape reads any text as a number and has no sign key
    } cases[] = {
        {"a figure past the tape's range", [&] { Type(largest + u'9'); }, largest, "79228162514264337593543950335",
         {NumberBeyondTapeNotice}, 1, false},
        {"a 29th place pasted over a row", [&] { paste(QStringLiteral("1E-30")); }, QStringLiteral("11"), "11",
         {NumberBeyondTapeNotice}, 1, false},
        {"a word pasted over a row", [&] { paste(QStringLiteral("abc")); }, QStringLiteral("11"), "11",
         {RowTextRefusedNotice}, 1, true},
        {"a character past the box's limit", [&] { Type(QString(RowBoxMaxLength + 1, u',')); },
         QString(RowBoxMaxLength, u','), "0", {}, 1, false},
        {"+/- on the lone minus BackSpace leaves",
         [&] {
             Type(QStringLiteral("5"));
             sign();
             Key(Qt::Key_End);
             Key(Qt::Key_Backspace);
             sign();
         },
         QString(), "0", {}, 0, true},
    };
    for (const Case& c : cases) {
        if (c.fullOnly && GetParam() == EngineVariant::Reduced) continue;
        SCOPED_TRACE(c.name);
        window->CalC_Button(static_cast<int>(KeypadKey::ClearAll))->Click();
        window->CalAmount(0)->setFocus();
        prompt.Clear();
        c.steps();
        EXPECT_EQ(window->CalAmount(0)->text(), c.row);
        EXPECT_EQ(prompt.MessageTexts(), c.messages);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_EQ(Element(0), QString::fromLatin1(c.element));
    }
}

// Every character a row leaves out sounds, and "%" says where a percent is made: typed after
// "20" it would leave a row of 20 that the total takes whole. The row and its element keep what
// they had; the keys that move or command sound nothing. The total box takes no characters.
TEST_P(RowKeysTest, EveryCharacterARowOrTheTotalLeavesOutSounds) {
    const bool full = GetParam() == EngineVariant::Full;
    const auto withCtrl = [](Qt::Key key, const QString& text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::ControlModifier, text);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    };
    const struct Case {
        const char* name;
        std::function<void()> steps;
        const char* row;
        int sounds;
        QStringList messages;
        bool fullOnly;  // the reduced tape takes any number of separators
    } cases[] = {
        {"\"%\" after a figure", [] { Type(QStringLiteral("20%")); }, "20", 1,
         full ? QStringList{PercentTypedNotice} : QStringList{}, false},
        {"letters", [] { Type(QStringLiteral("5ab")); }, "5", 2, {}, false},
        {"a blank, \"=\" and brackets", [] { Type(QStringLiteral("1 =()")); }, "1", 4, {}, false},
        {"a second decimal separator", [] { Type(QStringLiteral("1.2.3")); }, "1.23", 1, {}, true},
        {"keys that move or command",
         [&] {
             Type(QStringLiteral("12"));
             for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_F2}) Key(key);
             withCtrl(Qt::Key_A, QString(QChar(1)));
             withCtrl(Qt::Key_C, QString(QChar(3)));
         },
         "12", 0, {}, false},
    };
    for (const Case& c : cases) {
        if (c.fullOnly && !full) continue;
        SCOPED_TRACE(c.name);
        window->CalC_Button(static_cast<int>(KeypadKey::ClearAll))->Click();
        window->CalAmount(0)->setFocus();
        prompt.Clear();
        c.steps();
        EXPECT_EQ(window->CalAmount(0)->text(), QString::fromLatin1(c.row));
        EXPECT_EQ(Element(0), QString::fromLatin1(c.row));
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_EQ(prompt.MessageTexts(), c.messages);
    }

    const QString total = window->TotalAmount()->text();
    window->TotalAmount()->setFocus();
    prompt.Clear();
    Type(QStringLiteral("7a"));
    EXPECT_EQ(prompt.Sounds(), 2);
    EXPECT_EQ(window->TotalAmount()->text(), total);
    EXPECT_EQ(Element(0), QStringLiteral("12"));
}

// With grouping and fixed decimals a row can be longer than the keys may make it: it is shown
// whole, and an edit of it reads the whole text.
TEST_P(RowKeysTest, ARowLongerThanTheKeysMayTypeIsShownWhole) {
    const QString largest = QStringLiteral("79228162514264337593543950335");
    Type(largest);
    Key(Qt::Key_Return);
    window->dp1(2)->trigger();
    QLineEdit* row = window->CalAmount(0);
    const QString shown = QStringLiteral("79,228,162,514,264,337,593,543,950,335.00");
    EXPECT_EQ(row->text().toStdString(), shown.toStdString());
    row->setFocus();
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete, QString(QChar(127)));
    EXPECT_EQ(row->text().toStdString(), shown.mid(1).toStdString());
    EXPECT_EQ(Element(0).toStdString(), largest.mid(1).toStdString());
    // The keys are held to the limit wherever the tape's own refusal would not stop them.
    EXPECT_EQ(window->CalAmount(1)->maxLength(), RowBoxMaxLength);
}

// A held key repeats where an adding machine's does: figures, Backspace and the arrows. The
// keys that move on to the next row, adding one at the tape's end (Enter and the operators),
// act once however long they are held.
TEST_P(RowKeysTest, HeldKeysRepeatOnlyWhereTypingOrMovingRepeats) {
    const struct {
        const char* name;
        Qt::Key key;
        const char* text;
        bool atTapeEnd;
        const char* row;  // the row typed in, afterwards
        int movedBy;      // rows the focus moved
        int added;        // rows the tape grew by
    } cases[] = {
        {"Enter", Qt::Key_Return, "\r", false, "12", 1, 0},
        {"operator +", Qt::Key_Plus, "+", false, "12", 1, 0},
        {"operator -", Qt::Key_Minus, "-", false, "12", 1, 0},
        {"operator x", Qt::Key_Asterisk, "*", false, "12", 1, 0},
        {"operator /", Qt::Key_Slash, "/", false, "12", 1, 0},
        {"Enter at the tape's end", Qt::Key_Return, "\r", true, "12", 0, 1},
        {"operator at the tape's end", Qt::Key_Plus, "+", true, "12", 0, 1},
        {"a figure", Qt::Key_5, "5", false, "125555", 0, 0},
        {"a figure at the tape's end", Qt::Key_5, "5", true, "125555", 0, 0},
        {"Backspace", Qt::Key_Backspace, "\b", false, "", 0, 0},
        {"Down", Qt::Key_Down, "", false, "12", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Clear_Total()->trigger();
        const int last = window->Controller().LastTapeRow();
        ASSERT_GE(last, 5);
        const int start = c.atTapeEnd ? last : 0;
        window->CalAmount(start)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(start));
        Type(QStringLiteral("12"));
        Hold(c.key, QString::fromLatin1(c.text), 3);
        // The scroll maximum counts the rows grown beyond those shown.
        EXPECT_EQ(window->Controller().ScrollMax(), c.added);
        EXPECT_EQ(QApplication::focusWidget(), window->CalAmount(start + c.movedBy));
        const QString row = QString::fromLatin1(c.row);
        EXPECT_EQ(Element(start), row.isEmpty() ? QStringLiteral("0") : row);
    }
}

// A key held on a focused keypad button: a figure key types its figure again on every
// repeat, a command key ("%" here) acts once.
TEST_P(RowKeysTest, HeldKeysOnKeypadButtonsRepeatOnlyForFigures) {
    if (GetParam() == EngineVariant::Reduced) GTEST_SKIP() << "the reduced keypad has no percent key";
    const struct {
        const char* name;
        int index;
        const char* row;
    } cases[] = {
        {"a figure key", 7, "57777"},
        {"the percent key", 20, "5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Clear_Total()->trigger();
        window->CalAmount(0)->setFocus();
        Type(QStringLiteral("5"));
        // Straight to the key, wherever its click puts the focus; the repeats unmarked, as the
        // window system mostly sends them.
        QWidget* key = window->CalC_Button(c.index);
        const auto send = [key](QEvent::Type type, ulong time) {
            QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            event.setTimestamp(time);
            QApplication::sendEvent(key, &event);
        };
        send(QEvent::KeyPress, WindowSystemInput::NextKeyTime());
        for (int repeat = 0; repeat < 3; ++repeat) {
            const ulong time = WindowSystemInput::NextKeyTime();
            send(QEvent::KeyRelease, time);
            send(QEvent::KeyPress, time);
        }
        EXPECT_EQ(window->CalAmount(0)->text(), QString::fromLatin1(c.row));
        EXPECT_EQ(Element(0), QString::fromLatin1(c.row));
    }
}

// A tape longer than the rows shown, every figure with more places than the decimals chosen
// show: in the full window opened from a file, in the reduced one pasted. Gives the lines as
// the file holds them (the reduced window has no file: its copied numbers, each after its
// operator).
class LongTapeTest : public RowKeysTest {
protected:
    QStringList LoadLongTape() {
        // Longer than the rows made too, which the tape never holds fewer elements than.
        const int length = window->K() + 1 + 25;
        QStringList figures;
        for (int k = 1; k <= length; ++k) figures << QStringLiteral("%1.23456").arg(k);
        if (GetParam() == EngineVariant::Reduced) {
            // As Paste Numbers pastes them, without its progress window, which takes the
            // window's activation on some platforms.
            window->Controller().PasteNumbers(figures.join(QStringLiteral("\r\n")));
            window->ShowTape();
        } else {
            QFile file(folder.filePath(QStringLiteral("long.Clc")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write((CalculationHeader + QStringLiteral("\r\n+") + figures.join(QStringLiteral("\r\n+")) +
                        QStringLiteral("\r\n")).toLatin1());
            file.close();
            vars.ChosenFileName = file.fileName();
            window->LD_Click(5);
        }
        EXPECT_EQ(window->Controller().TapeData().Length(), length);
        return TapeLines();
    }
    QStringList TapeLines() const {
        const Tape& tape = window->Controller().TapeData();
        if (GetParam() == EngineVariant::Full)
            return QString::fromLatin1(CalculationFile::Encode(tape, PointLocale())).split(QStringLiteral("\r\n"));
        window->C_m()->trigger();
        QStringList lines = clipboard.Text().split(QStringLiteral("\r\n"));
        for (int i = 0; i < lines.size(); ++i) lines[i].prepend(tape.Op(i));
        return lines;
    }
    // The line of element `e` among TapeLines.
    int LineOf(int e) const { return GetParam() == EngineVariant::Full ? e + 1 : e; }

    QTemporaryDir folder;
};

// No key that types no figure stores a row's text: in the top row, the last row shown and one
// between, the tape scrolled or not, at 0, 2 and 4 decimals, pressed once or held, every such
// key leaves each figure as opened. A key that moved the view made the row box show another
// element, rounded, and its release stored that rounded text into it. An operator sets the
// operator of the element after the row, as it is meant to.
TEST_P(LongTapeTest, KeysThatTypeNoFigureLeaveEveryFigureAsOpened) {
    const bool full = GetParam() == EngineVariant::Full;
    const struct {
        const char* name;
        Qt::Key key;
        QString text;
        QChar op;         // the operator the key sets, none: the key sets nothing
        int keypad = -1;  // clicked on the keypad instead
    } keys[] = {
        {"Down", Qt::Key_Down, {}, {}},
        {"Up", Qt::Key_Up, {}, {}},
        {"Page Down", Qt::Key_PageDown, {}, {}},
        {"Page Up", Qt::Key_PageUp, {}, {}},
        {"Home", Qt::Key_Home, {}, {}},
        {"End", Qt::Key_End, {}, {}},
        {"Enter", Qt::Key_Return, QStringLiteral("\r"), {}},
        {"Tab", Qt::Key_Tab, QStringLiteral("\t"), {}},
        {"typed +", Qt::Key_Plus, QStringLiteral("+"), u'+'},
        {"typed -", Qt::Key_Minus, QStringLiteral("-"), u'-'},
        {"typed *", Qt::Key_Asterisk, QStringLiteral("*"), u'x'},
        {"typed /", Qt::Key_Slash, QStringLiteral("/"), u'/'},
        {"keypad +", {}, {}, u'+', static_cast<int>(KeypadKey::Plus)},
        {"keypad -", {}, {}, u'-', static_cast<int>(KeypadKey::Minus)},
        {"keypad x", {}, {}, u'x', static_cast<int>(KeypadKey::Times)},
        {"keypad /", {}, {}, u'/', static_cast<int>(KeypadKey::Divide)},
        {"keypad ^", {}, {}, u'^', static_cast<int>(KeypadKey::Power)},
    };
    const QStringList opened = LoadLongTape();
    const int last = window->LastTapeRow();
    ASSERT_GE(last, 2);
    const int scrolledTo = window->Controller().ScrollMax() / 2;
    ASSERT_GT(scrolledTo, 0);
    for (int decimals : {0, 2, 4})
        for (int row : {0, last / 2, last})
            for (int scroll : {0, scrolledTo})
                for (const auto& key : keys)
                    for (int repeats : {0, 12}) {
                        if (key.keypad >= 0 && repeats > 0) continue;  // a click is no held key
                        if (key.keypad == static_cast<int>(KeypadKey::Power) && !full) continue;
                        SCOPED_TRACE(QStringLiteral("%1 decimals, row %2 of %3, scrolled to %4, %5%6")
                                         .arg(decimals).arg(row).arg(last).arg(scroll)
                                         .arg(QString::fromLatin1(key.name), repeats ? QStringLiteral(" held") : QString())
                                         .toStdString());
                        ASSERT_EQ(LoadLongTape(), opened);
                        window->dp1(decimals)->trigger();
                        window->ScrollNum()->SetValue(scroll);
                        ASSERT_EQ(window->Controller().ScrollValue(), scroll);
                        QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
                        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(row));
                        const int element = scroll + row;
                        if (key.keypad >= 0) QTest::mouseClick(window->CalC_Button(key.keypad), Qt::LeftButton);
                        else HeldKey::Hold(key.key, Qt::NoModifier, repeats, key.text);
                        QStringList expected = opened;
                        if (!key.op.isNull()) expected[LineOf(element + 1)].replace(0, 1, key.op);
                        EXPECT_EQ(TapeLines(), expected);
                    }
}

// The wheel over the rows, or over their operators, scrolls the tape as the scroll bar's
// arrows do, and stores nothing: a key let go afterwards in the row that kept the focus, which
// now shows another element, leaves that element as it was.
TEST_P(LongTapeTest, TheWheelOverTheRowsScrollsTheTapeAndStoresNothing) {
    const QStringList opened = LoadLongTape();
    window->dp1(2)->trigger();
    const int last = window->LastTapeRow();
    QTest::mouseClick(window->CalAmount(last), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(last));
    const int max = window->Controller().ScrollMax();
    const int perNotch = QApplication::wheelScrollLines();
    const struct {
        const char* name;
        QWidget* over;
    } places[] = {{"the row typed in", window->CalAmount(last)},
                  {"a row between", window->CalAmount(last / 2)},
                  {"an operator", window->Op(last / 2)}};
    for (const auto& place : places)
        for (int notches : {1, 2, 5}) {
            SCOPED_TRACE(QStringLiteral("over %1, %2 notches").arg(QString::fromLatin1(place.name)).arg(notches).toStdString());
            ASSERT_EQ(WindowSystemInput::WidgetOnTop(place.over), place.over);
            window->ScrollNum()->SetValue(0);
            WindowSystemInput::QueueWheel(place.over, -120 * notches);
            WindowSystemInput::Deliver();
            const int down = std::min(notches * perNotch, max);
            EXPECT_EQ(window->Controller().ScrollValue(), down);
            EXPECT_EQ(window->ScrollNum()->Value(), down);
            HeldKey::Hold(Qt::Key_Shift, Qt::NoModifier, 0);
            EXPECT_EQ(TapeLines(), opened);
            WindowSystemInput::QueueWheel(place.over, 120);
            WindowSystemInput::Deliver();
            EXPECT_EQ(window->Controller().ScrollValue(), std::max(down - perNotch, 0));
            HeldKey::Hold(Qt::Key_Shift, Qt::NoModifier, 0);
            EXPECT_EQ(TapeLines(), opened);
        }
}

// Ways the tape scrolls other than by a key typed in the rows, `times` each: notches of the
// wheel over the rows, clicks on the bar's arrows and on its track (a page).
struct Scroll {
    const char* name;
    std::function<void(Rolling_Caculator&, int times)> make;
};

void WheelOverTheRows(Rolling_Caculator& window, int notches) {
    QWidget* over = window.CalAmount(window.LastTapeRow() / 2);
    EXPECT_EQ(WindowSystemInput::WidgetOnTop(over), over);
    WindowSystemInput::QueueWheel(over, 120 * notches);
    WindowSystemInput::Deliver();
}

// Down the bar from its top (negative: up from its bottom) by `fromTop` pixels, `times` times.
void ClickTheBar(Rolling_Caculator& window, int fromTop, int times) {
    QWidget* bar = window.ScrollNum();
    const QPoint at(bar->width() / 2, fromTop >= 0 ? fromTop : bar->height() + fromTop);
    for (int k = 0; k < times; ++k) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
}

const Scroll Scrolls[] = {
    {"wheel down", [](Rolling_Caculator& w, int n) { WheelOverTheRows(w, -n); }},
    {"wheel up", [](Rolling_Caculator& w, int n) { WheelOverTheRows(w, n); }},
    {"bar's down arrow", [](Rolling_Caculator& w, int n) { ClickTheBar(w, -2, n); }},
    {"bar's up arrow", [](Rolling_Caculator& w, int n) { ClickTheBar(w, 1, n); }},
    // Past the arrow, on the track: the thumb stands in the middle of the bar.
    {"bar's track below the thumb", [](Rolling_Caculator& w, int n) { ClickTheBar(w, -w.ScrollNum()->width() - 4, n); }},
    {"bar's track above the thumb", [](Rolling_Caculator& w, int n) { ClickTheBar(w, w.ScrollNum()->width() + 4, n); }},
};

// The rows are slots, the caret is the element's. With the caret at the end of a row (the top
// one, the last shown, one between), the wheel or the bar scrolls the tape so that the row shows
// another element, or none; the figure typed next, once or held, lands in the element the caret
// was in, scrolled just far enough back to show, and in no other.
TEST_P(LongTapeTest, AFigureTypedAfterAScrollLandsInTheCaretsElement) {
    const QStringList opened = LoadLongTape();
    const int last = window->LastTapeRow();
    ASSERT_GE(last, 2);
    const int middle = window->Controller().ScrollMax() / 2;
    ASSERT_GT(middle, 0);
    for (int row : {0, last / 2, last})
        for (const Scroll& scroll : Scrolls)
            for (int times : {1, 2, 3, 5, 10})
                for (int repeats : {-1, 0, 4}) {  // typed with its release, pressed alone, held
                    SCOPED_TRACE(QStringLiteral("row %1 of %2, %3 x %4, %5 repeats")
                                     .arg(row).arg(last).arg(QString::fromLatin1(scroll.name)).arg(times).arg(repeats)
                                     .toStdString());
                    ASSERT_EQ(LoadLongTape(), opened);
                    window->ScrollNum()->SetValue(middle);
                    QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
                    Key(Qt::Key_End);
                    const int element = middle + row;
                    const QString shown = window->CalAmount(row)->text();
                    scroll.make(*window, times);
                    const int scrolled = window->Controller().ScrollValue();
                    ASSERT_NE(scrolled, middle);
                    if (repeats < 0) Type(QStringLiteral("7"));
                    else HeldKey::Hold(Qt::Key_7, Qt::NoModifier, repeats, QStringLiteral("7"));
                    const QString typed = shown + QString(std::max(repeats, 0) + 1, u'7');
                    // Scrolled just far enough to show the element again.
                    const int back = std::clamp(scrolled, element - last, element);
                    EXPECT_EQ(window->Controller().ScrollValue(), back);
                    EXPECT_EQ(window->ScrollNum()->Value(), back);
                    QLineEdit* box = window->CalAmount(element - back);
                    EXPECT_EQ(QApplication::focusWidget(), box);
                    EXPECT_EQ(box->text(), typed);
                    EXPECT_EQ(Element(element), typed);
                    QStringList expected = opened;
                    expected[LineOf(element)] = TapeLines().value(LineOf(element));
                    EXPECT_EQ(TapeLines(), expected);
                }
}

// Every key that works on the caret's element works on it after the wheel or the bar moved it
// out of its row, and on no other element: the editing keys, an operator, Enter, the arrows, a
// paste and the keypad.
TEST_P(LongTapeTest, EveryKeyAfterAScrollWorksOnTheCaretsElement) {
    const struct {
        const char* name;
        std::function<void(Rolling_Caculator&)> type;
        bool caretHome;                       // the caret at the row's start, else at its end
        std::function<QString(QString)> row;  // the element's row afterwards, from what it showed
        int caretMoves = 0;                   // where the caret goes on to from the element
        QChar nextOp;                         // the operator set on the element after it
        bool sameNumber = false;              // the row's text changes, its number does not
    } keys[] = {
        {"a separator", [](Rolling_Caculator&) { Key(Qt::Key_Comma, QStringLiteral(",")); }, true,
         [](QString s) { return s.prepend(u','); }, 0, {}, true},
        {"Delete", [](Rolling_Caculator&) { Key(Qt::Key_Delete, QString(QChar(127))); }, true,
         [](QString s) { return s.mid(1); }},
        {"Backspace", [](Rolling_Caculator&) { Key(Qt::Key_Backspace, QStringLiteral("\b")); }, false,
         [](QString s) { return s.chopped(1); }},
        {"a paste", [](Rolling_Caculator&) { HeldKey::Hold(Qt::Key_V, Qt::ControlModifier, 0, QStringLiteral("\x16")); },
         false, [](QString s) { return s + u'9'; }},
        {"a keypad figure", [](Rolling_Caculator& w) { QTest::mouseClick(w.CalC_Button(8), Qt::LeftButton); }, false,
         [](QString s) { return s + u'8'; }},
        {"an operator", [](Rolling_Caculator&) { Key(Qt::Key_Minus, QStringLiteral("-")); }, false, {}, 1, u'-'},
        {"Enter", [](Rolling_Caculator&) { Key(Qt::Key_Return, QStringLiteral("\r")); }, false, {}, 1},
        {"Down", [](Rolling_Caculator&) { Key(Qt::Key_Down); }, false, {}, 1},
        {"Up", [](Rolling_Caculator&) { Key(Qt::Key_Up); }, false, {}, -1},
    };
    const QStringList opened = LoadLongTape();
    const int last = window->LastTapeRow();
    const int middle = window->Controller().ScrollMax() / 2;
    ASSERT_GT(middle, 1);
    for (const auto& key : keys)
        for (int row : {0, last / 2, last})
            for (const Scroll& scroll : Scrolls) {
                SCOPED_TRACE(QStringLiteral("%1 in row %2 of %3 after the %4")
                                 .arg(QString::fromLatin1(key.name)).arg(row).arg(last).arg(QString::fromLatin1(scroll.name))
                                 .toStdString());
                ASSERT_EQ(LoadLongTape(), opened);
                QApplication::clipboard()->setText(QStringLiteral("9"));
                window->ScrollNum()->SetValue(middle);
                QTest::mouseClick(window->CalAmount(row), Qt::LeftButton);
                Key(key.caretHome ? Qt::Key_Home : Qt::Key_End);
                const int element = middle + row;
                const QString shown = window->CalAmount(row)->text();
                scroll.make(*window, 3);
                ASSERT_NE(window->Controller().ScrollValue(), middle);
                key.type(*window);
                const int caret = element + key.caretMoves;
                const int first = window->Controller().ScrollValue();
                ASSERT_LE(first, caret);
                ASSERT_LE(caret, first + last);
                EXPECT_EQ(QApplication::focusWidget(), window->CalAmount(caret - first));
                QStringList expected = opened;
                if (key.row) {
                    EXPECT_EQ(window->CalAmount(element - first)->text(), key.row(shown));
                    expected[LineOf(element)] = TapeLines().value(LineOf(element));
                    if (!key.sameNumber) EXPECT_NE(expected[LineOf(element)], opened[LineOf(element)]);
                }
                if (!key.nextOp.isNull()) expected[LineOf(element + 1)].replace(0, 1, key.nextOp);
                EXPECT_EQ(TapeLines(), expected);
            }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, LongTapeTest, ::testing::Values(EngineVariant::Full, EngineVariant::Reduced),
                         [](const ::testing::TestParamInfo<EngineVariant>& info) {
                             return info.param == EngineVariant::Reduced ? "Reduced" : "Full";
                         });

INSTANTIATE_TEST_SUITE_P(BothWindows, RowKeysTest, ::testing::Values(EngineVariant::Full, EngineVariant::Reduced),
                         [](const ::testing::TestParamInfo<EngineVariant>& info) {
                             return info.param == EngineVariant::Reduced ? "Reduced" : "Full";
                         });

}  // namespace

}  // namespace row_keys_test
