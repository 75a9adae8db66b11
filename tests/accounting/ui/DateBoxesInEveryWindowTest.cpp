// Every date box of every window the journal window opens: a date typed as the box shows it,
// or as the system writes it, reads back as that day; a day the program wrote keeps its century
// while the box shows it; the month grid lies whole in view above its neighbours, so that its
// month and year can be seen and its days picked; and a day picked is the box's day at once.
#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ledgers/windows/Report.h"
#include "accounting/statements/windows/StatementWindow.h"
#include "accounting/ui/EntryEditing.h"
#include "controls/QelVerticalScroll.h"
#include "controls/CalanderForm.h"
#include "controls/MonthGrid.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace date_boxes_in_every_window_test {

namespace {

const TAcount::Panel WindowsWithDateBoxes[] = {TAcount::Panel::JESelection,   TAcount::Panel::TAcountSelection,
                                               TAcount::Panel::RunningBselect, TAcount::Panel::Trial_Button,
                                               TAcount::Panel::Income_Button, TAcount::Panel::Balance_Button};

// The journal window and every window it opens, each with its date boxes.
QList<CalanderForm*> DateBoxesOfEveryWindow(TAcount& journal)
{
    for (TAcount::Panel panel : WindowsWithDateBoxes)
        QTest::mouseClick(journal.PanelButton(panel), Qt::LeftButton);
    QList<CalanderForm*> boxes;
    for (CalanderForm* box : journal.findChildren<CalanderForm*>())
        if (box->window()->isVisible())
            boxes << box;
    return boxes;
}

// The journal's date box shows only over a selected entry: a click on the first row's date.
void ShowJournalDateBox(TAcount& journal)
{
    journal.ScrollAcc()->SetValue(0);
    QTest::mouseClick(journal.DateLabel(0), Qt::LeftButton);
}

void Activate(QWidget& window)
{
    if (QApplication::activeWindow() != &window) {
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
}

std::string NameOf(const CalanderForm& box)
{
    return box.window()->metaObject()->className() + std::string(" ") + box.DateToolTipText().toStdString();
}

// The widget a click at the middle of `target` reaches: whatever lies on top there.
QWidget* WidgetOnTopAt(const QWidget& target)
{
    QWidget* window = target.window();
    return window->childAt(target.mapTo(window, target.rect().center()));
}

bool ReachedBy(const QWidget& target, const QWidget* hit)
{
    return hit == &target || target.isAncestorOf(hit);
}

// A click as the user makes it: it reaches whatever lies on top at the middle of `target`.
void ClickAsTheUserDoes(const QWidget& target)
{
    QWidget* window = target.window();
    const QPoint at = target.mapTo(window, target.rect().center());
    QWidget* hit = window->childAt(at);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
}

void ExpectNothingCovers(const QWidget& part, const char* what)
{
    EXPECT_TRUE(ReachedBy(part, WidgetOnTopAt(part)))
        << what << " is covered by " << (WidgetOnTopAt(part) ? WidgetOnTopAt(part)->metaObject()->className() : "nothing");
}

TEST_F(JournalWindowTest, EveryDateBoxReadsADateTypedAsItShowsIt)
{
    const DateSerial leapDay = *DateSerials::FromDate(QDate(2024, 2, 29));
    for (const char* name : {"de_DE", "hu_HU", "sv_SE", "en_US"}) {
        SCOPED_TRACE(name);
        locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
        FillJournal(3);
        auto w = Start();
        ASSERT_TRUE(w);
        const QList<CalanderForm*> boxes = DateBoxesOfEveryWindow(*w);
        ASSERT_GE(boxes.size(), 9);
        for (int16_t style : {0, 2, 6}) {
            project.DateStyleIndex = style;
            const QString shown = FormatDateByStyle(leapDay, style, locale);
            for (CalanderForm* box : boxes) {
                SCOPED_TRACE(NameOf(*box) + " style " + std::to_string(style) + " " + shown.toStdString());
                box->SetText(QString());
                box->DateX()->setFocus();
                QTest::keyClicks(box->DateX(), shown);
                EXPECT_EQ(box->Text(), shown);
                EXPECT_EQ(box->ReadDate(), leapDay);
            }
        }
        // The system's own short date, typed key by key, whole ("2024. 02. 29." in hu_HU).
        project.DateStyleIndex = 0;
        const QString systemDate = SystemShortDate(leapDay, locale);
        for (CalanderForm* box : boxes) {
            SCOPED_TRACE(NameOf(*box) + " " + systemDate.toStdString());
            box->SetText(QString());
            box->DateX()->setFocus();
            for (QChar c : systemDate)
                QTest::keyClick(box->DateX(), c.toLatin1());
            EXPECT_EQ(box->Text(), systemDate);
            EXPECT_EQ(box->ReadDate(), leapDay);
        }
    }
}

// Nothing of `part` is cut away: not by the controls it lies in, its window's edge or the screen's.
void ExpectLiesWhole(const QWidget& part, const char* what)
{
    const QRect global(part.mapToGlobal(QPoint(0, 0)), part.size());
    for (const QWidget* outer = part.parentWidget(); outer; outer = outer->isWindow() ? nullptr : outer->parentWidget())
        EXPECT_TRUE(QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size()).contains(global))
            << what << " is cut by the edge of " << outer->metaObject()->className();
    EXPECT_TRUE(part.screen()->availableGeometry().contains(global)) << what << " reaches off the screen";
}

void ExpectGridWholeAndUncovered(const CalanderForm& box)
{
    const std::pair<const QWidget*, const char*> parts[] = {
        {box.MonthCaption(), "the month"}, {box.YearCaption(), "the year"},
        {box.MonthChange(0), "\"<\""},     {box.MonthChange(1), "\">\""}};
    for (const auto& [part, what] : parts) {
        ExpectNothingCovers(*part, what);
        ExpectLiesWhole(*part, what);
    }
    for (int c = 0; c < 42; ++c) {
        ExpectNothingCovers(*box.DayCell(c), "a day");
        ExpectLiesWhole(*box.DayCell(c), "a day");
    }
}

// Each window as it opens: the income statement's end date lies near its right edge, where an
// unmoved grid would be cut in de_DE. Smaller windows and screen edges: the date box's own test.
TEST_F(JournalWindowTest, EveryMonthGridLiesWholeInViewUncoveredAndTakesItsClicks)
{
    for (const char* name : {"sv_SE", "de_DE", "hu_HU"}) {
        locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
        project.DateStyleIndex = 2;
        FillJournal(3);
        auto w = Start();
        ASSERT_TRUE(w);
        const QList<CalanderForm*> boxes = DateBoxesOfEveryWindow(*w);
        ShowJournalDateBox(*w);
        for (CalanderForm* box : boxes) {
            SCOPED_TRACE(std::string(name) + " " + NameOf(*box));
            ASSERT_TRUE(box->isVisible());
            const QPoint placedAt = box->pos();
            box->SetText(FormatDateByStyle(*DateSerials::FromDate(QDate(2024, 3, 14)), 2, locale));
            box->UserControl_Click();
            ASSERT_TRUE(box->DropDownOpen());
            ExpectGridWholeAndUncovered(*box);
            box->UserControl_Click();
            EXPECT_EQ(box->pos(), placedAt) << "closed, the box is back where its window placed it";
        }
    }
}

int CellOfDay(const CalanderForm& box, int day)
{
    for (int c = 0; c < 42; ++c)
        if (box.DayCell(c)->Caption() == QString::number(day))
            return c;
    return -1;
}

TEST_F(JournalWindowTest, TheTAccountsMonthGridPicksADayAndTurnsTheMonths)
{
    locale = LocaleInfo::FromLocale(QLocale(QStringLiteral("sv_SE")));
    project.DateStyleIndex = 2;  // dd/mm/yyyy
    FillJournal(3);
    auto w = Start();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->PanelButton(TAcount::Panel::TAcountSelection), Qt::LeftButton);
    const QList<Report*> ledgers = w->findChildren<Report*>();
    ASSERT_FALSE(ledgers.isEmpty());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        CalanderForm* box = ledgers.back()->DateSearch(k);
        box->SetText(QStringLiteral("14/03/2024"));
        box->UserControl_Click();
        ASSERT_TRUE(box->DropDownOpen());
        // Through the months and back; a blank cell never carries the highlight.
        for (int step : {1, 0, 0, 0, 1}) {
            ClickAsTheUserDoes(*box->MonthChange(step));
            for (int c = 0; c < 42; ++c)
                if (!box->DayCell(c)->Enabled())
                    EXPECT_EQ(box->DayCell(c)->RenderColor(), MonthGridColours::Blank) << box->MonthValue() << " cell " << c;
        }
        EXPECT_EQ(box->MonthValue(), 2);
        const int cell = CellOfDay(*box, 29);
        ASSERT_GE(cell, 0);
        ClickAsTheUserDoes(*box->DayCell(cell));
        EXPECT_EQ(box->Text(), FormatDateByStyle(*DateSerials::FromDate(QDate(2024, 2, 29)), 2, locale));
        EXPECT_FALSE(box->DropDownOpen());
    }
}

}  // namespace

