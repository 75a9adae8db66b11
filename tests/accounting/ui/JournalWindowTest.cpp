/*
 * Drives the real TAcount window through the fixture: Start builds it from JournalServices, runs
 * Load, CompleteStartup and show, and returns null when Load ends the program. Prompts, exit
 * requests, file-type registrations, settings and the pointer belong to the fixture, so each test
 * can read back what the window asked for or stored. The tests cover start-up layout and its
 * refusal on a small screen, row selection, scrolling, colours, the help pop-up, window size kept
 * in settings, date typing, the background picture, and a project named on the command line. Sizes
 * convert at 15 twips per pixel, the value given to ScreenMetrics.
 */
#include "JournalWindowFixture.h"
#include "common/DateSerial.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/JournalNavigation.h"
#include <QFile>
#include <QApplication>
#include <QImage>
#include <QMoveEvent>
#include <QTest>

namespace {

TEST_F(JournalWindowTest, EmptyProjectOnAn800By600Screen)
{
    auto w = Start();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->LastJournalRow(), 20);
    EXPECT_EQ(w->RowCount(), 21);
    EXPECT_EQ(state.LastJournalRow, 20);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Calvorn V9.41 : ");

    EXPECT_EQ(w->ScrollAcc()->Value(), 0);
    EXPECT_EQ(project.SelectedLine, 0);
    EXPECT_EQ(project.EntryFirstLine, 0);
    EXPECT_EQ(project.EntryLastLine, 1);
    EXPECT_TRUE(w->JournalID(0)->isVisibleTo(w.get()));
    EXPECT_EQ(w->JournalID(0)->text(), "1");
    EXPECT_EQ(w->Text1(1)->text(), "1");
    const QString today = FormatDateByStyle(DateSerials::Today(), project.DateStyleIndex, LocaleInfo::MonthFirst());
    EXPECT_EQ(w->DateLabel(0)->text(), today);
    EXPECT_EQ(w->Datetext()->Text(), today);
    EXPECT_EQ(w->Datetext()->TheDate(), DateSerials::Today());
    EXPECT_EQ(w->VisibleCaptions(),
              QStringList({"ID# :", "Date :", "Entry 1", "Debit :", "$ :", "Credit :", "$ :", "Notes :"}));
    EXPECT_FALSE(w->JournalID(1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->DebitFolio(2)->isVisibleTo(w.get()));

    // Every row lists the 154 default names once, alphabetically, from one shared model.
    EXPECT_EQ(w->AccountNames().rowCount(), 154);
    EXPECT_EQ(w->DebitAccName(20)->count(), 154);
    EXPECT_EQ(w->DebitAccName(0)->itemText(0), "401-K Deductions Payable");
    EXPECT_EQ(w->DebitAccName(0)->model(), w->DebitAccName(20)->model());

    // Collects the caption of each panel button, from the first Panel value through EditAccounts.
    QStringList panel;
    for (int b = 0; b <= static_cast<int>(TAcount::Panel::EditAccounts); ++b)
        panel << w->PanelButton(static_cast<TAcount::Panel>(b))->Caption();
    EXPECT_EQ(panel, QStringList({"Journals Entries", "T-Accounts Ledger", "Running Balance Ledger", "Trial Balance",
                                  "Income Statement", "Balance Sheet", "Unreconciled Entries", "Account Settings"}));
    EXPECT_EQ(w->Command1()->Caption(), "New Entry");
    EXPECT_EQ(w->UserOps()->Caption(), "Settings");
    EXPECT_EQ(w->Search_Notes(0)->Caption(), "Find");
    EXPECT_EQ(w->ProjectPanelButton(TAcount::ProjectButton::NewJEntries)->Caption(), "New Project...");
    EXPECT_EQ(w->CalcButton(2)->toolTip(), "Copy Entry");
    EXPECT_FALSE(w->NewEMain()->isVisible());

    EXPECT_EQ(state.CurrencyLabel, "$ :");
    EXPECT_EQ(state.DecimalSeparator, QChar(u'.'));
    EXPECT_TRUE(prompt.MessageTexts().isEmpty());
    EXPECT_EQ(exit.requests, 0);
}

// 799 pixels wide is one short. Load returns false after one message and one exit request, and the
// registration count shows that the file type was registered before the check.
TEST_F(JournalWindowTest, NarrowScreenIsRefusedAfterRegistering)
{
    auto window = std::make_unique<TAcount>(Services(QSize(799, 600)));
    EXPECT_FALSE(window->Load());
    EXPECT_EQ(prompt.MessageTexts(), QStringList({"Requires screen resolution of 800 x 600 or higher"}));
    EXPECT_EQ(exit.requests, 1);
    EXPECT_EQ(registrations.size(), 1u);
}

// The first start registers .cvn for the program in the fixture's folder and stores that path
// under "cvn". A second start from the same folder registers nothing. A start from another folder
// registers again and stores the new path.
TEST_F(JournalWindowTest, FileTypeIsRegisteredOnlyFromANewPath)
{
    Start();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].extension, ".cvn");
    EXPECT_EQ(registrations[0].typeName, "Cvnfile");
    EXPECT_EQ(registrations[0].description, "Calvorn File");
    EXPECT_EQ(registrations[0].programPath, dir.path() + "/Calvorn");
    EXPECT_EQ(settings->Get("Calvorn", "Settings", "cvn"), dir.path() + "/Calvorn");

    Start();
    EXPECT_EQ(registrations.size(), 1u);

    const QString moved = dir.filePath("moved");
    Start({800, 600}, {}, moved);
    ASSERT_EQ(registrations.size(), 2u);
    EXPECT_EQ(settings->Get("Calvorn", "Settings", "cvn"), moved + "/Calvorn");
}

