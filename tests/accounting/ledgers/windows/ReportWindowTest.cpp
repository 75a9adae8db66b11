#include "ReportFixture.h"
#include "RefusedDates.h"
#include "DateBoxKeys.h"

#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"

#include "accounting/ledgers/windows/DetailBar.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QApplication>
#include <QMenu>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace report_window_test {

namespace {
using Column = Report::Column;
using Side = Report::Side;

// Lines: E1 0-1, E2 2-4, E3 5-6, E4 7-8, E5 9-10.
Project MarchJournal()
{
    return SmallChart()
        .Entry(Day(2026, 3, 1), {Dr(1000, 50), Cr(4000, 50)}, QStringLiteral("Opening sale_"), QStringLiteral("A1"))
        .Entry(Day(2026, 3, 3), {Dr(1000, 100), Cr(4000, 60), Cr(2200, 40)}, QStringLiteral("Till takings_"),
               QStringLiteral("A2"))
        .Entry(Day(2026, 3, 5), {Dr(6000, 30), Cr(1000, 30)}, QStringLiteral("Rent March_"), QStringLiteral("A3"))
        .Entry(Day(2026, 3, 2), {Dr(1000, 10), Cr(4000, 10)}, QStringLiteral("Late_"), QStringLiteral("A4"))
        .Entry(Day(2026, 3, 5), {Dr(1000, 5), Cr(9999, 5)}, QStringLiteral("Unknown_"), QStringLiteral("A5"))
        .Build();
}

// Cash from 2 March with B/F: debit B/F 50, Sales 60, Tax 40, Sales 10, (no name) 5;
// credit "   ", Rent 30, c/d 135.
struct CashLedger : ReportFixture {
    CashLedger() : ReportFixture(MarchJournal())
    {
        w().DateSearch(0)->SetText(QStringLiteral("02/03/2026"));
        Choose(QStringLiteral("Cash"));
    }
};

// Delete as the keyboard gives it: the key with the DEL character as its text.
void PressDelete(QWidget* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(box, &press);
}

}  // namespace

