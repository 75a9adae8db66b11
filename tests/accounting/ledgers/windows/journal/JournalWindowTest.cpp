#include "tests/accounting/ledgers/windows/journal/ListingFixture.h"
#include "tests/accounting/ledgers/windows/RefusedDates.h"
#include "tests/accounting/ledgers/windows/DateBoxKeys.h"

#include "accounting/ledgers/windows/GeneralJournal.h"
#include "controls/CalanderForm.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
Project Journal()
{
    return SmallChart()
        .Entry(Day(2026, 3, 2), {Dr(6000, 100), Cr(1000, 100)}, QStringLiteral("Office RENT March"), QStringLiteral("112"))
        .Entry(Day(2026, 3, 3), {Dr(1000, 60, 1), Cr(4000, 60, 1)}, QStringLiteral("Sale_rent free"), QStringLiteral("1203"))
        .Entry(Day(2026, 3, 4), {Dr(1020.1, 30), Cr(4000, 30)}, QStringLiteral("Deposit"), QStringLiteral("7"))
        .Build();
}

std::vector<int32_t> Lines(std::initializer_list<int32_t> l)
{
    return l;
}
}  // namespace

TEST(GeneralJournalWindow, TheThreeKindsAsTheJournalWindowMakesThem)
{
    ListingFixture f(Journal());
    auto all = f.Open(ListingKind::Journal);
    EXPECT_EQ(all->windowTitle(), QStringLiteral("General Journal..."));
    EXPECT_FALSE(all->Audit);
    EXPECT_EQ(all->tReportAcc()->currentText(), QStringLiteral("ALL"));
    EXPECT_EQ(all->tReportAcc()->itemText(0), QStringLiteral("ALL"));
    EXPECT_EQ(all->Listing().LineIndex, Lines({0, 1, 2, 3, 4, 5}));

    auto open = f.Open(ListingKind::Unreconciled);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Unreconciled Entries"));
    EXPECT_TRUE(open->Audit);
    EXPECT_EQ(open->Listing().LineIndex, Lines({0, 1, 4, 5}));  // the reconciled sale is left out
    EXPECT_EQ(open->Picture().pixelColor(open->width() / 2, 20), QColor(0xE0, 0xE0, 0xFF));

    // Searches look without regard to case, in the whole notes and anywhere in the ID.
    auto notes = f.Open(ListingKind::Search, {SearchKinds::Notes, QStringLiteral("rent")});
    EXPECT_EQ(notes->Listing().LineIndex, Lines({0, 1, 2, 3}));
    auto ids = f.Open(ListingKind::Search, {SearchKinds::EntryId, QStringLiteral("12")});
    EXPECT_EQ(ids->Listing().LineIndex, Lines({0, 1, 2, 3}));
    // A search window narrowed to one account.
    notes->tReportAcc()->setEditText(QStringLiteral("Sales"));
    notes->tReportAcc_Click();
    EXPECT_EQ(notes->Listing().LineIndex, Lines({2, 3}));
    EXPECT_EQ(notes->FolioChoiceTx()->text(), QStringLiteral("4000"));
}

TEST(GeneralJournalWindow, AStyleZeroProjectListsItsEntriesWhereTheSystemDateIsLong)
{
    ListingFixture f(Journal());
    f.project.DateStyleIndex = 0;
    f.locale.shortDateFormat = QStringLiteral("dd MMM yyyy");  // "02 Mar 2026": eleven characters
    f.locale.dateSeparator = u' ';
    auto all = f.Open(ListingKind::Journal);
    EXPECT_EQ(all->Listing().LineIndex, Lines({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(all->DateSearch(1)->Text(), QStringLiteral("04/03/2026"));
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
}

// Two-figure-year styles show 1925 and 2031 as "25" and "31": the range the window put in its
// boxes keeps its days, through a visit to a box, until another date is typed.
TEST(GeneralJournalWindow, ATwoFigureYearStyleListsAJournalSpanningMoreThanACentury)
{
    for (const int style : {1, 3, 5, 7}) {
        SCOPED_TRACE(style);
        ListingFixture f(SmallChart()
                             .Entry(Day(2031, 8, 5), {Dr(6000, 100), Cr(1000, 100)}, QStringLiteral("Late"))
                             .Entry(Day(1925, 10, 9), {Dr(1000, 60), Cr(4000, 60)}, QStringLiteral("Early"))
                             .Entry(Day(1987, 7, 14), {Dr(1000, 30), Cr(4000, 30)}, QStringLiteral("Middle"))
                             .Build());
        f.locale = LocaleInfo::FromLocale(QLocale(QStringLiteral("lt_LT")));
        f.project.DateStyleIndex = static_cast<int16_t>(style);
        auto w = f.Open(ListingKind::Journal);
        EXPECT_TRUE(f.prompt.MessageTexts().isEmpty()) << f.prompt.MessageTexts().join("|").toStdString();
        EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1, 2, 3, 4, 5}));

        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->DateSearch(0)->DateX()->setFocus();
        w->DateSearch(1)->DateX()->setFocus();
        w->FolioChoiceTx()->setFocus();
        QCoreApplication::processEvents();
        w->tReportAcc_Click();
        EXPECT_TRUE(f.prompt.MessageTexts().isEmpty());
        EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1, 2, 3, 4, 5}));

        // Another start date typed reads in 1930..2029: the 1925 entry falls before it. (The
        // very text the box wrote, typed anew, still stands for the day behind it.)
        w->DateSearch(0)->DateX()->selectAll();
        QTest::keyClicks(w->DateSearch(0)->DateX(), FormatDateByStyle(Day(1925, 10, 10), style, f.locale));
        w->tReportAcc_Click();
        EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1}));
    }
}