TEST_F(JournalWindowTest, StartupSelectsTheLastEntryAsShown)
{
    FillJournal(10);
    auto w = Start();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ScrollAcc()->ValueMax(), 19);
    EXPECT_EQ(w->ScrollAcc()->Value(), 18);
    EXPECT_EQ(project.EntryFirstLine, 18);
    EXPECT_EQ(project.EntryLastLine, 19);
    // The entry commands act on the line the selected row shows, not on line 0.
    EXPECT_EQ(project.SelectedLine, 18);
    EXPECT_EQ(w->JournalID(0)->text(), "E9");
    EXPECT_EQ(w->Text1(1)->text(), "E9");
}

TEST_F(JournalWindowTest, SameRowAfterAPageMoveSelectsTheLineItShows)
{
    FillJournal(10);
    auto w = Start();
    w->ScrollAcc()->SetValue(0);
    w->EntryIsSel(1);
    EXPECT_EQ(project.SelectedLine, 1);
    w->ScrollAcc()->SetValue(4);
    w->EntryIsSel(1);
    EXPECT_EQ(project.SelectedLine, 5);
    EXPECT_EQ(project.EntryFirstLine, 4);
    EXPECT_EQ(w->Text1(1)->text(), "E2");
    // Selecting the same row again without a move changes nothing.
    w->EntryIsSel(1);
    EXPECT_EQ(project.SelectedLine, 5);
    // A selection moved by something other than a row (an open, a paste) is no reason to
    // ignore the row: it selects the line it shows again.
    project.SelectedLine = 99;
    w->EntryIsSel(1);
    EXPECT_EQ(project.SelectedLine, 5);
    EXPECT_EQ(project.EntryFirstLine, 4);
    EXPECT_EQ(project.EntryLastLine, 5);
}

TEST_F(JournalWindowTest, SelectingARowPlacesTheCompoundImageOfItsSide)
{
    FillJournal(3);
    auto w = Start();
    w->ScrollAcc()->SetValue(0);
    w->EntryIsSel(1);  // a credit line
    EXPECT_TRUE(w->CompoundEntry(2)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->CompoundEntry(1)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->CalcCompound()->isVisibleTo(w.get()));
    const QLineEdit* amount = w->DebitAmountText(1);
    EXPECT_EQ(w->CompoundEntry(2)->x(), amount->x() + amount->width());
    // Drawing the page hides them again.
    w->ScrollAcc_Change();
    EXPECT_FALSE(w->CompoundEntry(2)->isVisibleTo(w.get()));
}

