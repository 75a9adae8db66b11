/*
 * Checks the month grid builder and the CalanderForm date box. BuildMonthGrid lays a month into 42
 * cells, seven to a row starting on Sunday, and gives each cell a caption, an enabled flag and a
 * colour for today or the chosen day. The DateBox fixture puts a box in a shown window with a
 * fixed today and a style the box reads through a pointer. It records the box's Change and Click
 * signals in order. The tests drive the box by clicks, keys, SetText and ShowDay, covering how
 * styles read and write, how two-figure years get their century, where the grid is placed, Escape
 * and focus, host key filtering and unstored defaults.
 */
#include "controls/CalanderForm.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/HeldKey.h"

#include "ControlTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Dereferences the result without a check, so it is only given real calendar dates.
DateSerial Serial(int y, int m, int d)
{
    return *DateSerials::FromDate(QDate(y, m, d));
}

// Flattens the captions in cell order so a test can index cells 0..41 directly.
QStringList Captions(const MonthGrid& grid)
{
    QStringList captions;
    for (const DayCell& cell : grid.cells)
        captions << cell.caption;
    return captions;
}

TEST(MonthGrid, FebruaryFollowsLeapYears)
{
    struct Case {
        int year;
        int firstCell;
        int days;
    };
    // 2015 starts February on a Sunday; 2024 and 2000 are leap years, 2100 is not.
    const Case cases[] = {{2015, 0, 28}, {2024, 4, 29}, {2000, 2, 29}, {2100, 1, 28}};
    // firstCell is the weekday of the 1st, with Sunday as 0. For example, 1 February 2024 is a
    // Thursday, giving 4.
    for (const Case& c : cases) {
        // Today and chosen are both passed as 0, the value the box also uses for no day, so only
        // captions and enabled flags are under test here.
        const MonthGrid grid = BuildMonthGrid(c.year, 2, 0, 0);
        EXPECT_EQ(grid.firstCell, c.firstCell) << c.year;
        EXPECT_EQ(grid.dayCount, c.days) << c.year;
        const QStringList captions = Captions(grid);
        for (int i = 0; i < 42; ++i) {
            // Cells from firstCell through firstCell + days − 1 hold days. For 2024 that is cells
            // 4..32, with cell 4 showing "1" and cell 32 showing "29". Every other cell is blank
            // and disabled.
            const bool filled = i >= c.firstCell && i < c.firstCell + c.days;
            EXPECT_EQ(captions[i], filled ? QString::number(i - c.firstCell + 1) : QString()) << c.year << " cell " << i;
            EXPECT_EQ(grid.cells[static_cast<size_t>(i)].enabled, filled) << c.year << " cell " << i;
        }
    }
}

TEST(MonthGrid, AMonthStartingOnSaturdayFillsCell36AndNeverBeyond)
{
    // A Saturday start puts day 1 in column 6, so 31 days end at 6 + 30 = 36, inside the sixth
    // row.
    const MonthGrid march = BuildMonthGrid(2025, 3, 0, 0);  // 1 March 2025 is a Saturday
    EXPECT_EQ(march.firstCell, 6);
    EXPECT_EQ(march.cells[6].caption, "1");
    EXPECT_EQ(march.cells[36].caption, "31");
    for (int i = 37; i < 42; ++i) {
        EXPECT_TRUE(march.cells[static_cast<size_t>(i)].caption.isEmpty());
        EXPECT_FALSE(march.cells[static_cast<size_t>(i)].enabled);
    }
    const MonthGrid november = BuildMonthGrid(2025, 11, 0, 0);  // 30 days from a Saturday
    EXPECT_EQ(november.cells[35].caption, "30");
    EXPECT_TRUE(november.cells[36].caption.isEmpty());
}

TEST(MonthGrid, TodayAndChosenColourTheirDayCellsOnlyWithChosenWinning)
{
    using namespace MonthGridColours;
    // The first row of March 2025 starts on Sunday 23 February.
    // A blank leading cell names no day: the highlight never stands on it.
    const MonthGrid leading = BuildMonthGrid(2025, 3, Serial(2025, 2, 24), Serial(2025, 2, 26));
    for (size_t c : {1u, 3u}) {
        EXPECT_EQ(leading.cells[c].renderColor, Blank) << c;
        EXPECT_FALSE(leading.cells[c].enabled) << c;
    }
    // 14 March lands in cell 6 + 13 = 19 and 20 March in cell 25. The third argument is today and
    // the fourth the chosen day.
    const MonthGrid both = BuildMonthGrid(2025, 3, Serial(2025, 3, 14), Serial(2025, 3, 20));
    EXPECT_EQ(both.cells[19].renderColor, Today);
    EXPECT_EQ(both.cells[25].renderColor, Chosen);
    EXPECT_EQ(both.cells[20].renderColor, Blank);
    const MonthGrid same = BuildMonthGrid(2025, 3, Serial(2025, 3, 14), Serial(2025, 3, 14));
    EXPECT_EQ(same.cells[19].renderColor, Chosen);
}