TEST(GeneralJournalWindow, ClickOnARowBringsTheJournalToTheEntry)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    w->resize(944, 419);
    QCoreApplication::processEvents();
    w->PointerMoved(QPointF(200, 68 + 2));
    ASSERT_EQ(w->Drawn().HoverLine, 0);
    w->PointerReleased(QPointF(200, 70));
    EXPECT_EQ(f.project.EntryFirstLine, 0);
    ASSERT_FALSE(f.journal.scrolledTo.empty());
    EXPECT_EQ(f.journal.scrolledTo.back(), -1);

    // Off the rows nothing is highlighted and a click does nothing.
    f.journal.scrolledTo.clear();
    w->PointerMoved(QPointF(200, 400));
    w->PointerReleased(QPointF(200, 30));
    EXPECT_TRUE(f.journal.scrolledTo.empty());
}

TEST(GeneralJournalWindow, TypedDatesRebuildOnlyWhileAFigureWasLastTyped)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    CalanderForm* from = w->DateSearch(0);
    from->DateX()->setFocus();
    QTest::keyClick(from->DateX(), Qt::Key_1);
    EXPECT_EQ(w->DateTyped(), 1);
    QTest::keyClick(from->DateX(), Qt::Key_A);
    EXPECT_EQ(w->DateTyped(), 0);

    // A later start date typed and confirmed with Enter rebuilds.
    from->SetText(QStringLiteral("04/03/2026"));
    QTest::keyClick(from->DateX(), Qt::Key_2);
    from->SetText(QStringLiteral("04/03/2026"));
    QTest::keyClick(from->DateX(), Qt::Key_Return);
    EXPECT_EQ(w->DateTyped(), 0);
    EXPECT_EQ(w->Listing().LineIndex, Lines({4, 5}));

    // Reversed dates: the message, and no listing of other dates stays.
    w->DateSearch(1)->SetText(QStringLiteral("01/03/2026"));
    w->tReportAcc_Click();
    EXPECT_TRUE(f.prompt.MessageTexts().contains(QStringLiteral("Start date cannot be bigger than end date")));
    EXPECT_EQ(w->Listing().LineIndex, Lines({}));
}

TEST(GeneralJournalWindow, ReversedDatesAreToldOnceThoughTheBoxIsLeftAfterwards)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const QString reversed = QStringLiteral("Start date cannot be bigger than end date");
    CalanderForm* to = w->DateSearch(1);
    to->DateX()->setFocus();
    to->SetText(QStringLiteral("01/03/2026"));
    QTest::keyClick(to->DateX(), Qt::Key_Return);
    ASSERT_EQ(f.prompt.MessageTexts(), QStringList{reversed});

    // The focus leaves the box, as it does to the message box and to whatever is clicked after.
    w->FolioChoiceTx()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{reversed});
    EXPECT_EQ(w->Listing().LineIndex, Lines({}));

    // Another date typed is a new selection when the box is left.
    to->DateX()->setFocus();
    to->SetText(QStringLiteral("03/03/202"));
    QTest::keyClick(to->DateX(), Qt::Key_6);
    w->FolioChoiceTx()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{reversed});
    EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1, 2, 3}));
}