TEST_F(JournalWindowTest, KeysAndPageImagesMoveTheScrollValue)
{
    // Each step sets a value, sends one key to the bar and checks the result. Page keys move three
    // and stop at 0, End from 3 gives 57, Down at the maximum of 59 stays there, and Left changes
    // nothing.
    FillJournal(30);  // LastLine 59, LastJournalRow 20
    auto w = Start();
    QelVerticalScroll* bar = w->ScrollAcc();
    // The window shows seven lines of this journal wherever it starts a page but at its end: a
    // page key moves three.
    bar->SetValue(0);
    ASSERT_EQ(w->ShownRowCount(), 7);
    struct Step { int key; int from; int to; };
    const Step steps[] = {
        {Qt::Key_PageDown, 0, 3},  {Qt::Key_PageUp, 30, 27}, {Qt::Key_PageUp, 5, 2}, {Qt::Key_PageUp, 2, 0},
        {Qt::Key_End, 3, 57},      {Qt::Key_Home, 33, 0},    {Qt::Key_Up, 7, 6},
        {Qt::Key_Down, 7, 8},      {Qt::Key_Down, 59, 59},   {Qt::Key_Left, 7, 7},
    };
    for (const Step& s : steps) {
        bar->SetValue(s.from);
        QTest::keyClick(bar, static_cast<Qt::Key>(s.key));
        EXPECT_EQ(bar->Value(), s.to) << s.key << " from " << s.from;
    }
    // The window's own handler knows the arrows only.
    bar->SetValue(7);
    QTest::keyClick(w.get(), Qt::Key_Up);
    EXPECT_EQ(bar->Value(), 6);
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    EXPECT_EQ(bar->Value(), 6);

    // A page image moves by the seven shown rows: from 10 to 17, back to 10, then to 3, then to 0,
    // where it stops.
    bar->SetValue(10);
    w->PageImageClick(1);
    EXPECT_EQ(bar->Value(), 17);
    w->PageImageClick(0);
    EXPECT_EQ(bar->Value(), 10);
    w->PageImageClick(0);
    EXPECT_EQ(bar->Value(), 3);
    w->PageImageClick(0);
    EXPECT_EQ(bar->Value(), 0);
    // The page follows the value.
    bar->SetValue(4);
    EXPECT_EQ(w->JournalID(0)->text(), "E2");
}

TEST_F(JournalWindowTest, EndOnAShortJournalShowsLineZero)
{
    auto w = Start();
    QTest::keyClick(w->ScrollAcc(), Qt::Key_End);
    EXPECT_EQ(w->ScrollAcc()->Value(), 0);
}

TEST_F(JournalWindowTest, ReconciledAndExcludedEntriesInTheirColours)
{
    FillJournal(3);
    for (int i : {2, 3}) project.JournalLines[static_cast<size_t>(i)].ReconcileState = 1;
    for (int i : {4, 5}) project.JournalLines[static_cast<size_t>(i)].ReconcileState = 2;
    auto w = Start();
    w->ScrollAcc()->SetValue(0);
    auto textColour = [](const QWidget* x) { return x->palette().color(QPalette::Text); };
    auto labelColour = [](const QWidget* x) { return x->palette().color(QPalette::WindowText); };
    EXPECT_EQ(textColour(w->JournalID(0)), QColor(Qt::black));
    EXPECT_EQ(labelColour(w->LReC(0)), QColor(Qt::black));
    EXPECT_EQ(labelColour(w->LReC(2)), QColor(0, 128, 0));
    EXPECT_EQ(textColour(w->JournalID(4)), QColor(255, 0, 0));
    EXPECT_EQ(labelColour(w->DateLabel(4)), QColor(255, 0, 0));
    // Credit rows carry the credit tint.
    EXPECT_EQ(w->DebitFolio(1)->palette().color(QPalette::Base), QColor(255, 240, 240));
    EXPECT_EQ(w->DebitFolio(0)->palette().color(QPalette::Base), QColor(Qt::white));
    // The note "note 0_" shows without its underscore, and folio 1000 shows as "Petty Cash".
    EXPECT_EQ(w->AccNote(1)->text(), "note 0");
    EXPECT_EQ(w->DebitAccName(0)->currentText(), "Petty Cash");
}