namespace {

DateSerial Day(int y, int m, int d)
{
    return *DateSerials::FromDate(QDate(y, m, d));
}

// What a statement or the journal listing drew: it changes when the window computes anew.
QImage PictureOf(const QWidget& window)
{
    if (const auto* statement = qobject_cast<const StatementWindow*>(&window))
        return statement->Picture();
    if (const auto* listing = qobject_cast<const GeneralJournal*>(&window))
        return listing->Picture();
    return {};
}

void PickThe25thOfTheNextMonth(CalanderForm& box)
{
    // The drop-down button at the box's right end, as the user clicks it.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.ClosedSize().width() - 5, box.ClosedSize().height() / 2));
    ASSERT_TRUE(box.DropDownOpen());
    ClickAsTheUserDoes(*box.MonthChange(1));
    const int cell = CellOfDay(box, 25);
    ASSERT_GE(cell, 0);
    ClickAsTheUserDoes(*box.DayCell(cell));
    ASSERT_FALSE(box.DropDownOpen());
}

class DateBoxesOnAFile : public JournalWindowTest {
protected:
    // The journal window on a project file of three entries, the first of `firstDay`.
    std::unique_ptr<TAcount> StartOnFile(DateSerial firstDay)
    {
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
        FillJournal(3);
        project.JournalLines[0].EntryDate = project.JournalLines[1].EntryDate = firstDay;
        path = SaveAndStartAfresh(QStringLiteral("books.cvn"));
        return Start({800, 600}, path);
    }
    // The first entry's date on both its lines, as the saved file gives it back.
    std::pair<DateSerial, DateSerial> FirstEntryDatesReopened(std::unique_ptr<TAcount>& w)
    {
        w.reset();
        project = Project();
        ProgramState freshState;
        ApplyStartupDefaults(project, freshState, *settings);
        auto reopened = Start({800, 600}, path);
        if (!reopened)
            return {};
        return {project.JournalLines[0].EntryDate, project.JournalLines[1].EntryDate};
    }
    void TearDown() override
    {
        if (!previous_.isEmpty())
            QDir::setCurrent(previous_);
        JournalWindowTest::TearDown();
    }