TEST(ReportWindow, LoadFillsSortedAccountsDefaultDatesAndCaptions)
{
    ReportFixture f(MarchJournal());
    QStringList items;
    for (int i = 0; i < f.w().tReportAcc()->count(); ++i)
        items << f.w().tReportAcc()->itemText(i);
    EXPECT_EQ(items, (QStringList{"Bank Accounts", "Cash", "Cheque Account", "Rent", "Sales", "Tax"}));
    EXPECT_EQ(f.w().DateSearch(0)->Text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(f.w().DateSearch(1)->Text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(f.w().windowTitle(), QStringLiteral("T-Accounts Ledger"));
    EXPECT_EQ(f.w().ShowOther()->title(), QStringLiteral("Accounts"));
    EXPECT_EQ(f.w().Subsee()->text(), QStringLiteral("Unmasked Sub Accounts..."));
    EXPECT_EQ(f.w().SortE()->text(), QStringLiteral("Sort Entries by Date..."));
    EXPECT_TRUE(f.w().BFYes()->isChecked());
    // No rows until an account is chosen.
    EXPECT_EQ(f.w().LedgerRows(), 0);
    EXPECT_EQ(f.Text(Column::DebitR, 0), QString());
    EXPECT_FALSE(f.w().Vs()->isVisible());
}

TEST(ReportWindow, RowsShowBroughtForwardContraAndCarriedDownAsTheBookkeeperReadsThem)
{
    CashLedger f;
    EXPECT_EQ(f.w().FolioChoiceTx()->text(), QStringLiteral("1000"));
    // B/F row: its date and amount, not bold.
    EXPECT_EQ(f.Text(Column::DateR, 0), QStringLiteral("02/03/2026"));
    EXPECT_EQ(f.Text(Column::DebitR, 0), QStringLiteral("Balance B/F"));
    EXPECT_EQ(f.Text(Column::MoneyR, 0), QStringLiteral("50.00"));
    EXPECT_FALSE(f.w().Label(Column::DebitR, 0)->font().bold());
    // The credit side brought nothing forward: no date, no amount.
    EXPECT_EQ(f.Text(Column::DateR2, 0), QString());
    EXPECT_EQ(f.Text(Column::CreditR, 0), QStringLiteral("   "));
    EXPECT_EQ(f.Text(Column::CMoneyR, 0), QString());
    // Contra rows.
    EXPECT_EQ(f.Text(Column::DebitR, 1), QStringLiteral("Sales"));
    EXPECT_EQ(f.Text(Column::MoneyR, 1), QStringLiteral("60.00"));
    EXPECT_EQ(f.Text(Column::DateR, 1), QStringLiteral("03/03/2026"));
    // A contra line without an account reads Balance b/f, bold and dateless.
    EXPECT_EQ(f.Text(Column::DebitR, 4), QStringLiteral("Balance b/f"));
    EXPECT_EQ(f.Text(Column::DateR, 4), QString());
    EXPECT_TRUE(f.w().Label(Column::DebitR, 4)->font().bold());
    // c/d row closes the smaller side, bold and dateless.
    EXPECT_EQ(f.Text(Column::CreditR, 2), QStringLiteral("Balance c/d"));
    EXPECT_EQ(f.Text(Column::CMoneyR, 2), QStringLiteral("135.00"));
    EXPECT_EQ(f.Text(Column::DateR2, 2), QString());
    EXPECT_TRUE(f.w().Label(Column::CMoneyR, 2)->font().bold());
    EXPECT_EQ(f.Text(Column::CreditR, 3), QString());
    // Totals and the brought-down line under the larger side.
    EXPECT_EQ(f.w().DebitFoot(0)->text(), QStringLiteral("Total          165.00"));
    EXPECT_EQ(f.w().CreditFoot(0)->text(), QStringLiteral("Total          165.00"));
    EXPECT_EQ(f.w().DebitFoot(1)->text(), QStringLiteral("Balance b/d           135.00"));
    EXPECT_EQ(f.w().CreditFoot(1)->text(), QString());
}

TEST(ReportWindow, AmountsBelowOneHaveNoLeadingZero)
{
    ReportFixture f(SmallChart().Entry(Day(2026, 1, 2), {Dr(1000, 0.5), Cr(4000, 0.5)}).Build());
    f.Choose(QStringLiteral("Cash"));
    EXPECT_EQ(f.Text(Column::MoneyR, 0), QStringLiteral(".50"));
}

TEST(ReportWindow, RowClickSelectsTheEntryAndScrollsTheJournalToIt)
{
    CashLedger f;
    f.project.SelectedLine = 99;
    f.w().RowClick(Side::Debit, 1);  // Sales 60 of line 2, entry 2..4
    EXPECT_EQ(f.project.SelectedLine, 2);
    EXPECT_EQ(f.project.EntryFirstLine, 2);
    ASSERT_EQ(f.journal.scrolledTo.size(), 1u);
    EXPECT_EQ(f.journal.scrolledTo.back(), 1);

    f.w().RowClick(Side::Credit, 1);  // Rent 30 of line 6, entry 5..6
    EXPECT_EQ(f.project.SelectedLine, 6);
    EXPECT_EQ(f.journal.scrolledTo.back(), 4);
    EXPECT_EQ(f.journal.restores, 2);
}

TEST(ReportWindow, ClicksOnBroughtForwardCarriedDownAndEmptyRowsSelectNothing)
{
    CashLedger f;
    f.project.SelectedLine = 3;
    const struct {
        Side side;
        int row;
    } cases[] = {{Side::Debit, 0}, {Side::Credit, 0}, {Side::Credit, 2}, {Side::Credit, 5}, {Side::Debit, 7}};
    for (const auto& c : cases) {
        f.w().RowClick(c.side, c.row);
        EXPECT_EQ(f.project.SelectedLine, 3) << c.row;
    }
    EXPECT_TRUE(f.journal.scrolledTo.empty());
    // The journal window still comes back from the task bar.
    EXPECT_EQ(f.journal.restores, 5);
}

TEST(ReportWindow, HoverHighlightsTheRowAndShowsTheEntryInTheDetailBar)
{
    CashLedger f;
    f.w().RowHover(Side::Debit, 1);
    EXPECT_EQ(f.w().HoverRow(), 1);
    EXPECT_EQ(f.w().Label(Column::DebitR, 1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(f.w().Label(Column::MoneyR, 1)->font().bold());
    EXPECT_EQ(f.w().DetailBar()->Shown(), QStringLiteral("Till takings_          A2            "));
    f.w().RowHover(Side::Credit, 2);
    EXPECT_FALSE(f.w().Label(Column::DebitR, 1)->font().bold());
    f.w().RowHover(Side::Credit, 1);
    EXPECT_EQ(f.w().DetailBar()->Shown(), QStringLiteral("Rent March_          A3            "));
    f.w().RowHover(Side::Debit, 8);  // an empty row clears the bar
    EXPECT_EQ(f.w().DetailBar()->Shown(), QString());
    f.w().RowHover(Side::Debit, 2);
    f.w().SurfaceHover();
    EXPECT_EQ(f.w().DetailBar()->Shown(), QString());
    EXPECT_EQ(f.w().Label(Column::DebitR, 2)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(ReportWindow, ThePointerOverARowLabelKeepsItsHighlight)
{
    CashLedger f;
    QLabel* sales = f.w().Label(Column::DebitR, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), sales->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(sales, &move);
    EXPECT_EQ(f.w().HoverRow(), 1);
    EXPECT_EQ(sales->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(f.w().DetailBar()->Shown().isEmpty());
}

TEST(ReportWindow, ABuildStartedFromTheAccountBoxRaisesNoFolioComplaint)
{
    ReportFixture f(MarchJournal());
    f.w().tReportAcc()->lineEdit()->setFocus(Qt::MouseFocusReason);  // clicked into
    QApplication::processEvents();
    f.Choose(QStringLiteral("Cash"));
    QApplication::processEvents();
    EXPECT_TRUE(f.journal.helps.isEmpty());
    EXPECT_NE(f.w().FolioChoiceTx()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QWidget* focus = f.w().focusWidget();
    EXPECT_TRUE(focus == f.w().tReportAcc() || focus == f.w().tReportAcc()->lineEdit());
}

TEST(ReportWindow, SortOrdersBothSidesByDateAndKeepsTheCarriedDownRowLast)
{
    CashLedger f;
    f.w().SortE_Click();
    const TAccountSide& debit = f.w().Ledger().Debit;
    for (int r = 1; r < debit.Count(); ++r)
        EXPECT_LE(debit.Date[static_cast<size_t>(r - 1)], debit.Date[static_cast<size_t>(r)]);
    EXPECT_EQ(f.Text(Column::DebitR, 4), QStringLiteral("Balance b/f"));  // 5 March, last
    EXPECT_EQ(f.Text(Column::CreditR, 2), QStringLiteral("Balance c/d"));
    // A new build brings back journal order.
    f.w().tReportAcc_Click();
    EXPECT_EQ(f.Text(Column::DebitR, 3), QStringLiteral("Sales"));
    EXPECT_EQ(f.Text(Column::DateR, 3), QStringLiteral("02/03/2026"));
}

TEST(ReportWindow, PagingKeysAndPageImagesMoveByTheVisibleRows)
{
    JournalBuilder b = SmallChart();
    for (int i = 0; i < 120; ++i)
        b.Entry(Day(2026, 1, 1) + i, {Dr(1000, 1 + i), Cr(4000, 1 + i)});
    ReportFixture f(b.Build());
    f.Choose(QStringLiteral("Cash"));
    const int visible = f.w().RowsVisible();
    ASSERT_GT(visible, 5);
    ASSERT_TRUE(f.w().Vs()->isVisible());
    EXPECT_EQ(f.w().Vs()->ValueMax(), f.w().LedgerRows() - visible + 1);

    using namespace ReportKeys;
    const struct {
        int key;
        int32_t from;
        int32_t expected;
    } cases[] = {{PageDown, 0, visible}, {PageUp, 3, 0}, {Home, 40, 1}, {Up, 4, 3}, {Down, 4, 5},
                 {End, 0, f.w().Vs()->ValueMax()}};
    for (const auto& c : cases) {
        f.w().Vs()->SetValue(c.from);
        EXPECT_TRUE(f.w().PageByKey(c.key));
        EXPECT_EQ(f.w().Vs()->Value(), c.expected) << c.key;
    }
    EXPECT_FALSE(f.w().PageByKey(65));
    // The last row of one page is the first of the next.
    f.w().Vs()->SetValue(0);
    const QString lastOfPage = f.Text(Column::MoneyR, visible);
    f.w().PageImageDown(1);
    EXPECT_EQ(f.Text(Column::MoneyR, 0), lastOfPage);
    f.w().PageImageDown(0);
    EXPECT_EQ(f.w().Vs()->Value(), 0);
}

TEST(ReportWindow, ScrollBarHidesBelowAPageAndShowsWithValueMaxOneAtExactlyAPage)
{
    ReportFixture f(MarchJournal());
    f.Choose(QStringLiteral("Cash"));
    EXPECT_FALSE(f.w().Vs()->isVisible());
    EXPECT_EQ(f.w().Vs()->Value(), 0);

    JournalBuilder b = SmallChart();
    const int rows = f.w().RowsVisible();
    for (int i = 0; i < rows; ++i)
        b.Entry(Day(2026, 1, 1), {Dr(1000, 1), Cr(4000, 1)});
    ReportFixture g(b.Build());
    g.Choose(QStringLiteral("Cash"));
    ASSERT_EQ(g.w().RowsVisible(), rows);
    EXPECT_EQ(g.w().LedgerRows(), rows);
    EXPECT_TRUE(g.w().Vs()->isVisible());
    EXPECT_EQ(g.w().Vs()->ValueMax(), 1);
}

TEST(ReportWindow, AnUnknownOrEmptyFolioIsReportedThroughTheHelpPopUp)
{
    ReportFixture f(MarchJournal());
    QLineEdit* folio = f.w().FolioChoiceTx();
    folio->setFocus();
    folio->setText(QStringLiteral("7777"));
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.journal.helps, QStringList{QStringLiteral("This account does not exists...")});
    EXPECT_EQ(f.w().LedgerRows(), 0);

    folio->setText(QString());
    f.w().DateSearch(0)->DateX()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.journal.helps.size(), 2);
    EXPECT_EQ(folio->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST(ReportWindow, EnterInTheFolioBoxChoosesTheAccountAndDashedFoliosNameSubAccounts)
{
    ReportFixture f(SmallChart()
                        .Entry(Day(2026, 1, 2), {Dr(1020.1, 7), Cr(4000, 7)})
                        .Entry(Day(2026, 1, 3), {Dr(1020, 9), Cr(4000, 9)})
                        .Build());
    QLineEdit* folio = f.w().FolioChoiceTx();
    folio->setFocus();
    folio->setText(QStringLiteral("1020-1"));
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.w().tReportAcc()->currentText(), QStringLiteral("Cheque Account"));
    EXPECT_EQ(f.w().Ledger().Debit.Count(), 1);
    // A letter is dropped; a separator the box does not write a sub-account with is kept, and
    // the text it makes names no account, never 1020 with the "," dropped.
    folio->clear();
    QTest::keyClicks(folio, QStringLiteral("10a2,0"));
    EXPECT_EQ(folio->text(), QStringLiteral("102,0"));
    f.journal.helps.clear();
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.journal.helps, QStringList{QStringLiteral("This account does not exists...")});
    // The refused folio stands beside no account's name, not beside the one chosen before.
    EXPECT_EQ(f.w().tReportAcc()->currentText(), QString());
}

TEST(ReportWindow, DeleteAndBackspaceEditTheFolioBoxAsInAnyTextBox)
{
    ReportFixture f(MarchJournal());
    QLineEdit* folio = f.w().FolioChoiceTx();
    folio->setFocus();
    folio->setText(QStringLiteral("10200"));
    folio->setCursorPosition(1);
    PressDelete(folio);
    EXPECT_EQ(folio->text(), QStringLiteral("1200"));
    QTest::keyClick(folio, Qt::Key_Backspace);
    EXPECT_EQ(folio->text(), QStringLiteral("200"));
    folio->selectAll();
    PressDelete(folio);
    EXPECT_EQ(folio->text(), QString());
}

TEST(ReportWindow, DeleteDeletesAndTabMovesOnInBothDateBoxes)
{
    ReportFixture f(MarchJournal());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ExpectDeleteDeletesAndTabActs(*f.w().DateSearch(k), QStringLiteral("14/03/2026"));
    }
}

// A date box that holds no date, or an end before the start: the window says so, shows no
// rows and no totals, and prints nothing, until dates it can build for come back.
TEST(ReportWindow, RefusedDatesAreSaidAndLeaveNoRowsNoTotalsAndNothingToPrint)
{
    for (const RefusedDates& c : LedgerRefusals) {
        SCOPED_TRACE(c.Name());
        CashLedger f;
        ASSERT_GT(f.w().LedgerRows(), 0);
        f.prompt.Clear();
        f.w().DateSearch(0)->SetText(c.Start());
        f.w().DateSearch(1)->SetText(c.End());
        f.w().tReportAcc_Click();
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{c.Said()});
        EXPECT_EQ(f.w().LedgerRows(), 0);
        for (const Report::Column column : {Report::Column::MoneyR, Report::Column::CMoneyR, Report::Column::DebitR})
            EXPECT_EQ(f.Text(column, 0), QString());
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(f.w().DebitFoot(k)->text(), QString());
            EXPECT_EQ(f.w().CreditFoot(k)->text(), QString());
        }
        EXPECT_TRUE(f.w().isEnabled());

        f.prompt.Clear();
        f.w().Print_Account();
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{NoLedgerToSendText(f.w().Ledger().Outcome)});
        EXPECT_TRUE(f.Recorder().Documents().empty());

        // Dates it can build for bring the ledger back.
        f.w().DateSearch(0)->SetText(QStringLiteral("02/03/2026"));
        f.w().DateSearch(1)->SetText(QStringLiteral("05/03/2026"));
        f.w().tReportAcc_Click();
        EXPECT_GT(f.w().LedgerRows(), 0);
    }
}

TEST(ReportWindow, LeavingADateBoxKeepsATextThatIsNoDate)
{
    CashLedger f;
    CalanderForm* from = f.w().DateSearch(0);
    from->DateX()->setFocus();
    from->SetText(QStringLiteral("31/02/2026"));
    f.w().FolioChoiceTx()->setFocus();
    QCoreApplication::processEvents();
    // Not 30/12/1899, which would read as a date.
    EXPECT_EQ(from->Text(), QStringLiteral("31/02/2026"));
}

TEST(ReportWindow, ATallerWindowThanTheScreenShowsEveryLabelAndNoMore)
{
    ReportFixture f(MarchJournal());
    const int last = f.w().LastRowLabel();
    EXPECT_EQ(last, static_cast<int>(std::lround((768 - 130) / static_cast<double>(f.w().RowHeight()))));
    f.w().resize(916, 2400);
    QApplication::processEvents();
    EXPECT_EQ(f.w().RowsVisible(), last);
    f.Choose(QStringLiteral("Cash"));
    EXPECT_EQ(f.Text(Column::DebitR, 1), QStringLiteral("Sales"));
    f.w().resize(300, 100);  // the minimum size holds
    QApplication::processEvents();
    EXPECT_GE(f.w().width(), 808);
}

TEST(ReportKeys, FolioBoxTextsReadAsTheAccountNumber)
{
    const struct {
        const char* text;
        QChar separator;
        double folio;
    } cases[] = {{"1020-1", u'.', 1020.1}, {"1020.1", u'.', 1020.1}, {"1020-1", u',', 1020.1},
                 {"1020,1", u',', 1020.1}, {"1020.1", u',', 1020.1}, {"", u'.', 0},
                 {"999999999", u'.', 999999999},
                 // No account number: no account, never the number the text starts with.
                 {"1020,1", u'.', 0},      {"1,2.3", u',', 0},       {"12x3", u'.', 0},
                 {"1.2.3", u'.', 0},       {"10/2", u'.', 0},        {"1020-1-2", u',', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FolioOfBoxText(QString::fromLatin1(c.text), c.separator), Money(c.folio)) << c.text;
}

TEST(ReportKeys, BoxesTakeOnlyTheirCharacters)
{
    // "," too where "." is the separator: kept, it makes a text that names no account, where
    // dropped it would join the figures around it into another number.
    for (int key : std::initializer_list<int>{8, '-', '.', '/', '0', '9', ','})
        EXPECT_TRUE(FolioBoxTakes(key, u'.')) << key;
    for (int key : std::initializer_list<int>{'a', ':', ' '})
        EXPECT_FALSE(FolioBoxTakes(key, u'.')) << key;
    // The system's own decimal separator, wherever it is not ".".
    EXPECT_TRUE(FolioBoxTakes(',', u','));
    EXPECT_FALSE(FolioBoxTakes(';', u','));
}

// A folio longer than the box takes from the keys is shown whole, so Enter in the box builds
// the same account again instead of the one the cut text names.
TEST(ReportWindow, ALongFolioIsShownWholeAndTypingStillStopsAtTheLimit)
{
    ReportFixture f(LongFolioChart().Build());
    f.journal.accounts << QStringLiteral("Long Folio");
    f.Choose(QStringLiteral("Long Folio"));
    QLineEdit* folio = f.w().FolioChoiceTx();
    EXPECT_EQ(folio->text(), QStringLiteral("12345.6789"));
    folio->setFocus();
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.w().tReportAcc()->currentText(), QStringLiteral("Long Folio"));
    EXPECT_TRUE(f.journal.helps.isEmpty());

    f.Choose(QStringLiteral("Cash"));
    TypeAfresh(folio, QStringLiteral("1234567890"));
    EXPECT_EQ(folio->text(), QStringLiteral("123456789"));
}

// Where the decimal separator is ",", a sub-account is typed with "," or with "-" for it.
TEST(ReportWindow, ASubAccountIsTypedWithTheSystemSeparatorOrADash)
{
    for (const QString& typed : {QStringLiteral("1020,3"), QStringLiteral("1020-3")}) {
        SCOPED_TRACE(typed.toStdString());
        ReportFixture f(SmallChart().Account(1020.3, QStringLiteral("Saving Account")).Build());
        f.state.DecimalSeparator = u',';
        f.journal.accounts << QStringLiteral("Saving Account");
        QLineEdit* folio = f.w().FolioChoiceTx();
        TypeAfresh(folio, typed);
        EXPECT_EQ(folio->text(), typed);
        QTest::keyClick(folio, Qt::Key_Return);
        EXPECT_EQ(f.w().tReportAcc()->currentText(), QStringLiteral("Saving Account"));
        EXPECT_TRUE(f.journal.helps.isEmpty());
    }
}

namespace {

// The rows of pixels that hold ink: a pixel mostly covered by the text's colour.
std::pair<int, int> InkRows(const QImage& image)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 127 && qGray(pixel) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    return {top, bottom};
}

}  // namespace

// A capital's accent and a descender stand inside the row: the row shows as many rows of ink
// as the same text drawn by the same font with room all round, in the regular face and in the
// bold one the row under the pointer takes.
TEST(ReportWindow, ARowShowsTheAccentsOfCapitalsAndTheDescendersWhole)
{
    const QString name = QStringLiteral("\u015arodki \u00c5\u0179gj");
    Project project = SmallChart().Entry(Day(2026, 3, 1), {Dr(1000, 50), Cr(4000, 50)}).Build();
    project.Chart.SetAccountName(project.Chart.FirstIndexOfName(QStringLiteral("Sales")), name);
    ReportFixture f(std::move(project));
    f.Choose(QStringLiteral("Cash"));
    QLabel* row = nullptr;
    for (int i = 0; i <= f.w().RowsVisible() && !row; ++i)
        if (f.Text(Report::Column::DebitR, i) == name)
            row = f.w().Label(Report::Column::DebitR, i);
    ASSERT_NE(row, nullptr);
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        QFont font = row->font();
        font.setBold(bold);
        row->setFont(font);
        QImage free(row->width(), row->height() * 4, QImage::Format_ARGB32_Premultiplied);
        free.fill(Qt::transparent);
        {
            QPainter painter(&free);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, row->height() * 2), name);
        }
        const auto [freeTop, freeBottom] = InkRows(free);
        const auto [rowTop, rowBottom] = InkRows(row->grab().toImage());
        ASSERT_GE(freeTop, 0);
        ASSERT_GE(rowTop, 0);
        EXPECT_EQ(rowBottom - rowTop, freeBottom - freeTop) << "row " << row->height() << " high";
    }
}

}  // namespace report_window_test