TEST_F(JournalWindowTest, HelpPopupFlipsAtTheScreenEdgesAndShowsNoticesPink)
{
    auto w = Start();
    HelpPopup* hc = w->HelpWindow();
    // With the pointer at (100, 100), the notice opens 16 pixels right and 20 pixels down. At
    // (790, 590) on 800 x 600 it would pass the screen edges, so it flips to end 5 pixels left of
    // and above the pointer. Help_Button_Click(0) turns help mode on and 1 turns it off, which
    // also hides the pop-up.
    pointer = QPoint(100, 100);
    w->Helper("Invalid Date");
    EXPECT_TRUE(w->HelpShown());
    EXPECT_EQ(hc->BackColour(), HelpPopup::NoticeColour());
    EXPECT_EQ(hc->PositionTwips(), QPoint(116 * 15, 120 * 15));

    pointer = QPoint(790, 590);
    w->Help_Button_Click(0);
    EXPECT_TRUE(w->HelpMode());
    w->Helper("A help text\r\nof two lines");
    EXPECT_NE(hc->BackColour(), HelpPopup::NoticeColour());
    EXPECT_EQ(hc->PositionTwips().x(), 785 * 15 - hc->SizeTwips().width());
    EXPECT_EQ(hc->PositionTwips().y(), 585 * 15 - hc->SizeTwips().height());

    w->Help_Button_Click(1);
    EXPECT_FALSE(w->HelpMode());
    EXPECT_FALSE(w->HelpShown());
}

TEST_F(JournalWindowTest, HelpTextsFollowThePointerInHelpModeOnly)
{
    auto w = Start();
    // The mouse moves are sent straight to the widgets. Outside help mode the ID search box shows
    // nothing; in help mode it shows its help text.
    QTest::mouseMove(w->Text1(0), QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Text1(1), &move);
    EXPECT_FALSE(w->HelpShown());

    w->Help_Button_Click(0);
    QApplication::sendEvent(w->Text1(1), &move);
    ASSERT_TRUE(w->HelpShown());
    EXPECT_EQ(w->HelpWindow()->Text(), "Searches through all ID# field\r\nfor particular data.");

    // Over the journal page the pop-up goes, in or out of help mode.
    QApplication::sendEvent(w->DateLabel(0)->parentWidget(), &move);
    EXPECT_FALSE(w->HelpShown());

    // The tool bar's background hides a help text in help mode but not a notice outside it.
    QApplication::sendEvent(w->Text1(0), &move);
    EXPECT_TRUE(w->HelpShown());
    QApplication::sendEvent(w->Text1(0)->parentWidget(), &move);
    EXPECT_FALSE(w->HelpShown());
    w->Help_Button_Click(1);
    w->Helper("No clipboard entry...");
    QApplication::sendEvent(w->Text1(0)->parentWidget(), &move);
    EXPECT_TRUE(w->HelpShown());
}

TEST_F(JournalWindowTest, WindowSizeIsRestoredAndStored)
{
    // Stored sizes are in twips: 15000 x 7500.5 gives a 1000 x 500 outer frame, and the 13320 x
    // 6015 minimum is 888 x 401 pixels. At 900 pixels wide, 4193 twips is 280 pixels and 6224
    // twips is 415. Closing requests the exit and stores the frame size in twips.
    settings->Save("QX", "Settings", "Width", "15000");
    settings->Save("QX", "Settings", "Height", "7500.5");
    auto w = Start({1280, 1024});
    // The stored size is the outer one, the platform's frame included.
    EXPECT_EQ(w->frameGeometry().size(), QSize(1000, 500));
    // Smaller than 13320 x 6015 twips snaps back.
    w->resize(300, 100);
    EXPECT_EQ(w->size(), QSize(888, 401));
    w->resize(900, 450);
    // The columns follow the width: W = 13500 - 3495 twips.
    EXPECT_EQ(w->DebitAccName(3)->width(), 280);  // 4193 twips
    EXPECT_EQ(w->AccNote(0)->width(), 415);       // 6224 twips
    w->close();
    EXPECT_EQ(exit.requests, 1);
    EXPECT_EQ(settings->Get("QX", "Settings", "Width"), QString::number(w->frameGeometry().width() * 15));
    EXPECT_EQ(settings->Get("QX", "Settings", "Height"), QString::number(w->frameGeometry().height() * 15));

    // A stored size that is no number keeps the size the window has.
    settings->Save("QX", "Settings", "Width", "wide");
    auto again = Start({1280, 1024});
    EXPECT_EQ(again->frameGeometry().width(), 1280);
}