    QString path;

private:
    QString previous_;
};

}  // namespace

// A day picked in the grid is stored as a typed one is, at once: the journal re-dates its entry
// (the project counts as changed, and the save writes the day), every other window computes
// with it.
TEST_F(DateBoxesOnAFile, ADayPickedInAnyMonthGridIsTheBoxsDayAtOnce)
{
    locale = LocaleInfo::FromLocale(QLocale(QStringLiteral("en_GB")));
    project.DateStyleIndex = 1;  // dd/mm/yy
    auto w = StartOnFile(Day(2023, 3, 15));
    ASSERT_TRUE(w);
    const QList<CalanderForm*> boxes = DateBoxesOfEveryWindow(*w);
    ShowJournalDateBox(*w);
    ASSERT_FALSE(w->ProjectChanged());
    const DateSerial picked = Day(2023, 4, 25);
    for (CalanderForm* box : boxes) {
        SCOPED_TRACE(NameOf(*box));
        ASSERT_TRUE(box->isVisible());
        if (box != w->Datetext())
            box->ShowDay(Day(2023, 3, 15));
        ASSERT_EQ(box->Text(), QStringLiteral("15/03/23"));
        const QImage before = PictureOf(*box->window());
        PickThe25thOfTheNextMonth(*box);
        EXPECT_EQ(box->Text(), QStringLiteral("25/04/23"));
        EXPECT_EQ(box->Day(), picked);
        // The journal's box stays over the entry, the user going on in its text.
        if (box == w->Datetext()) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(w->focusWidget(), box->DateX());
        }
        if (!before.isNull())
            EXPECT_NE(PictureOf(*box->window()), before) << "the window computes with the picked day";
    }
    EXPECT_EQ(project.JournalLines[0].EntryDate, picked);
    EXPECT_EQ(project.JournalLines[1].EntryDate, picked);
    EXPECT_EQ(w->DateLabel(0)->text(), QStringLiteral("25/04/23"));
    EXPECT_TRUE(w->ProjectChanged());
    QTRY_VERIFY(w->windowTitle().contains(u'*'));

    w->SaveFile(0);
    EXPECT_FALSE(w->ProjectChanged());
    EXPECT_EQ(FirstEntryDatesReopened(w), std::make_pair(picked, picked));
}

