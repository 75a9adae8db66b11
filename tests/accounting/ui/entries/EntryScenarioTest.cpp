#include "EntriesWindowFixture.h"

#include "accounting/dialogs/ExtraEntryNotes.h"
#include "accounting/model/RowValueParsing.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

TEST_F(EntriesWindowTest, TypeRecordRefuseCompoundCopyPasteAndDelete)
{
    auto w = StartWindow();
    ASSERT_TRUE(w);
    const DateSerial march15 = Day(2024, 3, 15);

    // A balanced two-line entry typed into the empty journal's rows, dated through the date box.
    Type(w->DebitFolio(0), QStringLiteral("1200"));
    EXPECT_EQ(w->DebitAccName(0)->currentText(), QStringLiteral("Raw Materials Inventory"));
    Type(w->DebitAmountText(0), QStringLiteral("100"));
    Type(w->DebitFolio(1), QStringLiteral("4000"));
    Type(w->DebitAmountText(1), QStringLiteral("100"));
    Type(w->AccNote(1), QStringLiteral("Invoice_ 7"));
    // The "_" left out is told, with why.
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_EQ(prompt.MessageTexts(), QStringList{NoteSeparatorRefusedNotice});
    prompt.Clear();
    Focus(w->JournalID(0));
    ASSERT_TRUE(w->Datetext()->isVisible());
    QLineEdit* dateBox = w->Datetext()->DateX();
    Type(dateBox, QStringLiteral("3/15/2024"));
    Focus(w->DebitFolio(0));
    EXPECT_FALSE(w->Datetext()->isVisible());
    EXPECT_EQ(Line(0).AccountFolio, Currency::FromWhole(1200));
    EXPECT_EQ(Line(1).AccountFolio, Currency::FromWhole(4000));
    EXPECT_EQ(Line(1).Amount, Currency::FromWhole(100));
    EXPECT_EQ(Line(1).Notes, QStringLiteral("Invoice 7_"));
    EXPECT_EQ(Line(0).EntryDate, march15);
    EXPECT_EQ(Line(1).EntryDate, march15);

    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    EXPECT_TRUE(prompt.Messages().isEmpty());
    ASSERT_EQ(project.LastLine, 3);
    EXPECT_EQ(Line(2).EntryId.ToQString(), QStringLiteral("2             "));
    EXPECT_EQ(Line(3).EntryId, Line(2).EntryId);
    EXPECT_EQ(Line(2).EntryDate, march15);
    EXPECT_EQ(Line(3).EntryDate, march15);
    EXPECT_EQ(w->ScrollAcc()->Value(), 2);
    EXPECT_EQ(w->JournalID(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(project.EntryFirstLine, 2);
    EXPECT_EQ(project.EntryLastLine, 3);

    // The next entry does not balance: the message with the difference, the entry selected in red.
    Type(w->DebitFolio(0), QStringLiteral("1200"));
    Type(w->DebitAmountText(0), QStringLiteral("100"));
    Type(w->DebitFolio(1), QStringLiteral("4000"));
    Type(w->DebitAmountText(1), QStringLiteral("87.50"));
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Credit side is out of balance by 12.5 cannot record entry")});
    EXPECT_EQ(project.LastLine, 3);
    EXPECT_EQ(project.EntryFirstLine, 2);
    EXPECT_EQ(project.EntryLastLine, 3);
    ASSERT_TRUE(w->CurrentPage().selection.has_value());
    EXPECT_TRUE(w->CurrentPage().selection->failedCheck);

    // A credit line inserted before the selected credit, on account 1020, given the balancing amount.
    Focus(w->DebitFolio(1));
    ASSERT_TRUE(w->CompoundEntry(2)->isVisible());
    QTest::mouseClick(w->CompoundEntry(2), Qt::LeftButton);
    ASSERT_EQ(project.LastLine, 4);
    EXPECT_TRUE(w->DebitFolio(1)->hasFocus());
    EXPECT_EQ(Line(3).Side, LineSide::Credit);
    EXPECT_EQ(Line(4).Amount, Currency::Parse(u"87.5").value());
    Type(w->DebitFolio(1), QStringLiteral("1020"));
    QTest::mouseClick(w->CalcCompound(), Qt::LeftButton);
    EXPECT_EQ(w->DebitAmountText(1)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(Line(3).Amount, Currency::Parse(u"12.5").value());
    EXPECT_EQ(Line(3).AccountFolio, Currency::FromWhole(1020));

    // Copy: the exact clipboard text of the three lines.
    ClickTool(*w, 2);
    const QString copied = QStringLiteral("1200\t\tRaw Materials Inventory\t100\t\r\n"
                                          "\t1020\tBank Accounts\t12.5\t\r\n"
                                          "\t4000\tSales Revenue\t87.5\t_\r\nQX");
    EXPECT_EQ(clipboard.text, copied);

    // Paste: a new entry of the same lines at the end, shown at the top of the page.
    ClickTool(*w, 3);
    ASSERT_EQ(project.LastLine, 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Line(5 + i).Side, Line(2 + i).Side);
        EXPECT_EQ(Line(5 + i).AccountFolio, Line(2 + i).AccountFolio);
        EXPECT_EQ(Line(5 + i).Amount, Line(2 + i).Amount);
        EXPECT_EQ(Line(5 + i).Notes, Line(2 + i).Notes);
        EXPECT_EQ(Line(5 + i).EntryDate, DateSerials::Today());
        EXPECT_EQ(Line(5 + i).EntryId.TrimmedText(), QStringLiteral("3"));
    }
    EXPECT_EQ(w->ScrollAcc()->Value(), 5);
    EXPECT_EQ(prompt.Messages().size(), 1);

    // Delete the pasted entry, then the others one whole entry at a time.
    ClickTool(*w, 4);
    EXPECT_EQ(project.LastLine, 4);
    EXPECT_EQ(w->ScrollAcc()->ValueMax(), 4);
    EXPECT_LE(w->ScrollAcc()->Value(), 4);
    EXPECT_EQ(Line(4).AccountFolio, Currency::FromWhole(4000));
    ClickTool(*w, 4);
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(Line(1).Notes, QStringLiteral("Invoice 7_"));
    ClickTool(*w, 4);
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(Line(0).EntryId.TrimmedText(), QStringLiteral("1"));
    EXPECT_TRUE(Line(0).Amount.IsZero());
    EXPECT_EQ(Line(1).Notes, QStringLiteral("_"));
    EXPECT_EQ(project.NextEntryNumber, 2);
    EXPECT_EQ(w->ScrollAcc()->Value(), 0);
    EXPECT_EQ(w->JournalID(0)->text(), QStringLiteral("1"));
}

TEST_F(EntriesWindowTest, RowBoxNoticesAndShortcuts)
{
    FillJournal(3);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    const int value = w->ScrollAcc()->Value();

    // An unknown account number is kept and named on leaving; a sub-account is typed with "-".
    Type(w->DebitFolio(0), QStringLiteral("123"));
    EXPECT_EQ(w->DebitAccName(0)->currentText(), QString());
    Focus(w->DebitAmountText(0));
    EXPECT_EQ(w->HelpWindow()->Text(), QStringLiteral("123 - This account does not exists..."));
    EXPECT_EQ(Line(value).AccountFolio, Currency::FromWhole(123));
    Type(w->DebitFolio(0), QStringLiteral("1020-1"));
    EXPECT_EQ(Line(value).AccountFolio, Currency::Parse(u"1020.1").value());
    EXPECT_EQ(w->DebitAccName(0)->currentText(), QStringLiteral("Regular Checking Account"));

    // Typing a name's beginning picks the account and puts its number in the number box.
    Focus(w->DebitAccName(1));
    w->DebitAccName(1)->lineEdit()->selectAll();
    QTest::keyClicks(w->DebitAccName(1), QStringLiteral("Payr"));
    EXPECT_EQ(w->DebitAccName(1)->currentText(), QStringLiteral("Payroll Checking Account"));
    EXPECT_EQ(Line(value + 1).AccountFolio, Currency::Parse(u"1020.2").value());
    EXPECT_EQ(w->DebitFolio(1)->text(), QStringLiteral("1020.2"));
    // The list dropped down takes the next keys and the completion goes on in the box.
    QComboBox* combo = w->DebitAccName(1);
    ASSERT_TRUE(combo->view()->isVisible());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->view(), QStringLiteral("Sav"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Saving Account"));
    EXPECT_EQ(Line(value + 1).AccountFolio, Currency::Parse(u"1020.3").value());
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(combo->view()->isVisible());

    // An empty amount stores 0, grouping is read, "-" cannot be typed, Page Up writes nothing
    // and pages at once.
    Type(w->DebitAmountText(0), QStringLiteral("-1,234.5"));
    EXPECT_EQ(w->DebitAmountText(0)->text(), QStringLiteral("1,234.5"));
    EXPECT_EQ(Line(value).Amount, Currency::Parse(u"1234.5").value());
    ASSERT_GT(value, 0);
    QTest::keyClick(w->DebitAmountText(0), Qt::Key_PageUp);
    EXPECT_TRUE(w->ScrollAcc()->hasFocus());
    EXPECT_LT(w->ScrollAcc()->Value(), value);
    EXPECT_EQ(Line(value).Amount, Currency::Parse(u"1234.5").value());
    w->ScrollAcc()->SetValue(value);
    Type(w->DebitAmountText(0), QString());
    EXPECT_TRUE(Line(value).Amount.IsZero());

    // The ID goes to upper case in every line of the entry.
    Focus(w->JournalID(0));
    w->JournalID(0)->selectAll();
    QTest::keyClicks(w->JournalID(0), QStringLiteral("ab"));
    EXPECT_EQ(w->JournalID(0)->text(), QStringLiteral("AB"));
    EXPECT_EQ(Line(value).EntryId.ToQString(), QStringLiteral("AB            "));
    EXPECT_EQ(Line(value + 1).EntryId.ToQString(), QStringLiteral("AB            "));

    // A date box left without a date dates the entry today.
    QTest::mouseClick(w->DateLabel(0), Qt::LeftButton);
    ASSERT_TRUE(w->Datetext()->DateX()->hasFocus());
    Type(w->Datetext()->DateX(), QString());
    Focus(w->DebitFolio(0));
    EXPECT_EQ(w->HelpWindow()->Text(), QStringLiteral("Invalid Date"));
    EXPECT_EQ(Line(value).EntryDate, DateSerials::Today());
    EXPECT_EQ(Line(value + 1).EntryDate, DateSerials::Today());

    // Ctrl+D in a note box deletes the selected entry at once.
    Focus(w->AccNote(1));
    QTest::keyClick(w->AccNote(1), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(project.LastLine, 3);
}

TEST_F(EntriesWindowTest, GoToEntryIdSelectsTheWholeEntry)
{
    FillJournal(10);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    QLineEdit* idBox = w->Text1(1);
    Focus(idBox);
    idBox->clear();
    QTest::keyClicks(idBox, QStringLiteral("e5"));
    EXPECT_EQ(idBox->text(), QStringLiteral("E5"));
    QTest::keyClick(idBox, Qt::Key_Return);
    EXPECT_EQ(w->ScrollAcc()->Value(), 10);
    EXPECT_EQ(project.EntryFirstLine, 10);
    EXPECT_EQ(project.EntryLastLine, 11);

    idBox->clear();
    QTest::keyClicks(idBox, QStringLiteral("z9"));
    QTest::keyClick(idBox, Qt::Key_Return);
    EXPECT_EQ(w->HelpWindow()->Text(), QStringLiteral("Entry number Z9 not found..."));
    EXPECT_EQ(w->ScrollAcc()->Value(), 10);

    // The entry commands act on the found entry alone.
    ClickTool(*w, 4);
    EXPECT_EQ(project.LastLine, 17);
    EXPECT_EQ(Line(10).EntryId.TrimmedText(), QStringLiteral("E6"));
    EXPECT_EQ(Line(9).EntryId.TrimmedText(), QStringLiteral("E4"));
}

TEST_F(EntriesWindowTest, ReconcileMarkTogglesTheWholeEntry)
{
    FillJournal(3);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 2; ++i) project.JournalLines[static_cast<size_t>(2 * k + i)].ReconcileState = static_cast<uint8_t>(k);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    const uint8_t expected[] = {1, 0, 0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int row = 2 * k;  // each two-line entry's header row
        ASSERT_TRUE(w->Reconcile(row)->isVisible());
        QTest::mouseClick(w->Reconcile(row), Qt::LeftButton);
        EXPECT_EQ(Line(2 * k).ReconcileState, expected[k]);
        EXPECT_EQ(Line(2 * k + 1).ReconcileState, expected[k]);
        EXPECT_EQ(w->LReC(row)->palette().color(QPalette::WindowText),
                  expected[k] == 1 ? QColor(0, 128, 0) : QColor(0, 0, 0));
    }
    QTest::mouseClick(w->Reconcile(0), Qt::LeftButton);
    EXPECT_EQ(Line(0).ReconcileState, 0);
    EXPECT_EQ(Line(1).ReconcileState, 0);
}

TEST_F(EntriesWindowTest, ClipboardWithoutAnEntryLeavesTheJournal)
{
    auto w = StartWindow();
    ASSERT_TRUE(w);
    clipboard.text = QStringLiteral("just some text");
    ClickTool(*w, 3);
    EXPECT_EQ(w->HelpWindow()->Text(), QStringLiteral("No clipboard entry..."));
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(project.NextEntryNumber, 2);
}

TEST_F(EntriesWindowTest, ExtendedNoteImageOpensBesideTheNoteBox)
{
    FillJournal(1);
    project.JournalLines[1].Notes = QStringLiteral("rent_march");
    auto w = StartWindow();
    ASSERT_TRUE(w);
    Focus(w->AccNote(1));
    EXPECT_EQ(state.ExtendedNote, QStringLiteral("march"));
    EXPECT_EQ(state.NoteRow, 1);
    EXPECT_TRUE(w->ExtraNotes(0)->isVisible());
    EXPECT_FALSE(w->CompoundEntry(2)->isVisible());
    Type(w->AccNote(1), QStringLiteral("pa_id"));
    EXPECT_EQ(Line(1).Notes, QStringLiteral("paid_march"));
    // A "_" that arrives by a paste cannot split the notes either.
    w->AccNote(1)->insert(QStringLiteral("_x"));
    QTest::keyClick(w->AccNote(1), Qt::Key_Backspace);
    EXPECT_EQ(w->AccNote(1)->text(), QStringLiteral("paid"));
    EXPECT_EQ(Line(1).Notes, QStringLiteral("paid_march"));

    // The image opens the extended-notes window modally; closing it writes the entry's notes.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<ExtraEntryNotes*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        window->ExtraNotes()->moveCursor(QTextCursor::End);
        QTest::keyClick(window->ExtraNotes(), Qt::Key_Return);
        QTest::keyClicks(window->ExtraNotes(), QStringLiteral("april"));
        window->close();
    });
    QTest::mousePress(w->ExtraNotes(0), Qt::LeftButton);
    EXPECT_EQ(Line(1).Notes, QStringLiteral("paid_march\r\napril"));
    EXPECT_EQ(state.ExtendedNote, QStringLiteral("march\r\napril"));
    Focus(w->DebitFolio(0));
    EXPECT_FALSE(w->ExtraNotes(0)->isVisible());
}

TEST_F(EntriesWindowTest, BoxFocusedAsItsWindowComesBackWritesTheLineItShows)
{
    FillJournal(3);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    Focus(w->DebitAmountText(0));
    ASSERT_EQ(project.SelectedLine, 0);

    // Another window had the focus (a dialog, another program); a click into the third entry's
    // amount box gives it the focus only as the journal window comes back.
    const auto clickWhileInactive = [&](QWidget* box) {
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        box->setFocus(Qt::MouseFocusReason);
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
    };
    clickWhileInactive(w->DebitAmountText(4));
    EXPECT_EQ(project.SelectedLine, 4);
    EXPECT_EQ(project.EntryFirstLine, 4);
    EXPECT_TRUE(w->CompoundEntry(1)->isVisible());
    QTest::keyClicks(w->DebitAmountText(4), QStringLiteral("7"));
    EXPECT_EQ(Line(4).Amount, Currency::FromWhole(127));
    EXPECT_EQ(Line(0).Amount, Currency::FromWhole(10));

    // Coming back to the row already selected changes nothing.
    w->ScrollAcc()->SetValue(0);
    Focus(w->AccNote(3));
    state.ExtendedNote = QStringLiteral("kept");
    clickWhileInactive(w->AccNote(3));
    EXPECT_EQ(state.ExtendedNote, QStringLiteral("kept"));
    EXPECT_EQ(project.EntryFirstLine, 2);
}

// A two-figure-year style shows 1925 as "25": visiting the date box of such an entry, and a new
// entry dated from the box, keep 1925 until another date is typed.
TEST_F(EntriesWindowTest, ADateBoxVisitedInATwoFigureYearStyleKeepsTheEntrysCentury)
{
    FillJournal(2);
    const DateSerial early = Day(1925, 10, 9);
    project.JournalLines[0].EntryDate = project.JournalLines[1].EntryDate = early;
    project.DateStyleIndex = 5;  // mm/dd/yy
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    Focus(w->JournalID(0));
    ASSERT_TRUE(w->Datetext()->isVisible());
    EXPECT_EQ(w->Datetext()->Text(), QStringLiteral("10/09/25"));
    Focus(w->Datetext()->DateX());
    Focus(w->DebitFolio(0));
    EXPECT_EQ(Line(0).EntryDate, early);
    EXPECT_EQ(Line(1).EntryDate, early);

    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    ASSERT_EQ(project.LastLine, 5);
    EXPECT_EQ(Line(4).EntryDate, early);

    // The text the box wrote, typed anew, still stands for 1925; another text reads in 1930..2029.
    w->ScrollAcc()->SetValue(0);
    Focus(w->JournalID(0));
    Type(w->Datetext()->DateX(), QStringLiteral("10/09/25"));
    Focus(w->DebitFolio(0));
    EXPECT_EQ(Line(0).EntryDate, early);
    Focus(w->JournalID(0));
    Type(w->Datetext()->DateX(), QStringLiteral("10/08/25"));
    Focus(w->DebitFolio(0));
    EXPECT_EQ(Line(0).EntryDate, Day(2025, 10, 8));
}

TEST_F(EntriesWindowTest, SelectAllThenTypeReplacesTheIdInBothIdBoxes)
{
    FillJournal(2);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    for (QLineEdit* box : {w->JournalID(0), w->Text1(1)}) {
        SCOPED_TRACE(box->objectName().toStdString() + (box == w->Text1(1) ? " go-to box" : " entry box"));
        Focus(box);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), box->text());
        QTest::keyClicks(box, QStringLiteral("x1"));
        EXPECT_EQ(box->text(), QStringLiteral("X1"));
        // Shift+Home selects back to the start, and the release of Shift leaves the selection.
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyRelease(box, Qt::Key_Shift);
        EXPECT_EQ(box->selectedText(), QStringLiteral("X1"));
    }
    EXPECT_EQ(Line(0).EntryId.ToQString(), QStringLiteral("X1            "));
    EXPECT_EQ(Line(1).EntryId.ToQString(), QStringLiteral("X1            "));
}

}  // namespace