TEST_F(JournalWindowTest, SizeStaysTheSameOverStartsInAWindowFrame)
{
    // A window manager's frame: a title bar of 25 pixels and borders of 1.
    const QMargins frame(1, 25, 1, 1);
    // startAndClose restores with the margins known at restore (the full frame or none). It then
    // reports the frame after show through a move event and stores the size on close. Both ways,
    // 19230 x 9330 twips comes back unchanged over two rounds.
    auto startAndClose = [&](QMargins knownAtRestore) {
        QMargins current = knownAtRestore;
        JournalServices services = Services({1600, 1000});
        services.frameMargins = [&current](const QWidget&) { return current; };
        TAcount window(std::move(services));
        EXPECT_TRUE(window.Load());
        window.CompleteStartup();
        window.show();
        // The frame may arrive only after the window is shown; the restored outer size holds.
        current = frame;
        QMoveEvent arrived(QPoint(1, 25), QPoint(0, 0));
        QApplication::sendEvent(&window, &arrived);
        window.close();
        return QSize(settings->Get("QX", "Settings", "Width").toInt(), settings->Get("QX", "Settings", "Height").toInt());
    };
    for (const QMargins knownAtRestore : {frame, QMargins()}) {
        settings->Save("QX", "Settings", "Width", "19230");
        settings->Save("QX", "Settings", "Height", "9330");
        EXPECT_EQ(startAndClose(knownAtRestore), QSize(19230, 9330));
        EXPECT_EQ(startAndClose(knownAtRestore), QSize(19230, 9330));
    }
    // Nothing stored: the designed outer size, once and again.
    settings->Save("QX", "Settings", "Width", "");
    settings->Save("QX", "Settings", "Height", "");
    const QSize first = startAndClose(QMargins());
    // The designed outer size of 20475 x 8955 twips is 1365 x 597 pixels.
    EXPECT_EQ(first, QSize(20475, 8955));
    EXPECT_EQ(startAndClose(QMargins()), first);
}

TEST_F(JournalWindowTest, DateIsTypedAsTheBoxShowsIt)
{
    LocaleInfo cLocale;  // blanks between the parts: "14 Dec 2026"
    cLocale.shortDateFormat = QStringLiteral("d MMM yyyy");
    cLocale.dateSeparator = u' ';
    LocaleInfo dotted;
    dotted.shortDateFormat = QStringLiteral("dd.MM.yy");
    dotted.dateSeparator = u'.';
    const struct {
        LocaleInfo locale;
        int16_t styleBefore, styleAfter;
        QString typed;
    } cases[] = {{cLocale, 0, 2, QStringLiteral("01/12/2026")}, {dotted, 1, 1, QStringLiteral("01.12.26")}};
    const DateSerial december1st = DateSerials::FromDate(QDate(2026, 12, 1)).value();
    // With the blank-separated locale, start-up moves the date style index from 0 to 2 and the
    // date is typed with slashes; the dotted locale keeps style 1. In both cases, clicking the
    // date label focuses the date box, and moving the focus away writes December 1st 2026 to both
    // lines of entry 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        project.DateStyleIndex = c.styleBefore;
        JournalServices services = Services({800, 600});
        services.locale = c.locale;
        TAcount w(std::move(services));
        ASSERT_TRUE(w.Load());
        w.CompleteStartup();
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(project.DateStyleIndex, c.styleAfter);

        QTest::mouseClick(w.DateLabel(0), Qt::LeftButton);
        QLineEdit* box = w.Datetext()->DateX();
        ASSERT_TRUE(box->hasFocus());
        // The box shows the entry's date in the style; the same shape typed back reads.
        EXPECT_EQ(box->text().size(), c.typed.size());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.typed);
        w.DebitFolio(0)->setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(w.HelpShown());
        EXPECT_EQ(project.JournalLines[0].EntryDate, december1st);
        EXPECT_EQ(project.JournalLines[1].EntryDate, december1st);
        EXPECT_EQ(w.DateLabel(0)->text(), c.typed);

        // A date that does not read is not replaced without a word.
        QTest::mouseClick(w.DateLabel(0), Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("99"));
        w.DebitFolio(0)->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(w.HelpShown());
        EXPECT_EQ(w.HelpWindow()->Text(), QStringLiteral("Invalid Date"));
    }
}

