// Every date box of every window the journal window opens: a date typed as the box shows it
// reads back as that day, and the month grid lies above its neighbours, so that its month and
// year can be seen and its days picked.
#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/Report.h"
#include "controls/CalanderForm.h"
#include "controls/MonthGrid.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"

#include <QLineEdit>
#include <QTest>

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
    }
}

TEST_F(JournalWindowTest, EveryMonthGridShowsItsMonthAndYearUncoveredAndTakesItsClicks)
{
    locale = LocaleInfo::FromLocale(QLocale(QStringLiteral("sv_SE")));
    project.DateStyleIndex = 2;
    FillJournal(3);
    auto w = Start();
    ASSERT_TRUE(w);
    for (CalanderForm* box : DateBoxesOfEveryWindow(*w)) {
        if (!box->isVisible())
            continue;  // the journal's box shows only over a selected entry
        SCOPED_TRACE(NameOf(*box));
        box->SetText(QStringLiteral("14/03/2024"));
        box->UserControl_Click();
        ASSERT_TRUE(box->DropDownOpen());
        ExpectNothingCovers(*box->MonthCaption(), "the month");
        ExpectNothingCovers(*box->YearCaption(), "the year");
        ExpectNothingCovers(*box->MonthChange(0), "\"<\"");
        ExpectNothingCovers(*box->MonthChange(1), "\">\"");
        for (int c = 0; c < 42; ++c)
            ExpectNothingCovers(*box->DayCell(c), "a day");
        box->UserControl_Click();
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
