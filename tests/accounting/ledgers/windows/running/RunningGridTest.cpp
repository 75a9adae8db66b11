// The running-balance grid and the window's mouse, keys and reverse button.
#include "accounting/ledgers/windows/RunningBalanceGrid.h"
#include "accounting/ledgers/windows/RunningBalanceRows.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/HoldingSize.h"
#include "controls/ImageSurface.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RecordingSurface.h"
#include "tests/accounting/ledgers/windows/running/RunningFixture.h"
#include "tests/accounting/ledgers/windows/DateBoxKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
RunningBalanceLedger CashLedger(const Project& project, ProgramState& state, DateSerial start)
{
    LedgerRequest request;
    request.StartDate = start;
    request.EndDate = Day(2026, 12, 31);
    request.AccountName = QStringLiteral("Cash");
    request.BroughtForward = true;
    return BuildRunningBalanceLedger(project, state, request);
}

const RecordedText* At(const RecordedPage& page, const QString& text)
{
    return page.Find(text);
}
}  // namespace

TEST(RunningBalanceGrid, DrawsHeadingsRowsAndBalancesWithTheirSides)
{
    const Project project = CashThroughZero();
    ProgramState state = PointLocale();
    const RunningBalanceLedger ledger = CashLedger(project, state, Day(2026, 3, 2));
    ASSERT_EQ(ledger.RowCount, 3);
    ASSERT_EQ(ledger.RowLine[0], RunningBalanceLedger::BroughtForwardLine);

    RecordingSurface surface(1);
    RunningBalanceGrid grid;
    grid.ledger = &ledger;
    grid.project = &project;
    grid.fontName = QStringLiteral("Arial");
    grid.style = NumberStyle::Of(state);
    grid.dateText = [](DateSerial d) { return QString::number(d); };
    grid.mouseY = 70 + 20 * 1 + 10;  // over the second row
    const GridDrawn drawn = DrawRunningBalanceGrid(grid, surface);
    surface.EndDoc();
    const RecordedPage& page = surface.Documents().at(0).pages.at(0);
    const double W = surface.ScaleWidth() - 48;
    const auto edges = GridColumnEdges(W);

    for (const char* heading : {"Date", "ID#", "Account", "Debit", "Credit", "Balance"})
        ASSERT_NE(At(page, heading), nullptr) << heading;
    EXPECT_NEAR(At(page, "Date")->topLeft.y(), 46, 0.5);
    // Each heading is centred in its own column.
    const RecordedText* account = At(page, "Account");
    EXPECT_NEAR(account->topLeft.x() + account->width / 2, (edges[2] + edges[3]) / 2, 1);

    // The B/F row: its name in the account column and a bold balance only.
    const RecordedText* bf = At(page, "Balance B/F");
    ASSERT_NE(bf, nullptr);
    EXPECT_TRUE(bf->bold);
    EXPECT_NEAR(bf->topLeft.x(), edges[2] + 4, 0.5);
    const RecordedText* bfBalance = At(page, "100.00 Dr");
    ASSERT_NE(bfBalance, nullptr);
    EXPECT_NEAR(bfBalance->Right(), W - 4, 0.5);
    EXPECT_NEAR(bfBalance->topLeft.y(), 70, 0.5);

    // The credit row under the pointer: bold, its share right-aligned in the credit column and
    // the balance below zero marked Cr.
    const RecordedText* rent = At(page, "Rent");
    ASSERT_NE(rent, nullptr);
    EXPECT_TRUE(rent->bold);
    EXPECT_NEAR(rent->topLeft.y(), 90, 0.5);
    const RecordedText* credit = At(page, "150.00");
    ASSERT_NE(credit, nullptr);
    EXPECT_NEAR(credit->Right(), edges[5] - 4, 0.5);
    ASSERT_NE(At(page, "50.00 Cr"), nullptr);
    EXPECT_EQ(drawn.hoverLine, 2);  // the contra line: Rent, of the second entry

    // Back to zero: marked Dr, and the row not under the pointer is regular.
    ASSERT_NE(At(page, "0.00 Dr"), nullptr);
    const RecordedText* sales = At(page, "Sales");
    ASSERT_NE(sales, nullptr);
    EXPECT_FALSE(sales->bold);
    const RecordedText* debit = At(page, "50.00");
    ASSERT_NE(debit, nullptr);
    EXPECT_NEAR(debit->Right(), edges[4] - 2, 0.5);
    EXPECT_EQ(drawn.pageRows, static_cast<int>(std::lround((std::round(surface.ScaleHeight() - 1) - 86) / 20)));
}