TEST_F(JournalWindowTest, BackgroundPictureBesideTheProgram)
{
    // The picture is looked for as Background.jpg in the program's folder. There is none at first;
    // the 8 x 6 JPEG loads once written; and once the file holds bytes that are no picture, there
    // is none again while the start still succeeds.
    auto none = Start();
    EXPECT_FALSE(none->HasBackgroundPicture());

    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(dir.filePath("Background.jpg"), "JPG"));
    auto with = Start();
    EXPECT_TRUE(with->HasBackgroundPicture());
    EXPECT_EQ(with->BackgroundPicture().size(), QSize(8, 6));

    QFile broken(dir.filePath("Background.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    auto after = Start();
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->HasBackgroundPicture());
}

// As the Open command does: the first page, with the entry it starts with selected.
TEST_F(JournalWindowTest, ProjectNamedOnTheCommandLineOpensAtItsFirstPage)
{
    const QString path = SaveProjectWithZebraAccount("my project.cvn");
    auto w = Start({800, 600}, "\"" + path + "\"");
    ASSERT_TRUE(w);
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join("|").toStdString();
    EXPECT_EQ(project.LastLine, 9);
    EXPECT_EQ(project.ProjectPath, path);
    EXPECT_EQ(w->windowTitle(), "Calvorn V9.41 : " + path + "    ");
    EXPECT_EQ(w->ScrollAcc()->ValueMax(), 9);
    EXPECT_EQ(w->ScrollAcc()->Value(), 0);
    EXPECT_EQ(w->JournalID(0)->text(), "E0");
    EXPECT_EQ(project.SelectedLine, 0);
    EXPECT_EQ(project.EntryFirstLine, 0);
    EXPECT_EQ(project.EntryLastLine, 1);
    EXPECT_EQ(w->AccountNames().rowCount(), 155);
    EXPECT_TRUE(state.ChosenFileName.isEmpty());
}

TEST_F(JournalWindowTest, MissingCommandLineProjectLeavesTheEmptyJournal)
{
    const QString path = dir.filePath("nowhere.cvn");
    // An unquoted path that does not exist gives one message with native separators. It leaves the
    // empty one-entry journal, no path in the title, and the 154 default names.
    auto w = Start({800, 600}, path);
    ASSERT_TRUE(w);
    EXPECT_EQ(prompt.MessageTexts(), QStringList({QDir::toNativeSeparators(path) + " file not found"}));
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(project.ProjectPath, "");
    EXPECT_EQ(w->windowTitle(), "Calvorn V9.41 :     ");
    EXPECT_EQ(w->JournalID(0)->text(), "1");
    EXPECT_EQ(w->AccountNames().rowCount(), 154);
}

}  // namespace

namespace {

TEST_F(JournalWindowTest, TallScreenGetsEveryCaptionItNeeds)
{
    FillJournal(40);
    auto w = Start({1280, 1600});
    // The 1600-pixel screen makes rows 0 to 53, and the 4000-pixel height then shows all 54.
    ASSERT_EQ(w->LastJournalRow(), 53);
    // Tall enough to show every row made: two-line entries take more height than the rows
    // were counted for.
    w->resize(1280, 4000);
    w->ScrollAcc()->SetValue(0);
    ASSERT_EQ(w->ShownRowCount(), 54);
    // 54 rows of two-line entries: 27 entries of 8 captions, more than the 201 designed.
    EXPECT_EQ(w->VisibleCaptions().size(), 216);
    EXPECT_EQ(w->VisibleCaptions().back(), "Notes :");
}

}  // namespace