// The box reads style through the pointer handed to DateFormatting, so assigning style mid-test
// changes how the box reads and writes from then on. Today is fixed by SetTodaySource, so the
// results do not depend on the clock.
struct DateBox : ::testing::Test {
    QWidget window;
    int16_t style = 2;  // dd/mm/yyyy
    CalanderForm* box = nullptr;
    QStringList events;
    const DateSerial today = Serial(2024, 3, 14);

    void SetUp() override
    {
        window.resize(500, 400);
        box = new CalanderForm(&window, DateFormatting{&style, LocaleInfo::MonthFirst()});
        box->SetTodaySource([this] { return today; });
        box->move(10, 10);
        window.show();
        QObject::connect(box, &CalanderForm::Change, [this] { events << "Change"; });
        QObject::connect(box, &CalanderForm::Click, [this] { events << "Click"; });
    }
    // Returns -1 when no cell shows that day number.
    int CellOfDay(int day)
    {
        for (int c = 0; c < 42; ++c)
            if (box->DayCell(c)->Caption() == QString::number(day))
                return c;
        return -1;
    }
};

TEST_F(DateBox, OpeningShowsTheTextsMonthAndPickingWritesTheDayInTheCurrentStyle)
{
    box->SetText("05/02/2024");
    events.clear();
    // Opening grows the box to OpenSize and shows the month of the text's date, with that day
    // coloured as chosen.
    box->UserControl_Click();
    EXPECT_TRUE(box->DropDownOpen());
    EXPECT_EQ(box->size(), box->OpenSize());
    EXPECT_EQ(box->MonthValue(), 2);
    EXPECT_EQ(box->MonthCaption()->Caption(), "February");
    EXPECT_EQ(box->YearCaption()->Caption(), "2024");
    EXPECT_EQ(box->DayCell(CellOfDay(5))->RenderColor(), MonthGridColours::Chosen);
    // The text is blue while the month is open and goes back to black when it closes.
    EXPECT_EQ(box->DateX()->palette().color(QPalette::Text), QColor(0, 0, 255));

    const int cell = CellOfDay(29);
    ASSERT_GE(cell, 0) << "February 2024 has a 29th";
    // Picking a day writes it, closes the box and raises Change before Click.
    QTest::mouseClick(box->DayCell(cell), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(box->Text(), "29/02/2024");
    EXPECT_FALSE(box->DropDownOpen());
    EXPECT_EQ(box->size(), box->ClosedSize());
    EXPECT_EQ(events, (QStringList{"Change", "Click"}));

    style = 6;  // mm/dd/yyyy: the box reads and writes in the new setting
    // Read month first, this is 10 February, so the grid opens on February and picking the 3rd
    // writes 02/03/2024.
    box->SetText("02/10/2024");
    box->UserControl_Click();
    EXPECT_EQ(box->MonthValue(), 2);
    QTest::mouseClick(box->DayCell(CellOfDay(3)), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(box->Text(), "02/03/2024");
}

// Two-figure years cannot tell 1925 from 2025: a day the program wrote keeps its century, in the
// grid too, for as long as the box shows the text written for it, whatever was typed and taken
// back in between; another text reads in 1930..2029 as ever.
TEST_F(DateBox, ADayTheProgramWroteKeepsItsCenturyWhileTheBoxShowsItsText)
{
    style = 5;  // mm/dd/yy
    // ShowDay binds the century: the box shows "25" but Day() still gives 1925, and the grid opens
    // on 1925.
    box->ShowDay(Serial(1925, 10, 9));
    EXPECT_EQ(box->Text(), "10/09/25");
    EXPECT_EQ(box->Day(), Serial(1925, 10, 9));
    box->UserControl_Click();
    EXPECT_EQ(box->YearValue(), 1925);
    QTest::mouseClick(box->DayCell(CellOfDay(20)), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(box->Text(), "10/20/25");
    EXPECT_EQ(box->Day(), Serial(1925, 10, 20));

    box->DateX()->setFocus();
    const struct {
        const char* how;
        std::function<void()> edit;
        DateSerial day;
    } edits[] = {
        {"a figure typed and taken back", [this] {
             QTest::keyClick(box->DateX(), Qt::Key_End);
             QTest::keyClick(box->DateX(), Qt::Key_5);
             EXPECT_EQ(box->Text(), "10/20/255");
             QTest::keyClick(box->DateX(), Qt::Key_Backspace);
         }, Serial(1925, 10, 20)},
        {"the same text typed over it", [this] {
             box->DateX()->selectAll();
             QTest::keyClicks(box->DateX(), "10/20/25");
         }, Serial(1925, 10, 20)},
        {"another text typed", [this] {
             box->DateX()->selectAll();
             QTest::keyClicks(box->DateX(), "10/21/25");
         }, Serial(2025, 10, 21)},
    };
    for (const auto& e : edits) {
        e.edit();
        EXPECT_EQ(box->Day(), e.day) << e.how;
        EXPECT_EQ(box->ReadDate(), e.day) << e.how;
    }
    box->ShowDay(Serial(2031, 8, 5));
    EXPECT_EQ(box->Day(), Serial(2031, 8, 5));
    // SetText is no ShowDay, so "31" is read by the window as 1931, even though 2031 was shown
    // just before. Text that names no day gives 0.
    box->SetText("08/05/31");
    EXPECT_EQ(box->Day(), Serial(1931, 8, 5));
    box->SetText("soon");
    EXPECT_EQ(box->Day(), 0);
}

// The grid opens right and down from the text. Where the window's edge or the screen's would cut
// it, the box moves or its window grows, so that every day lies whole where it can be clicked;
// closed, the box is back where its host placed it.
TEST_F(DateBox, TheOpenGridLiesWholeInItsWindowAndOnTheScreen)
{
    // The available geometry leaves out the screen areas the system reserves, which is the area
    // every part must lie in.
    const QRect screen = window.screen()->availableGeometry();
    const struct {
        const char* how;
        QSize windowSize;
        QPoint boxAt;
        bool offScreen;
    } cases[] = {
        {"room enough", {500, 400}, {10, 10}, false},
        {"at the right edge", {500, 400}, {450, 10}, false},
        {"at the bottom", {500, 400}, {10, 380}, false},
        {"in the corner", {500, 400}, {450, 380}, false},
        {"a window smaller than the grid", {200, 150}, {100, 100}, false},
        {"a window half off the screen", {500, 400}, {10, 10}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        window.resize(c.windowSize);
        // Placing the window 100 × 80 from the screen's bottom-right corner leaves most of it off
        // screen, so only moving the box can keep the grid visible.
        window.move(c.offScreen ? screen.bottomRight() - QPoint(100, 80) : screen.topLeft());
        box->move(c.boxAt);
        box->UserControl_Click();
        ASSERT_TRUE(box->DropDownOpen());
        // Checks every clickable part: both captions, both month buttons and all 42 day cells.
        std::vector<const QWidget*> parts{box->MonthCaption(), box->YearCaption(), box->MonthChange(0), box->MonthChange(1)};
        for (int cell = 0; cell < 42; ++cell)
            parts.push_back(box->DayCell(cell));
        for (const QWidget* part : parts) {
            const QRect inWindow(part->mapTo(&window, QPoint(0, 0)), part->size());
            EXPECT_TRUE(window.rect().contains(inWindow)) << part->metaObject()->className();
            EXPECT_TRUE(screen.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())));
        }
        box->UserControl_Click();
        // The closed position is checked only when the window kept its size; the test makes no
        // claim about position when the window grew.
        if (window.size() == c.windowSize)
            EXPECT_EQ(box->pos(), c.boxAt);
    }
}

TEST_F(DateBox, OpeningOnTextThatIsNoDateShowsTodayAndWritesIt)
{
    // Both an empty text and one that names no day make opening fall back to today: March 2024
    // with the 14th chosen, and the text rewritten in the current style.
    for (const QString& text : {QString(), QString("soon")}) {
        box->SetText(text);
        box->UserControl_Click();
        EXPECT_EQ(box->MonthValue(), 3);
        EXPECT_EQ(box->YearValue(), 2024);
        EXPECT_EQ(box->TheDate(), today);
        EXPECT_EQ(box->DayCell(CellOfDay(14))->RenderColor(), MonthGridColours::Chosen);
        EXPECT_EQ(box->Text(), FormatDateByStyle(today, style, LocaleInfo::MonthFirst()));
        box->UserControl_Click();
        EXPECT_FALSE(box->DropDownOpen());
    }
}

TEST(DateBoxReading, ATextThatNamesADayIsShownInTheStylesOwnFormOnceRead)
{
    QWidget window;
    int16_t style = 0;
    // With a German locale, style 0 follows the system short date, which puts the day first.
    auto* box = new CalanderForm(&window, DateFormatting{&style, LocaleInfo::FromLocale(QLocale(QStringLiteral("de_DE")))});
    const struct {
        int16_t style;
        const char* typed;
        DateSerial day;
        const char* shown;
    } cases[] = {
        {0, "3-1-2024", Serial(2024, 1, 3), "03.01.2024"},  // the system's own short date
        {0, "03.01.2024", Serial(2024, 1, 3), "03.01.2024"},
        {6, "1/3/2024", Serial(2024, 1, 3), "01.03.2024"},
        {0, "31-2-2024", 0, "31-2-2024"},  // no day: the text stays for the user to mend
        {0, "abc", 0, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        style = c.style;
        box->SetText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box->ReadDate(), c.day);
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(DateBox, MonthButtonsWrapTheYearAndStopAtTheCalendarsEnds)
{
    // Next from December wraps to January of the next year. Two steps back then reach November
    // 2024, and the day of month 10 is kept.
    box->SetTheDate(Serial(2024, 12, 10));
    box->MonthChange(1)->Click();
    EXPECT_EQ(box->MonthValue(), 1);
    EXPECT_EQ(box->YearValue(), 2025);
    box->MonthChange(0)->Click();
    box->MonthChange(0)->Click();
    EXPECT_EQ(box->MonthValue(), 11);
    EXPECT_EQ(box->YearValue(), 2024);
    EXPECT_EQ(box->TheDate(), Serial(2024, 11, 10)) << "the day and the chosen date stay";

    // 9999 and 100 are the calendar's ends: a step past either leaves the year and month where
    // they were.
    box->SetTheDate(Serial(9999, 12, 1));
    box->MonthChange(1)->Click();
    EXPECT_EQ(box->YearValue(), 9999);
    EXPECT_EQ(box->MonthValue(), 12);
    box->SetTheDate(Serial(100, 1, 1));
    box->MonthChange(0)->Click();
    EXPECT_EQ(box->YearValue(), 100);
    EXPECT_EQ(box->MonthValue(), 1);
}

// The focused ">" moves on a month by Space, Return or Enter only, and on every repeat of a held
// one, as an arrow does; a typed character is refused aloud.
TEST_F(DateBox, TheFocusedMonthButtonTakesOnlyItsPressKeys)
{
    ScriptedPrompt prompt;
    box->SetTheDate(Serial(2024, 3, 10));
    box->UserControl_Click();
    SuperButton* next = box->MonthChange(1);
    const struct {
        const char* name;
        Qt::Key key;
        int month;
        int sounds;
    } cases[] = {
        {"Space", Qt::Key_Space, 4, 0},
        {"Return", Qt::Key_Return, 5, 0},
        {"Enter", Qt::Key_Enter, 6, 0},
        {"a letter", Qt::Key_N, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        QTest::keyClick(next, c.key);
        EXPECT_EQ(box->MonthValue(), c.month);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
    }
    // The window must be active for the held key to reach the focused button. One press plus 3
    // repeats moves the month 4 times, from June to October.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    next->setFocus();
    HeldKey::Hold(Qt::Key_Space, Qt::NoModifier, 3);
    EXPECT_EQ(box->MonthValue(), 10);
}

// Escape closes the open month as a second click on its button does, wherever in the box the
// keys are: no day is picked, and the next key goes into the date's text. Closed, the box
// leaves Escape to its window.
TEST_F(DateBox, EscapeClosesTheOpenMonthAndTheKeysGoBackToTheText)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* name;
        std::function<QWidget*()> keys;
    } cases[] = {
        {"the date's text", [this] { return box->DateX(); }},
        {"the > button", [this] { return box->MonthChange(1); }},
        {"a day", [this] { return box->DayCell(CellOfDay(20)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText("10/03/2024");
        box->UserControl_Click();
        ASSERT_TRUE(box->DropDownOpen());
        QWidget* focus = c.keys();
        // Focus is given as by a mouse click, so each case starts from a different part of the
        // box.
        focus->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(focus->hasFocus());
        events.clear();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(box->DropDownOpen());
        EXPECT_EQ(box->size(), box->ClosedSize());
        EXPECT_FALSE(box->DayCell(0)->isVisible());
        EXPECT_EQ(box->DateX()->palette().color(QPalette::Text), QColor(0, 0, 0));
        EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
        ASSERT_TRUE(box->DateX()->hasFocus());
        // Moves the cursor to the end without selecting. Backspace then 5 turns the year 2024 into
        // 2025, which proves the keys reach the text after Escape.
        box->DateX()->end(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        EXPECT_EQ(box->Text(), "10/03/2025");
    }
    // A raw event is sent so the test can read isAccepted: closed, the box leaves Escape
    // unaccepted for its window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box->DateX(), &escape);
    EXPECT_FALSE(escape.isAccepted()) << "Escape taken with the month closed";
}

TEST_F(DateBox, LostFocusClosesAndTheNextClickOpensAgain)
{
    box->UserControl_Click();
    // Losing focus closes the month the same way Escape does, restoring the closed size and black
    // text.
    box->JLostFocus();
    EXPECT_FALSE(box->DropDownOpen());
    EXPECT_EQ(box->size(), box->ClosedSize());
    EXPECT_EQ(box->DateX()->palette().color(QPalette::Text), QColor(0, 0, 0));
    // A click 5 pixels in from the closed box's right edge opens the month again.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->ClosedSize().width() - 5, 10));
    EXPECT_TRUE(box->DropDownOpen());
}

TEST_F(DateBox, DayToolTipNamesTheFullDate)
{
    box->SetTheDate(Serial(2024, 3, 1));
    box->UserControl_Click();
    SuperButton* cell = box->DayCell(CellOfDay(14));
    // Move, from the test support header, brings the pointer over the cell before its tool tip is
    // read.
    Move(*cell, QPointF(10, 10));
    EXPECT_EQ(cell->toolTip(), "14 March 2024");
}

TEST_F(DateBox, AHostCanCancelATypedCharacter)
{
    // KeyPress hands over the character code by reference, and setting it to 0 cancels the
    // character: "1x2" ends as "12".
    QObject::connect(box, &CalanderForm::KeyPress, [](int16_t& keyAscii) {
        if (keyAscii == 'x')
            keyAscii = 0;
    });
    box->DateX()->setFocus();
    QTest::keyClicks(box->DateX(), "1x2");
    EXPECT_EQ(box->Text(), "12");
}

// Every host discards the characters a date box does not take; Delete and Tab are no typed
// characters, so they raise no KeyPress and act as in any text box.
TEST_F(DateBox, DeleteAndTabReachTheBoxWhateverTheHostDiscards)
{
    QList<int16_t> raised;
    QObject::connect(box, &CalanderForm::KeyPress, [&raised](int16_t& keyAscii) {
        raised << keyAscii;
        // The host keeps only Backspace (8), Return (13) and the figures, and zeroes everything
        // else.
        if (keyAscii != 8 && keyAscii != 13 && (keyAscii < '0' || keyAscii > '9'))
            keyAscii = 0;
    });
    auto* next = new QLineEdit(&window);
    next->move(10, 300);
    next->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* date = box->DateX();
    date->setFocus();
    date->setText(QStringLiteral("14/03/2024"));
    date->setCursorPosition(0);
    const auto press = [date](Qt::Key key, QChar text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(text));
        QApplication::sendEvent(date, &event);
    };
    // Delete at position 0 removes the leading "1". The raised list, holding only 8 and 13, shows
    // that neither Delete nor Tab went through KeyPress.
    press(Qt::Key_Delete, QChar(0x7F));
    EXPECT_EQ(box->Text(), QStringLiteral("4/03/2024"));
    press(Qt::Key_Backspace, QChar(8));
    press(Qt::Key_Return, QChar(13));
    EXPECT_EQ(raised, (QList<int16_t>{8, 13}));
    // Tab moves the focus on to the next line edit instead of being discarded.
    press(Qt::Key_Tab, QChar(u'\t'));
    EXPECT_TRUE(next->hasFocus());
}

TEST(DateBoxProperties, UnstoredSettingsGiveCourierNewTenOnTheWindowBackground)
{
    // A box built with no parent and no stored properties shows its defaults.
    CalanderForm box;
    EXPECT_EQ(box.FontName(), "Courier New");
    EXPECT_FLOAT_EQ(box.FontSize(), 10.0f);
    EXPECT_EQ(box.BackColor(), 0x80000005u);
    EXPECT_EQ(box.TheDate(), DateSerials::Today());
    PropertyBag bag;
    box.WriteProperties(bag);
    // The default font name is still written to the bag, while the default back colour is left
    // out.
    EXPECT_EQ(bag.Read("FontName", "absent").toString(), "Courier New") << "only \"\" is left out";
    EXPECT_FALSE(bag.Contains("BackColor"));
}

}  // namespace