TEST(RunningBalanceGrid, ShareCellsFollowTheAmountNotItsText)
{
    // A share below one stays visible with a decimal comma; one that rounds away is blank.
    const struct {
        double share;
        QChar decimal;
        QChar group;
        const char* shown;
    } cases[] = {
        {0.5, u'.', u',', "0.50"},  {0.5, u',', u'.', "0,50"},         {0.004, u'.', u',', ""},
        {0, u',', u'.', ""},        {1234.5, u'.', u',', "1,234.50"}, {-0.25, u',', u'.', "(0,25)"},
    };
    for (const auto& c : cases) {
        const NumberStyle style{c.decimal, c.group, true};
        EXPECT_EQ(ShareCellText(Money(c.share), 2, style), QString::fromUtf8(c.shown)) << c.share;
    }
}

TEST(RunningBalanceGrid, ScrollKeys)
{
    const struct {
        int key;
        std::optional<int32_t> value;
    } cases[] = {{ReportKeys::PageUp, 0}, {ReportKeys::PageDown, 20}, {ReportKeys::Up, 9},
                 {ReportKeys::Down, 11},  {ReportKeys::Home, std::nullopt}, {'A', std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ScrolledValue(c.key, 10, 10), c.value) << c.key;
}

// In a two-figure-year style the range the window put in its boxes, and the end date a
// statement's drill-down hands over, keep their centuries.
TEST(RunningBalanceWindow, ATwoFigureYearStyleKeepsTheCenturiesOfTheDatesItWasGiven)
{
    Project project = SmallChart()
                          .Entry(Day(1925, 10, 9), {Dr(1000, 60), Cr(4000, 60)}, QStringLiteral("Early"))
                          .Entry(Day(1987, 7, 14), {Dr(1000, 30), Cr(4000, 30)}, QStringLiteral("Middle"))
                          .Entry(Day(2031, 8, 5), {Dr(6000, 100), Cr(1000, 100)}, QStringLiteral("Late"))
                          .Build();
    project.DateStyleIndex = 5;  // mm/dd/yy
    RunningFixture f(std::move(project));
    f.w().BFYes()->setChecked(false);
    f.Choose(QStringLiteral("Cash"));
    EXPECT_TRUE(f.prompt.MessageTexts().isEmpty()) << f.prompt.MessageTexts().join("|").toStdString();
    EXPECT_EQ(f.w().Ledger().RowCount, 3);

    f.w().DrillDown(Day(1987, 7, 14), QStringLiteral("Cash"));
    EXPECT_EQ(f.w().DateSearch(1)->Text(), QStringLiteral("07/14/87"));
    EXPECT_EQ(f.w().Ledger().RowCount, 2);
}

TEST(RunningBalanceWindow, HoverHighlightsARowAndAClickBringsTheJournalToItsEntry)
{
    RunningFixture f(CashThroughZero());
    f.w().BFYes()->setChecked(false);
    f.Choose(QStringLiteral("Cash"));
    ASSERT_EQ(f.w().Ledger().RowCount, 3);
    EXPECT_EQ(f.w().FolioChoiceTx()->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.w().HoverLine(), -1);

    // Over the tool bar nothing is highlighted and nothing happens on a click.
    f.w().SurfaceMouseMove(QPoint(300, 20));
    f.w().SurfaceMouseUp();
    EXPECT_TRUE(f.journal.scrolledTo.empty());

    f.w().SurfaceMouseMove(QPoint(300, 70 + 20 * 1 + 5));
    EXPECT_EQ(f.w().HoverLine(), 2);
    // Moving to the tool bar keeps the last highlight; a click there still acts on it.
    f.w().SurfaceMouseMove(QPoint(300, 10));
    EXPECT_EQ(f.w().HoverLine(), 2);
    f.w().SurfaceMouseUp();
    EXPECT_EQ(f.project.EntryFirstLine, 2);
    EXPECT_EQ(f.journal.scrolledTo, std::vector<int32_t>{2});
    EXPECT_TRUE(f.w().FolioChoiceTx()->hasFocus());
    EXPECT_EQ(f.journal.restores, 0);
}

TEST(RunningBalanceWindow, ReverseTwiceGivesBackTheBuildsOrder)
{
    RunningFixture f(CashThroughZero());
    f.w().DateSearch(0)->SetText(QStringLiteral("02/03/2026"));
    f.Choose(QStringLiteral("Cash"));
    const RunningBalanceLedger built = f.w().Ledger();
    ASSERT_EQ(built.RowLine.front(), RunningBalanceLedger::BroughtForwardLine);

    f.w().Command1()->click();
    const RunningBalanceLedger& reversed = f.w().Ledger();
    EXPECT_EQ(reversed.RowLine.back(), RunningBalanceLedger::BroughtForwardLine);
    EXPECT_EQ(reversed.RowBalance.front(), built.RowBalance.back());
    EXPECT_TRUE(f.w().Command1()->isChecked());

    f.w().Command1()->click();
    EXPECT_EQ(f.w().Ledger().RowLine, built.RowLine);
    EXPECT_EQ(f.w().Ledger().RowBalance, built.RowBalance);

    // A build releases the button.
    f.w().Command1()->click();
    f.w().tReportAcc_Click();
    EXPECT_FALSE(f.w().Command1()->isChecked());
    EXPECT_EQ(f.w().Ledger().RowLine, built.RowLine);
}

TEST(RunningBalanceWindow, TheFirstClickOnReverseCountsAfterADateBoxHadTheFocus)
{
    RunningFixture f(CashThroughZero());
    // Picked from the list: a typed name would be taken again when the box loses the focus,
    // which the build's progress window coming and going makes it do.
    QComboBox* account = f.w().tReportAcc();
    account->setCurrentIndex(account->findText(QStringLiteral("Cash")));
    f.w().tReportAcc_Click();
    // The test's window system hands the activation back to no one when the build's progress
    // window closes; the user's click would.
    f.w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w()));
    const std::vector<int32_t> built = f.w().Ledger().RowLine;
    ASSERT_GT(built.size(), 1u);
    QLineEdit* date = f.w().DateSearch(0)->DateX();
    date->setFocus();
    ASSERT_TRUE(date->hasFocus());

    // A quick click: its release already waits while the press is handled.
    QPushButton* reverse = f.w().Command1();
    const QPoint centre = reverse->rect().center();
    QCoreApplication::postEvent(reverse, new QMouseEvent(QEvent::MouseButtonRelease, centre, reverse->mapToGlobal(centre),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(reverse, Qt::LeftButton, Qt::NoModifier, centre);
    QCoreApplication::processEvents();
    EXPECT_TRUE(reverse->isChecked());
    EXPECT_EQ(f.w().Ledger().RowLine, std::vector<int32_t>(built.rbegin(), built.rend()));
}

TEST(RunningBalanceWindow, ReverseAfterAnEditedDateReversesTheRebuiltRows)
{
    RunningFixture f(CashThroughZero());
    f.Choose(QStringLiteral("Cash"));
    CalanderForm* from = f.w().DateSearch(0);
    from->DateX()->setFocus();
    from->SetText(QStringLiteral("02/03/202"));
    QTest::keyClick(from->DateX(), Qt::Key_6);
    ASSERT_TRUE(f.w().DatesEdited());

    f.w().Command1()->click();
    // Leaving the box rebuilt from 2 March: the brought-forward row, then two rows.
    const RunningBalanceLedger& rows = f.w().Ledger();
    ASSERT_EQ(rows.RowCount, 3);
    EXPECT_EQ(rows.RowLine.back(), RunningBalanceLedger::BroughtForwardLine);
    EXPECT_TRUE(f.w().Command1()->isChecked());
    f.w().Command1()->click();
    EXPECT_EQ(f.w().Ledger().RowLine.front(), RunningBalanceLedger::BroughtForwardLine);
    EXPECT_FALSE(f.w().Command1()->isChecked());
}

TEST(RunningBalanceWindow, DeleteDeletesAndTabMovesOnInBothDateBoxes)
{
    RunningFixture f(CashThroughZero());
    f.Choose(QStringLiteral("Cash"));
    ExpectDeleteDeletesAndTabActs(*f.w().DateSearch(0), QStringLiteral("12/03/2026"));
    // A date changed by Delete rebuilds when the box is left, as a typed one does: from
    // 2 March, the brought-forward row and two rows.
    EXPECT_EQ(f.w().Ledger().RowCount, 3);
    ExpectDeleteDeletesAndTabActs(*f.w().DateSearch(1), QStringLiteral("19/03/2026"));
}

// Leaving an edited date box with a click on the folio box rebuilds; the folio box keeps the
// focus and takes what is typed next.
TEST(RunningBalanceWindow, TheBoxClickedToLeaveAnEditedDateKeepsTheFocus)
{
    RunningFixture f(CashThroughZero());
    f.Choose(QStringLiteral("Cash"));
    QLineEdit* from = f.w().DateSearch(0)->DateX();
    QTest::mouseClick(from, Qt::LeftButton);
    ASSERT_TRUE(from->hasFocus());
    from->selectAll();
    QTest::keyClick(from, Qt::Key_Backspace);
    QTest::keyClicks(from, QStringLiteral("02/03/2026"));

    QLineEdit* folio = f.w().FolioChoiceTx();
    QTest::mouseClick(folio, Qt::LeftButton);
    EXPECT_EQ(f.w().Ledger().RowCount, 3);
    ASSERT_TRUE(folio->hasFocus());
    folio->setCursorPosition(static_cast<int>(folio->text().size()));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1010"));
    EXPECT_EQ(folio->text(), QStringLiteral("1010"));
}

TEST(RunningBalanceWindow, ReverseBeforeAnyBuildDoesNothing)
{
    RunningFixture f(CashThroughZero());
    f.w().Reverse_Click();
    EXPECT_FALSE(f.w().HasRows());
    EXPECT_EQ(f.w().Ledger().RowCount, 0);
}

TEST(RunningBalanceWindow, PagingKeysMoveTheFirstRowShown)
{
    JournalBuilder b = SmallChart();
    for (int i = 0; i < 40; ++i)
        b.Entry(Day(2026, 1, 1) + i, {Dr(1000, 10), Cr(4000, 10)});
    RunningFixture f(b.Build());
    f.Choose(QStringLiteral("Cash"));
    ASSERT_EQ(f.w().Ledger().RowCount, 40);
    const int page = f.w().PageRows();
    ASSERT_GT(page, 0);
    // 320 pixels show twelve rows whole: the bar goes as far as shows the last of the 40 whole.
    EXPECT_EQ(f.w().VScroll1()->ValueMax(), 28);
    EXPECT_TRUE(f.w().ScrollByKey(ReportKeys::Down));
    EXPECT_EQ(f.w().VScroll1()->Value(), 1);
    EXPECT_TRUE(f.w().ScrollByKey(ReportKeys::PageDown));
    EXPECT_EQ(f.w().VScroll1()->Value(), 1 + page);
    f.w().PageImageDown(0);
    EXPECT_EQ(f.w().VScroll1()->Value(), 1);
    EXPECT_FALSE(f.w().ScrollByKey(ReportKeys::Home));

    // The folio box hands the key to the grid and keeps no character of it.
    f.w().FolioChoiceTx()->setFocus();
    QTest::keyClick(f.w().FolioChoiceTx(), Qt::Key_Down);
    EXPECT_EQ(f.w().VScroll1()->Value(), 2);
    EXPECT_EQ(f.w().FolioChoiceTx()->text(), QStringLiteral("1000"));
}

TEST(RunningBalanceWindow, AnotherRunningCopyTintsTheWindow)
{
    RunningFixture alone(CashThroughZero());
    RunningFixture second(CashThroughZero(), PointLocale(), true);
    const auto backOf = [](RunningFixture& f) {
        const QImage& image = f.w().Picture().Image();
        return image.pixelColor(image.width() - 2, image.height() / 2);
    };
    EXPECT_EQ(backOf(alone), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(backOf(second), QColor(0xFF, 0xFF, 0xC0));
}

// Below the width its tools are laid out at, the window once kept them where they stood, beyond
// its edge; it now stops at the width that still shows them all.
TEST(RunningBalanceWindow, ANarrowWindowStopsWhereItsToolsStillShowAndHeightHasAFloor)
{
    RunningFixture f(CashThroughZero());
    f.w().resize(300, 320);
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(f.w().width(), 300);
    EXPECT_TRUE(HoldingSize::ControlsCut(f.w()).empty());
    EXPECT_GE(f.w().minimumHeight(), 200);
}

// A folio longer than the box takes from the keys is shown whole, so Enter in the box builds
// the same account again instead of the one the cut text names.
TEST(RunningBalanceWindow, ALongFolioIsShownWholeAndTypingStillStopsAtTheLimit)
{
    RunningFixture f(LongFolioChart().Build());
    f.Choose(QStringLiteral("Long Folio"));
    QLineEdit* folio = f.w().FolioChoiceTx();
    EXPECT_EQ(folio->text(), QStringLiteral("12345.6789"));
    folio->setFocus();
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.w().tReportAcc()->currentText(), QStringLiteral("Long Folio"));
    EXPECT_EQ(f.w().Ledger().AccFolio, *Currency::Parse(u"12345.6789"));

    f.Choose(QStringLiteral("Cash"));
    TypeAfresh(folio, QStringLiteral("1234567890"));
    EXPECT_EQ(folio->text(), QStringLiteral("123456789"));
}

// A folio the chart has no account for is refused, and the account box then names no account:
// the name of the account shown before would read as that folio's.
TEST(RunningBalanceWindow, ARefusedFolioLeavesNoAccountNamed)
{
    RunningFixture f(SmallChart().Entry(Day(2026, 1, 2), {Dr(1000, 7), Cr(4000, 7)}).Build());
    f.Choose(QStringLiteral("Cash"));
    ASSERT_EQ(f.w().tReportAcc()->currentText(), QStringLiteral("Cash"));
    QLineEdit* folio = f.w().FolioChoiceTx();
    TypeAfresh(folio, QStringLiteral("7777"));
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.prompt.MessageTexts().size(), 1);
    EXPECT_EQ(f.w().tReportAcc()->currentText(), QString());
}