// A date box that holds no date, or an end before the start: the window says so, lists
// nothing, and neither prints nor exports, until dates it can select for come back.
TEST(GeneralJournalWindow, RefusedDatesListNothingAndNothingGoesOut)
{
    for (const RefusedDates& c : LedgerRefusals) {
        SCOPED_TRACE(c.Name());
        ListingFixture f(Journal());
        auto w = f.Open(ListingKind::Journal);
        ASSERT_EQ(w->Listing().LineIndex, Lines({0, 1, 2, 3, 4, 5}));
        f.prompt.Clear();
        w->DateSearch(0)->SetText(c.Start());
        w->DateSearch(1)->SetText(c.End());
        w->tReportAcc_Click();
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{c.Said()});
        EXPECT_EQ(w->Listing().LineIndex, Lines({}));
        EXPECT_TRUE(w->isEnabled());

        const QString nothing = NoListingToSendText(w->Listing().Outcome);
        f.prompt.Clear();
        w->PrintJournal();
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{nothing});
        EXPECT_TRUE(f.Recorder().Documents().empty());
        f.prompt.Clear();
        w->SaveJournal();
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{nothing});

        // A text that is no date stays as typed when the box is left.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->DateSearch(0)->DateX()->setFocus();
        w->FolioChoiceTx()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->DateSearch(0)->Text(), c.Start());

        w->DateSearch(0)->SetText(QStringLiteral("02/03/2026"));
        w->DateSearch(1)->SetText(QStringLiteral("04/03/2026"));
        w->tReportAcc_Click();
        EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1, 2, 3, 4, 5}));
    }
}

TEST(GeneralJournalWindow, DeleteEditsTheFolioBox)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QLineEdit* folio = w->FolioChoiceTx();
    folio->setFocus();
    folio->setText(QStringLiteral("4000"));
    folio->setCursorPosition(0);
    // Delete as the keyboard gives it: the key with the DEL character as its text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(folio, &press);
    EXPECT_EQ(folio->text(), QStringLiteral("000"));
}

TEST(GeneralJournalWindow, DeleteDeletesAndTabMovesOnInBothDateBoxes)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // A date changed by Delete is a new selection when the box is left, as a typed one is.
    ExpectDeleteDeletesAndTabActs(*w->DateSearch(1), QStringLiteral("13/03/2026"));
    EXPECT_EQ(w->DateSearch(1)->Text(), QStringLiteral("03/03/2026"));
    EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1, 2, 3}));
    ExpectDeleteDeletesAndTabActs(*w->DateSearch(0), QStringLiteral("13/03/2026"));
    EXPECT_EQ(w->Listing().LineIndex, Lines({2, 3}));
}

// Leaving an edited date box with a click rebuilds the listing; the box clicked keeps the focus
// and takes what is typed next.
TEST(GeneralJournalWindow, TheBoxClickedToLeaveAnEditedDateKeepsTheFocus)
{
    for (const ListingKind kind : {ListingKind::Journal, ListingKind::Unreconciled}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ListingFixture f(Journal());
        auto w = f.Open(kind);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* from = w->DateSearch(0)->DateX();
        QLineEdit* to = w->DateSearch(1)->DateX();
        QTest::mouseClick(from, Qt::LeftButton);
        ASSERT_TRUE(from->hasFocus());
        from->selectAll();
        QTest::keyClick(from, Qt::Key_Backspace);
        QTest::keyClicks(from, QStringLiteral("04/03/2026"));

        QTest::mouseClick(to, Qt::LeftButton);
        EXPECT_EQ(w->Listing().LineIndex, Lines({4, 5}));
        ASSERT_TRUE(to->hasFocus());
        to->setCursorPosition(static_cast<int>(to->text().size()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        EXPECT_EQ(to->text(), QStringLiteral("04/03/2027"));
    }
}

TEST(GeneralJournalWindow, TheAccountBoxCompletesWhatIsTypedAfterTabBroughtTheFocus)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->DateSearch(1)->DateX()->setFocus();
    PressEditingKey(w->DateSearch(1)->DateX(), Qt::Key_Tab, QChar(u'\t'));
    ASSERT_TRUE(w->tReportAcc()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sal"));
    EXPECT_EQ(w->tReportAcc()->currentText(), QStringLiteral("Sales"));
}

TEST(GeneralJournalWindow, HomeGoesToRowOneAndEndToTheLast)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    EXPECT_TRUE(w->PageByKey(ReportKeys::End));
    EXPECT_EQ(w->JJournal()->Value(), 5);
    EXPECT_TRUE(w->PageByKey(ReportKeys::Home));
    EXPECT_EQ(w->JJournal()->Value(), 1);
    EXPECT_FALSE(w->PageByKey('A'));
}

TEST(GeneralJournalWindow, PrintCopiesNumberOnAndAPrinterFailureStopsTheJob)
{
    ListingFixture f(Journal());
    auto w = f.Open(ListingKind::Journal);
    f.copies = 2;
    w->PrintJournal();
    const auto& docs = f.Recorder().Documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_NE(docs[1].pages[0].Find(QStringLiteral("Page 2")), nullptr);

    f.Recorder().SetFailAtText(6);
    w->PrintJournal();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{QStringLiteral("Printer Error, Please Check the Printer...")});
    ASSERT_EQ(docs.size(), 3u);  // the second copy was never begun
    EXPECT_TRUE(docs[2].aborted);
}