// "10-09-25" stands for 9 October 1925 in lt_LT's style 5: a figure typed and taken back leaves
// that text, and with it that day, in every window; the journal saves 1925.
TEST_F(DateBoxesOnAFile, EveryDateBoxKeepsItsCenturyWhenATypedFigureIsTakenBack)
{
    locale = LocaleInfo::FromLocale(QLocale(QStringLiteral("lt_LT")));
    project.DateStyleIndex = 5;  // mm/dd/yy
    const DateSerial early = Day(1925, 10, 9);
    auto w = StartOnFile(early);
    ASSERT_TRUE(w);
    const QList<CalanderForm*> boxes = DateBoxesOfEveryWindow(*w);
    for (CalanderForm* box : boxes) {
        SCOPED_TRACE(NameOf(*box));
        Activate(*box->window());
        if (box == w->Datetext()) {
            ShowJournalDateBox(*w);  // which takes the focus into the box
        } else {
            box->ShowDay(early);
            box->DateX()->setFocus(Qt::MouseFocusReason);
        }
        ASSERT_EQ(box->Text(), QStringLiteral("10-09-25"));
        QTest::keyClick(box->DateX(), Qt::Key_End);
        QTest::keyClick(box->DateX(), Qt::Key_5);
        EXPECT_EQ(box->Text(), QStringLiteral("10-09-255"));
        QTest::keyClick(box->DateX(), Qt::Key_Backspace);
        QTest::keyClick(box->DateX(), Qt::Key_Tab);
        // The journal stores the day when the box is left, whatever takes the focus from it.
        if (box == w->Datetext() && box->isVisible())
            w->Entries()->DateLeave();
        EXPECT_EQ(box->Text(), QStringLiteral("10-09-25"));
        EXPECT_EQ(box->ReadDate(), early);
    }
    EXPECT_EQ(project.JournalLines[0].EntryDate, early);
    w->SaveFile(0);
    EXPECT_EQ(FirstEntryDatesReopened(w), std::make_pair(early, early));
}

// Escape closes every date box's open month as a second click on its button does, from its
// text or from a day or arrow that took the keys, and the keys go back to the date's text.
TEST_F(JournalWindowTest, EscapeClosesEveryMonthGridAndTheKeysGoBackToTheDate)
{
    project.DateStyleIndex = 2;
    FillJournal(3);
    auto w = Start();
    ASSERT_TRUE(w);
    QList<CalanderForm*> boxes = DateBoxesOfEveryWindow(*w);
    ShowJournalDateBox(*w);
    boxes << w->Datetext();
    for (CalanderForm* box : boxes) {
        for (const bool fromArrow : {false, true}) {
            SCOPED_TRACE(NameOf(*box) + (fromArrow ? " from the > arrow" : " from the text"));
            QWidget* window = box->window();
            Activate(*window);
            box->DateX()->setFocus(Qt::MouseFocusReason);
            const QString shown = box->Text();
            box->UserControl_Click();
            ASSERT_TRUE(box->DropDownOpen());
            QWidget* keys = fromArrow ? static_cast<QWidget*>(box->MonthChange(1)) : box->DateX();
            keys->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(keys, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(box->DropDownOpen());
            EXPECT_EQ(box->size(), box->ClosedSize());
            EXPECT_EQ(box->Text(), shown) << "Escape picked a day";
            EXPECT_TRUE(window->isVisible()) << "Escape closed the window";
            EXPECT_EQ(window->focusWidget(), box->DateX());
        }
    }
}

}  // namespace date_boxes_in_every_window_test