TEST(GeneralJournalWindow, ExportWritesTheListingAndRefusesASecondExportMeanwhile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ListingFixture f(Journal());
    std::unique_ptr<GeneralJournal> w;
    int dialogs = 0;
    auto services = [&] {
        return GeneralJournalServices{
            LedgerWindowServices{f.project, f.state, f.prompt, LocaleInfo::MonthFirst(), ScreenMetrics(QSize(1024, 768), 15),
                                 f.printers, [](QWidget*) {}, f.journal},
            [&](QWidget*, const QStringList& patterns, const QString& caption, const QString&) {
                ++dialogs;
                EXPECT_EQ(patterns, (QStringList{QStringLiteral("*.xls"), QStringLiteral("*.csv")}));
                EXPECT_EQ(caption, QStringLiteral("Save As..."));
                // A second export started while the first waits in its dialog is refused.
                w->SaveJournal();
                f.state.ChosenFileName = folder.filePath(QStringLiteral("journal.backup.xls"));
                f.state.FileTypeExt = QStringLiteral("csv");
            }};
    };
    w = std::make_unique<GeneralJournal>(services(), ListingKind::Unreconciled);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->SaveJournal();
    EXPECT_EQ(dialogs, 1);
    QFile file(folder.filePath(QStringLiteral("journal.backup.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Date,No,Account,Debit,Credit,Notes\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(",112,Rent,100,\r\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(",1203,"))) << text.toStdString();  // reconciled: not listed
    EXPECT_FALSE(w->Busy());
}

// The journal offers no HTML nor RTF, so the worksheet's question names only CSV as the format
// that keeps a name the worksheet cannot hold.
TEST(GeneralJournalWindow, TheWorksheetQuestionNamesOnlyTheCsvTheWindowOffers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ListingFixture f(Journal());
    for (int k = 0; k <= f.project.Chart.AccountLast(); ++k)
        f.project.Chart.SetAccountName(k, QStringLiteral("\u0531") + f.project.Chart.AccountName(k));
    GeneralJournal w(GeneralJournalServices{
                         LedgerWindowServices{f.project, f.state, f.prompt, LocaleInfo::MonthFirst(),
                                              ScreenMetrics(QSize(1024, 768), 15), f.printers, [](QWidget*) {}, f.journal},
                         [&](QWidget*, const QStringList&, const QString&, const QString&) {
                             f.state.ChosenFileName = folder.filePath(QStringLiteral("journal.xls"));
                             f.state.FileTypeExt = QStringLiteral("xls");
                         }},
                     ListingKind::Journal);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    f.prompt.QueueAnswer(MessageAnswer::No);
    w.SaveJournal();
    ASSERT_EQ(f.prompt.Messages().size(), 1);
    const QString question = f.prompt.Messages()[0].text;
    EXPECT_TRUE(question.contains(QStringLiteral(" A CSV export keeps them.\n\n"))) << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("HTML"))) << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("RTF"))) << question.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("journal.xls"))));
}

// A folio longer than the box takes from the keys is shown whole, so Enter in the box lists
// the same account again instead of the one the cut text names.
TEST(GeneralJournalWindow, ALongFolioIsShownWholeAndTypingStillStopsAtTheLimit)
{
    ListingFixture f(LongFolioChart().Entry(Day(2026, 3, 2), {Dr(1000, 20), Cr(4000, 20)}).Build());
    f.journal.accounts << QStringLiteral("Long Folio");
    auto w = f.Open(ListingKind::Journal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->tReportAcc()->setEditText(QStringLiteral("Long Folio"));
    w->tReportAcc_Click();
    QLineEdit* folio = w->FolioChoiceTx();
    EXPECT_EQ(folio->text(), QStringLiteral("12345.6789"));
    folio->setFocus();
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(w->tReportAcc()->currentText(), QStringLiteral("Long Folio"));
    EXPECT_EQ(w->Listing().LineIndex, Lines({0, 1}));

    w->tReportAcc()->setEditText(QStringLiteral("Cash"));
    w->tReportAcc_Click();
    TypeAfresh(folio, QStringLiteral("1234567890"));
    EXPECT_EQ(folio->text(), QStringLiteral("123456789"));
}

// A folio the chart has no account for is refused, and the account box then names no account:
// the name of the account listed before would read as that folio's.
TEST(GeneralJournalWindow, ARefusedFolioLeavesNoAccountNamed)
{
    ListingFixture f(SmallChart().Entry(Day(2026, 1, 2), {Dr(1000, 7), Cr(4000, 7)}).Build());
    auto w = f.Open(ListingKind::Journal);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->tReportAcc()->setEditText(QStringLiteral("Cash"));
    w->tReportAcc_Click();
    QLineEdit* folio = w->FolioChoiceTx();
    TypeAfresh(folio, QStringLiteral("7777"));
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(f.prompt.MessageTexts().size(), 1);
    EXPECT_EQ(w->tReportAcc()->currentText(), QString());
}
