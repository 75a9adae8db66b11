#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "accounting/dialogs/AccountTypeFrame.h"
#include "accounting/dialogs/ConfigAccounts.h"
#include "accounting/dialogs/ControlHandOvers.h"
#include "controls/Printformer.h"
#include "accounting/model/AccountType.h"
#include "accounting/ui/AccountNameModel.h"
#include "platform/PrinterRecorder.h"
#include "platform/ScriptedPrompt.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "tests/support/ControlsAtMinimum.h"
#include "tests/support/HeldKey.h"
#include "tests/support/HeldOverDialog.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/ReleaseAfterMove.h"
#include "tests/support/WheelTwins.h"
#include <gtest/gtest.h>

namespace config_accounts_test {

namespace {

Currency Folio(const char* text)
{
    return *Currency::Parse(QString::fromLatin1(text));
}

std::vector<std::unique_ptr<PrinterDevice>> OnePrinter()
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Office")));
    return devices;
}

// A chart of 20 accounts numbered 1000, 1010, ... named "Account 0" ... and a journal that
// posts to 1000 and, on an excluded line, to 1010.
class ChartEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ChartOfAccounts& chart = project.Chart;
        chart.Clear(20);
        for (int k = 0; k < 20; ++k) {
            chart.SetAccountFolio(k, Currency::FromWhole(1000 + 10 * k));
            chart.SetAccountName(k, QStringLiteral("Account %1").arg(k));
            chart.SetAccountType(k, AccountTypeCode::Expense);
        }
        chart.SetAccountLast(19);
        project.JournalLines.resize(10);
        project.JournalLines[0].AccountFolio = Currency::FromWhole(1000);
        project.JournalLines[1].AccountFolio = Currency::FromWhole(1010);
        project.JournalLines[1].ReconcileState = ReconcileStates::Excluded;
        project.LastLine = 1;
        project.BusinessName = QStringLiteral("Acme Traders");
        state.DecimalSeparator = u'.';
        state.PrintScale = 1.0f;
    }

    std::unique_ptr<ConfigAccounts> Open()
    {
        return Open(prompt, [this](QWidget*) { state.PrintCopies = copiesChosen; });
    }

    // The editor asking through `shownPrompt` and setting the printer up with `printSetup`.
    std::unique_ptr<ConfigAccounts> Open(Prompt& shownPrompt, std::function<void(QWidget*)> printSetup)
    {
        ConfigAccountsServices services{project,   state,   shownPrompt, clipboard, shell, printers,
                                        std::move(printSetup), screen, dir.path()};
        auto editor = std::make_unique<ConfigAccounts>(services);
        QObject::connect(editor.get(), &ConfigAccounts::CloseStarted, [this] { ++closeStarts; });
        QObject::connect(editor.get(), &ConfigAccounts::ChartChanged, [this] {
            ++chartChanges;
            // What the journal window does: every row list shows the chart's names.
            accountNames.Fill(project.Chart);
        });
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    static void Focus(QWidget* widget)
    {
        widget->setFocus();
        QApplication::processEvents();
    }

    // Selects row `row`, replaces the number box's text by typing, and leaves the box.
    static void TypeFolio(ConfigAccounts& editor, int row, const QString& text)
    {
        Focus(editor.Folio(row));
        editor.Folio(row)->selectAll();
        QTest::keyClick(editor.Folio(row), Qt::Key_Backspace);
        QTest::keyClicks(editor.Folio(row), text);
        Focus(editor.RenameAccount(row));
    }

    QStringList MessageTexts() const { return prompt.MessageTexts(); }
    const ChartOfAccounts& Chart() const { return project.Chart; }

    QTemporaryDir dir;
    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    MemoryClipboard clipboard;
    RecordingShellOpen shell;
    Printers printers{OnePrinter()};
    ScreenMetrics screen{QSize(1024, 768), 15};
    int16_t copiesChosen = 1;
    int closeStarts = 0;
    int chartChanges = 0;
    AccountNameModel accountNames;
};

}  // namespace

TEST_F(ChartEditorTest, NewAccountNamedNumberedAndTypedReachesTheJournalListsOnClose)
{
    QComboBox journalRow;
    journalRow.setModel(&accountNames);
    auto editor = Open();

    Focus(editor->RenameAccount(2));
    QTest::mouseClick(editor->Insert_Account(), Qt::LeftButton);
    ASSERT_EQ(Chart().AccountLast(), 20);
    EXPECT_EQ(editor->SelectedAccount(), 3);
    const int row = editor->SelectedRow();
    EXPECT_EQ(editor->ScrollAcc()->Value() + row, 3);
    EXPECT_EQ(editor->RenameAccount(row)->text(), QString());
    EXPECT_EQ(Chart().AccountType(3), AccountTypeCode::Expense);  // the selected account's type
    EXPECT_EQ(Chart().AccountName(4), QStringLiteral("Account 3"));

    QTest::keyClicks(editor->RenameAccount(row), QStringLiteral("Bank charges"));
    TypeFolio(*editor, row, QStringLiteral("1025"));
    QTest::mouseClick(editor->Asset_Border(AccountTypeCode::Revenue), Qt::LeftButton);
    EXPECT_TRUE(editor->Asset_Border(AccountTypeCode::Revenue)->CaptionBold());
    EXPECT_FALSE(editor->Asset_Border(AccountTypeCode::Expense)->CaptionBold());

    // Renaming an existing account as well: the list moved down one row for the new account.
    ASSERT_EQ(editor->ScrollAcc()->Value(), 1);
    Focus(editor->RenameAccount(0));
    editor->RenameAccount(0)->selectAll();
    QTest::keyClicks(editor->RenameAccount(0), QStringLiteral("Cash at bank"));

    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(prompt.Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(closeStarts, 1);
    EXPECT_EQ(chartChanges, 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Chart().AccountName(3), QStringLiteral("Bank charges"));
    EXPECT_EQ(Chart().AccountFolio(3), Currency::FromWhole(1025));
    EXPECT_EQ(Chart().AccountType(3), AccountTypeCode::Revenue);
    EXPECT_GE(journalRow.findText(QStringLiteral("Bank charges")), 0);
    EXPECT_GE(journalRow.findText(QStringLiteral("Cash at bank")), 0);
    EXPECT_EQ(Chart().AccountName(1), QStringLiteral("Cash at bank"));
    EXPECT_LT(journalRow.findText(QStringLiteral("Account 1")), 0);
}

TEST_F(ChartEditorTest, DuplicateNumberOnCloseNamesBothAccountsAndKeepsTheWindowOpen)
{
    project.Chart.SetAccountFolio(7, Currency::FromWhole(1030));  // account 3's number
    auto editor = Open();

    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(chartChanges, 0);
    EXPECT_EQ(closeStarts, 1);
    ASSERT_EQ(prompt.Messages().size(), 1);
    const auto& shown = prompt.Messages().front();
    EXPECT_EQ(shown.text, QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\n"
                                         "Account 1030    Account 3\r\nAccount 1030    Account 7\r\n"));
    EXPECT_EQ(shown.icon, MessageIcon::Critical);
    EXPECT_EQ(shown.title, QStringLiteral("Cannot continue until fixed :"));
    EXPECT_EQ(editor->FlaggedAccount(), 7);
    EXPECT_EQ(editor->Folio(7)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(editor->Folio(3)->palette().color(QPalette::Text), QColor(Qt::black));

    // Fixed, the close goes through.
    TypeFolio(*editor, 7, QStringLiteral("1075"));
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(chartChanges, 1);
}

TEST_F(ChartEditorTest, NamedAccountWithoutNumberIsRefusedOnClose)
{
    auto editor = Open();
    TypeFolio(*editor, 4, QStringLiteral("0"));  // a lone 0 empties the box
    ASSERT_EQ(MessageTexts(), QStringList{QStringLiteral("Account number needed...")});
    EXPECT_EQ(Chart().AccountFolio(4), Currency::FromWhole(1040));
    EXPECT_EQ(editor->Folio(4)->text(), QStringLiteral("1040"));

    project.Chart.SetAccountFolio(5, Currency());
    prompt.Clear();
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("An account has no Folio number")});
    EXPECT_EQ(editor->FlaggedAccount(), 5);
}

TEST_F(ChartEditorTest, NumberHeldByAnotherAccountIsPutBack)
{
    auto editor = Open();
    TypeFolio(*editor, 6, QStringLiteral("1020"));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages().front().text, QStringLiteral("Account number 1020 is already in use..."));
    EXPECT_EQ(prompt.Messages().front().title, QStringLiteral("Cannot continue until fixed :"));
    EXPECT_EQ(Chart().AccountFolio(6), Currency::FromWhole(1060));

    // Leaving the box without a change says nothing.
    prompt.Clear();
    Focus(editor->Folio(6));
    Focus(editor->RenameAccount(6));
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(ChartEditorTest, AccountTheJournalPostsToCannotBeDeletedOrRenumbered)
{
    const QString inUse = QStringLiteral("Account 1000 is in use and cannot be deleted...");
    auto editor = Open();

    Focus(editor->RenameAccount(0));
    QTest::mouseClick(editor->Delete_Account(), Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{inUse});
    EXPECT_EQ(prompt.Messages().front().icon, MessageIcon::Critical);
    EXPECT_EQ(Chart().AccountLast(), 19);

    // An excluded line counts too.
    prompt.Clear();
    Focus(editor->RenameAccount(1));
    QTest::mouseClick(editor->Delete_Account(), Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Account 1010 is in use and cannot be deleted...")});

    // Renumbering, leaving the box or closing straight away.
    prompt.Clear();
    TypeFolio(*editor, 0, QStringLiteral("1001"));
    EXPECT_EQ(MessageTexts(), QStringList{inUse});
    EXPECT_EQ(Chart().AccountFolio(0), Currency::FromWhole(1000));
    EXPECT_EQ(editor->Folio(0)->text(), QStringLiteral("1000"));

    prompt.Clear();
    Focus(editor->Folio(0));
    QTest::keyClicks(editor->Folio(0), QStringLiteral("5"));
    EXPECT_EQ(Chart().AccountFolio(0), Currency::FromWhole(10005));
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(MessageTexts(), QStringList{inUse});
    EXPECT_EQ(Chart().AccountFolio(0), Currency::FromWhole(1000));
}

TEST_F(ChartEditorTest, AccountSharingItsNumberMayBeRenumberedAndUnusedAccountsDeleted)
{
    project.Chart.SetAccountFolio(19, Currency::FromWhole(1000));  // a second 1000
    auto editor = Open();
    TypeFolio(*editor, 0, QStringLiteral("999"));
    EXPECT_TRUE(prompt.Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(Chart().AccountFolio(0), Currency::FromWhole(999));

    Focus(editor->RenameAccount(2));
    QTest::mouseClick(editor->Delete_Account(), Qt::LeftButton);
    EXPECT_EQ(Chart().AccountLast(), 18);
    EXPECT_EQ(Chart().AccountName(2), QStringLiteral("Account 3"));
    EXPECT_EQ(editor->RenameAccount(2)->text(), QStringLiteral("Account 3"));
}

TEST_F(ChartEditorTest, DeletingBelowFourteenKeepsTheRowsAndCloseRaisesAccountLast)
{
    project.JournalLines.clear();
    project.LastLine = -1;
    auto editor = Open();
    Focus(editor->RenameAccount(0));
    for (int k = 0; k < 10; ++k)
        QTest::mouseClick(editor->Delete_Account(), Qt::LeftButton);
    EXPECT_EQ(Chart().AccountLast(), 9);
    EXPECT_EQ(Chart().ElementCount(), 14);
    EXPECT_EQ(editor->RenameAccount(9)->text(), QStringLiteral("Account 19"));
    EXPECT_EQ(editor->RenameAccount(10)->text(), QString());
    EXPECT_EQ(editor->Folio(13)->text(), QString());
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(Chart().AccountLast(), 13);
}

TEST_F(ChartEditorTest, NewAccountAfterTheLastScrollsToTheEndAndStopsAtTheLimit)
{
    auto editor = Open();
    editor->ScrollAcc()->SetValue(editor->ScrollAcc()->ValueMax());
    Focus(editor->RenameAccount(13));
    ASSERT_EQ(editor->SelectedAccount(), 19);
    QTest::keyClick(editor->RenameAccount(13), Qt::Key_Insert);
    EXPECT_EQ(Chart().AccountLast(), 20);
    EXPECT_EQ(editor->SelectedAccount(), 20);
    EXPECT_EQ(editor->ScrollAcc()->Value(), 7);
    EXPECT_EQ(editor->SelectedRow(), 13);
    EXPECT_TRUE(editor->RenameAccount(13)->hasFocus());

    project.Chart.SetAccountLast(32001);
    editor->Insert_Account_Click();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Account limit has be reached...")});
    EXPECT_EQ(Chart().AccountLast(), 32001);
}

// A letter held with Alt, or typed with AltGr (Ctrl and Alt), is entered by the box as any
// letter is, so the number box must refuse it as well: it went into the account number unheard.
TEST_F(ChartEditorTest, NumberBoxRefusesALetterHeldWithAltOrAltGr)
{
    auto editor = Open();
    Focus(editor->Folio(2));
    editor->Folio(2)->setText(QStringLiteral("1020"));
    editor->Folio(2)->end(false);
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Alt", Qt::AltModifier}, {"AltGr", Qt::ControlModifier | Qt::AltModifier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, c.modifiers, QStringLiteral("q"));
        QApplication::sendEvent(editor->Folio(2), &press);
        EXPECT_EQ(editor->Folio(2)->text(), QStringLiteral("1020"));
        EXPECT_EQ(prompt.Sounds(), 1);
    }
}

TEST_F(ChartEditorTest, NumberBoxTakesNumberKeysAndReadsDashAsTheSeparator)
{
    state.DecimalSeparator = u',';
    auto editor = Open();
    Focus(editor->Folio(2));
    editor->Folio(2)->clear();
    QTest::keyClicks(editor->Folio(2), QStringLiteral("10a2x0-1"));
    EXPECT_EQ(editor->Folio(2)->text(), QStringLiteral("1020-1"));
    EXPECT_EQ(prompt.Sounds(), 2) << "each letter left out is told";
    EXPECT_EQ(Chart().AccountFolio(2), Folio("1020.1"));
    // The system's decimal separator itself is taken as well.
    editor->Folio(2)->clear();
    QTest::keyClicks(editor->Folio(2), QStringLiteral("1020,1"));
    EXPECT_EQ(editor->Folio(2)->text(), QStringLiteral("1020,1"));
    EXPECT_EQ(Chart().AccountFolio(2), Folio("1020.1"));
    Focus(editor->RenameAccount(2));
    EXPECT_TRUE(prompt.Messages().isEmpty());

    // Shown as a sub-account: drawn indented, the chart's name as it was.
    editor->DrawRows();
    EXPECT_EQ(Chart().AccountName(2), QStringLiteral("Account 2"));
    EXPECT_GT(editor->RenameAccount(2)->textMargins().left(), 0);
    EXPECT_TRUE(editor->RenameAccount(2)->font().italic());
    EXPECT_EQ(editor->Folio(2)->text(), QStringLiteral("1020,1"));
    QTest::mouseClick(editor->Dsh(), Qt::LeftButton);
    EXPECT_EQ(project.DashFolios, -1);
    EXPECT_EQ(editor->Folio(2)->text(), QStringLiteral("1020-1"));
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(Chart().AccountName(2), QStringLiteral("Account 2"));
}

// Sub-accounts are drawn indented by the editor, not in the chart: opening, scrolling over
// them and closing leave the chart and its count of changes as they were, a name's stray
// blank included, and a name typed into a sub-account's box is stored as typed, the indent no
// part of it. Once the chart is edited, closing tidies every name of its blanks.
TEST_F(ChartEditorTest, SubAccountsAreDrawnIndentedWithoutTouchingTheChart)
{
    const std::pair<int, const char*> subAccounts[] = {{1, "1000.1"}, {2, "1000.2"}, {15, "1140.1"}, {16, "1140.2"}};
    for (const auto& [k, folio] : subAccounts)
        project.Chart.SetAccountFolio(k, Folio(folio));
    // As the start-up leaves it: a button would name the font a project without one uses.
    project.UserFontName = QStringLiteral("Arial");
    project.Chart.SetAccountName(3, QStringLiteral("Account 3 "));
    const std::vector<QString> names = Chart().AccountNames();
    const uint64_t before = project.Revision();

    auto editor = Open();
    EXPECT_EQ(editor->RenameAccount(1)->text(), QStringLiteral("Account 1"));
    EXPECT_GT(editor->RenameAccount(1)->textMargins().left(), 0);
    EXPECT_EQ(editor->RenameAccount(0)->textMargins().left(), 0);
    editor->ScrollAcc()->SetValue(editor->ScrollAcc()->ValueMax());
    EXPECT_EQ(editor->RenameAccount(16 - editor->ScrollAcc()->Value())->text(), QStringLiteral("Account 16"));
    editor->ScrollAcc()->SetValue(0);
    EXPECT_EQ(Chart().AccountNames(), names);
    EXPECT_EQ(project.Revision(), before);
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(Chart().AccountNames(), names);
    EXPECT_EQ(project.Revision(), before) << "an unedited chart reads as unchanged";

    // Typed at either end of a sub-account's name, the text goes into the name itself.
    editor = Open();
    Focus(editor->RenameAccount(2));
    QTest::keyClick(editor->RenameAccount(2), Qt::Key_End);
    QTest::keyClicks(editor->RenameAccount(2), QStringLiteral(" Cash"));
    QTest::keyClick(editor->RenameAccount(2), Qt::Key_Home);
    QTest::keyClicks(editor->RenameAccount(2), QStringLiteral("Petty "));
    EXPECT_EQ(Chart().AccountName(2), QStringLiteral("Petty Account 2 Cash"));
    EXPECT_NE(project.Revision(), before);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(Chart().AccountName(2), QStringLiteral("Petty Account 2 Cash"));
    EXPECT_EQ(Chart().AccountName(3), QStringLiteral("Account 3"));
}

TEST_F(ChartEditorTest, ArrowKeysMoveBetweenRowsAndScrollAtTheEdge)
{
    auto editor = Open();
    Focus(editor->RenameAccount(12));
    QTest::keyClick(editor->RenameAccount(12), Qt::Key_Down);
    EXPECT_TRUE(editor->RenameAccount(13)->hasFocus());
    QTest::keyClick(editor->RenameAccount(13), Qt::Key_Down);
    EXPECT_EQ(editor->ScrollAcc()->Value(), 1);
    EXPECT_EQ(editor->SelectedAccount(), 14);
    QTest::keyClick(editor->RenameAccount(13), Qt::Key_Return);  // the last row keeps the focus
    EXPECT_TRUE(editor->RenameAccount(13)->hasFocus());
    Focus(editor->Folio(0));
    QTest::keyClick(editor->Folio(0), Qt::Key_Up);
    EXPECT_EQ(editor->ScrollAcc()->Value(), 0);
    EXPECT_EQ(editor->SelectedAccount(), 0);
    EXPECT_EQ(editor->FolioBeforeEdit(), Currency::FromWhole(1000));
    QTest::keyClick(editor->Folio(0), Qt::Key_Return);
    EXPECT_TRUE(editor->Folio(1)->hasFocus());

    // Scrolling away under a number box checks the number it leaves.
    Focus(editor->Folio(13));
    editor->Folio(13)->selectAll();
    QTest::keyClicks(editor->Folio(13), QStringLiteral("1020"));
    QTest::keyClick(editor->Folio(13), Qt::Key_Down);
    EXPECT_EQ(editor->ScrollAcc()->Value(), 1);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Account number 1020 is already in use...")});
    EXPECT_EQ(Chart().AccountFolio(13), Currency::FromWhole(1130));
    EXPECT_EQ(editor->FolioBeforeEdit(), Currency::FromWhole(1140));
}

// A number box's messages name the number as typed. A sub-account takes the separator the box
// shows (or "-"); any other text is no account number, never the figures before the separator.
TEST_F(ChartEditorTest, ANumberIsNamedAsTypedAndATextThatIsNoNumberIsPutBack)
{
    const struct {
        QChar separator;
        int row;
        const char* typed;
        const char* said;  // nullptr: taken
        const char* held;
    } cases[] = {
        {u',', 6, "1100.2", "1100.2 is not an account number...", "1060"},
        {u'.', 6, "1100,2", "1100,2 is not an account number...", "1060"},
        {u'.', 6, "11/2", "11/2 is not an account number...", "1060"},
        {u',', 6, "1020,0", "Account number 1020,0 is already in use...", "1060"},
        {u'.', 6, "1020-0", "Account number 1020-0 is already in use...", "1060"},
        {u'.', 6, "1100.2", nullptr, "1100.2"},
        {u',', 6, "1100,2", nullptr, "1100.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        state.DecimalSeparator = c.separator;
        auto editor = Open();
        prompt.Clear();
        TypeFolio(*editor, c.row, QString::fromLatin1(c.typed));
        EXPECT_EQ(MessageTexts(), c.said ? QStringList{QString::fromLatin1(c.said)} : QStringList());
        EXPECT_EQ(Chart().AccountFolio(c.row), Folio(c.held));
        if (c.said) {
            EXPECT_EQ(editor->Folio(c.row)->text(), QString::fromLatin1(c.held));
        }
    }
    // An account without a number keeps none, and no text over it.
    state.DecimalSeparator = u'.';
    project.Chart.SetAccountFolio(7, Currency());
    auto editor = Open();
    prompt.Clear();
    TypeFolio(*editor, 7, QStringLiteral("1.2.3"));
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("1.2.3 is not an account number...")});
    EXPECT_EQ(Chart().AccountFolio(7), Currency());
    EXPECT_EQ(editor->Folio(7)->text(), QString());
}

// The wheel over the rows moves them as the arrows of the bar do, over any row, its boxes
// without the focus included.
TEST_F(ChartEditorTest, ANotchOverTheRowsMovesThemAsArrowClicksOnTheBar)
{
    const struct {
        const char* what;
        std::function<QWidget*(ConfigAccounts&)> over;
    } cases[] = {
        {"over a name box", [](ConfigAccounts& e) { return static_cast<QWidget*>(e.RenameAccount(5)); }},
        {"over a number box", [](ConfigAccounts& e) { return static_cast<QWidget*>(e.Folio(9)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto clicked = Open();
        auto turned = Open();
        Focus(turned->Dsh());
        const auto shows = [](ConfigAccounts& e) {
            return [&e] { return e.Folio(0)->text() + u' ' + e.RenameAccount(0)->text() + u' ' + e.RenameAccount(13)->text(); };
        };
        ExpectNotchesAsArrowClicks({c.over(*turned), turned->ScrollAcc(), shows(*turned)},
                                   {nullptr, clicked->ScrollAcc(), shows(*clicked)});
        EXPECT_TRUE(turned->Dsh()->hasFocus());
    }
    EXPECT_TRUE(MessageTexts().isEmpty());
}

// A box that keeps the focus while the wheel moves the rows under it is under the rules of the
// keys that move them at the first and last row: the account it leaves has its checks, and the
// box then holds, selected, the account of its row.
TEST_F(ChartEditorTest, ANotchUnderAFocusedNumberBoxChecksTheNumberItLeavesAsTheKeysDo)
{
    auto editor = Open();
    Focus(editor->Folio(13));
    editor->Folio(13)->selectAll();
    QTest::keyClicks(editor->Folio(13), QStringLiteral("1020"));
    WindowSystemInput::QueueWheel(editor->Folio(13), -120);
    WindowSystemInput::Deliver();
    const int moved = QApplication::wheelScrollLines();
    EXPECT_EQ(editor->ScrollAcc()->Value(), moved);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Account number 1020 is already in use...")});
    EXPECT_EQ(Chart().AccountFolio(13), Currency::FromWhole(1130));
    EXPECT_TRUE(editor->Folio(13)->hasFocus());
    EXPECT_EQ(editor->SelectedRow(), 13);
    EXPECT_EQ(editor->SelectedAccount(), 13 + moved);
    EXPECT_EQ(editor->Folio(13)->text(), QStringLiteral("%1").arg(1130 + 10 * moved));
    EXPECT_EQ(editor->FolioBeforeEdit(), Currency::FromWhole(1130 + 10 * moved));
}

TEST_F(ChartEditorTest, NotesAndHolderDetailsFollowTheSelectedAccount)
{
    project.Chart.SetAccountDetail(4, QStringLiteral("J. Smith\r\n1 High Street"));
    auto editor = Open();
    Focus(editor->RenameAccount(4));
    EXPECT_EQ(editor->ANote2()->toPlainText(), QStringLiteral("J. Smith\n1 High Street"));
    EXPECT_EQ(Chart().AccountDetail(4), QStringLiteral("J. Smith\r\n1 High Street"));  // selecting changes nothing
    editor->ANote2()->setPlainText(QStringLiteral("J. Smith\n2 Low Road"));
    editor->ANote()->setPlainText(QStringLiteral("Closed in May"));
    EXPECT_EQ(Chart().AccountDetail(4), QStringLiteral("J. Smith\r\n2 Low Road"));
    EXPECT_EQ(Chart().AccountNote(4), QStringLiteral("Closed in May"));
    EXPECT_EQ(Chart().AccountNote(3), QString());
}

TEST_F(ChartEditorTest, CopyPutsThePlainTextChartOnTheClipboardOnly)
{
    project.DashFolios = -1;
    project.Chart.SetAccountFolio(1, Folio("1000.5"));
    auto editor = Open();
    clipboard.rtf = "{\\rtf1 stale}";
    QTest::mouseClick(editor->Copy_All(), Qt::LeftButton);
    EXPECT_TRUE(clipboard.rtf.isEmpty());
    const QStringList lines = clipboard.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2 + 20 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Folio\tAccount Name\tAccount Type"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("1000\tAccount 0\tExpense"));
    EXPECT_EQ(lines[3], QStringLiteral("1000.5\t        Account 1\tExpense"));  // drawn rows are indented
    EXPECT_EQ(lines.back(), QString());
}

TEST_F(ChartEditorTest, PrintSendsTheChartToThePrinterUnlessCancelled)
{
    auto& printer = static_cast<PrinterRecorder&>(printers.At(0));
    auto editor = Open();
    copiesChosen = 0;
    QTest::mouseClick(editor->PrintAccounts(), Qt::LeftButton);
    EXPECT_TRUE(printer.Documents().empty());

    copiesChosen = 1;
    QTest::mouseClick(editor->PrintAccounts(), Qt::LeftButton);
    ASSERT_EQ(printer.EndedDocuments(), 1);
    const RecordedPage& page = printer.Documents().front().pages.front();
    ASSERT_NE(page.Find(QStringLiteral("Acme Traders")), nullptr);
    EXPECT_TRUE(page.Find(QStringLiteral("Acme Traders"))->bold);
    const RecordedText* heading = page.Find(QStringLiteral("Account Name"));
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->topLeft.x(), 1100);
    const RecordedText* number = page.Find(QStringLiteral("           1190 "));
    ASSERT_NE(number, nullptr);
    EXPECT_FALSE(number->bold);
    const RecordedText* name = page.Find(QStringLiteral("Account 19"));
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->topLeft.y(), number->topLeft.y());
    EXPECT_TRUE(prompt.Messages().isEmpty());

    printer.SetFailAtText(3);
    QTest::mouseClick(editor->PrintAccounts(), Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Printer Error, Please Check the Printer...")});
    EXPECT_EQ(printer.EndedDocuments(), 1);
}

TEST_F(ChartEditorTest, HelpOpensThePageWrittenBesideTheProgram)
{
    auto editor = Open();
    QTest::mouseClick(editor->HelpOnline(), Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 1);
    QFile page(shell.opened.front());
    EXPECT_TRUE(shell.opened.front().startsWith(dir.path()));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<title>Chart of Accounts</title>"));
}

// Escape closes the editor as the close box does, through its checks, whatever has the focus.
TEST_F(ChartEditorTest, EscapeClosesTheEditorThroughTheCloseChecks)
{
    const std::function<QWidget*(ConfigAccounts&)> focused[] = {
        [](ConfigAccounts& e) { return static_cast<QWidget*>(&e); },
        [](ConfigAccounts& e) { return static_cast<QWidget*>(e.Delete_Account()); },
        [](ConfigAccounts& e) { return static_cast<QWidget*>(e.RenameAccount(2)); },
    };
    for (const auto& box : focused) {
        closeStarts = 0;
        auto editor = Open();
        QTest::keyClick(box(*editor), Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(closeStarts, 1);
    }
}

// Enter in the last row goes nowhere: no button of the window may take it as its default.
TEST_F(ChartEditorTest, EnterInTheLastRowChangesNothing)
{
    for (const int16_t dash : {int16_t{0}, int16_t{-1}}) {
        project.DashFolios = dash;
        auto editor = Open();
        for (QLineEdit* box : {editor->RenameAccount(13), editor->Folio(13)}) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                Focus(box);
                const QString folioShown = editor->Folio(2)->text();
                QTest::keyClick(box, key);
                EXPECT_EQ(project.DashFolios, dash);
                EXPECT_EQ(editor->Dsh()->isChecked(), dash != 0);
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(editor->Folio(2)->text(), folioShown);
            }
        }
        EXPECT_FALSE(editor->Dsh()->isDefault());
    }
}

TEST_F(ChartEditorTest, NameAndNumberKeepWhatTheBoxShowsWhenTheLastKeyComesUpAfterTheMove)
{
    for (const Qt::Key move : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down}) {
        SCOPED_TRACE(KeyName(move));
        auto editor = Open();
        const std::pair<QLineEdit*, QLineEdit*> boxes[] = {{editor->RenameAccount(5), editor->RenameAccount(6)},
                                                          {editor->Folio(5), editor->Folio(6)}};
        for (const auto& [box, below] : boxes) {
            Focus(box);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            TypeThenMoveBeforeLettingGo(QStringLiteral("123"), move);
            // Enter and Down go one row down, however late the typed key comes up.
            if (move != Qt::Key_Tab) {
                EXPECT_TRUE(below->hasFocus());
            }
            EXPECT_EQ(box->text(), QStringLiteral("123"));
        }
        EXPECT_EQ(Chart().AccountName(5), QStringLiteral("123"));
        EXPECT_EQ(Chart().AccountFolio(5), Currency::FromWhole(123));
        EXPECT_TRUE(MessageTexts().isEmpty());
        project.Chart.SetAccountName(5, QStringLiteral("Account 5"));
        project.Chart.SetAccountFolio(5, Currency::FromWhole(1050));
    }
}

// Typing at speed: each key acts as it goes down, in the box that has the focus then, and the
// next key, pressed before the last comes up, goes where the first one sent the focus.
TEST_F(ChartEditorTest, KeysActWhenTheyGoDownWhateverComesUpLater)
{
    enum class Kind { Name, Number };
    const struct {
        const char* how;
        Kind kind;
        Qt::Key key;
        int focusRow;      // the row whose box of the same kind has the focus afterwards
        int typedInto;     // the account the rolled key and the rest of the typing reach
        QString typedOver; // what that account held before the typing
        int accountLast;
    } cases[] = {
        {"Down in a name", Kind::Name, Qt::Key_Down, 6, 6, QStringLiteral("Account 6"), 19},
        {"Up in a name", Kind::Name, Qt::Key_Up, 4, 4, QStringLiteral("Account 4"), 19},
        {"Enter in a name", Kind::Name, Qt::Key_Return, 6, 6, QStringLiteral("Account 6"), 19},
        // The new account comes after the selected one and is shown in the highlighted row.
        {"Insert in a name", Kind::Name, Qt::Key_Insert, 5, 6, QString(), 20},
        {"Down in a number", Kind::Number, Qt::Key_Down, 6, 6, QStringLiteral("1060"), 19},
        {"Up in a number", Kind::Number, Qt::Key_Up, 4, 4, QStringLiteral("1040"), 19},
        {"Enter in a number", Kind::Number, Qt::Key_Return, 6, 6, QStringLiteral("1060"), 19},
        // Insert adds accounts from a name box only.
        {"Insert in a number", Kind::Number, Qt::Key_Insert, 5, 5, QStringLiteral("1155"), 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        auto editor = Open();
        const auto box = [&](int row) { return c.kind == Kind::Name ? editor->RenameAccount(row) : editor->Folio(row); };
        Focus(box(5));
        box(5)->selectAll();
        const QString typed = c.kind == Kind::Name ? QStringLiteral("Bills Due") : QStringLiteral("1155");
        KeyRollover::Type(typed);
        KeyRollover::Rolled(c.key, Qt::NoModifier, c.kind == Kind::Name ? Qt::Key_O : Qt::Key_1);
        KeyRollover::Type(c.kind == Kind::Name ? QStringLiteral("ther Due") : QStringLiteral("205"));

        EXPECT_TRUE(box(c.focusRow)->hasFocus());
        EXPECT_EQ(Chart().AccountLast(), c.accountLast);
        const QString rest = c.kind == Kind::Name ? QStringLiteral("other Due") : QStringLiteral("1205");
        if (c.kind == Kind::Name) {
            EXPECT_EQ(Chart().AccountName(c.typedInto), c.typedOver + rest);
            if (c.typedInto != 5) {
                EXPECT_EQ(Chart().AccountName(5), typed);
            }
        } else {
            EXPECT_EQ(Chart().AccountFolio(c.typedInto), *Currency::Parse(c.typedOver + rest));
            if (c.typedInto != 5) {
                EXPECT_EQ(Chart().AccountFolio(5), Currency::FromWhole(1155));
            }
        }
        EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join(u'|').toStdString();
    }
}

// A click between a key's press and its release leaves the focus where the click put it: the
// key acted on the row it went down in, and its release does nothing.
TEST_F(ChartEditorTest, AClickWhileAKeyIsDownLeavesTheFocusOnTheClickedRow)
{
    int round = 0;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Insert}) {
        SCOPED_TRACE(KeyName(key));
        SetUp();
        auto editor = Open();
        Focus(editor->RenameAccount(2));
        KeyRollover::Down(key);
        // Each round clicks elsewhere in the box, or the click would make a double click.
        QLineEdit* target = editor->RenameAccount(8);
        WindowSystemInput::QueueClick(target, QPoint(target->width() / 2 + 60 * round++, target->height() / 2));
        QApplication::processEvents();
        KeyRollover::Up(key);
        KeyRollover::Type(QStringLiteral("z"));
        EXPECT_TRUE(editor->RenameAccount(8)->hasFocus());
        const int clicked = editor->ScrollAcc()->Value() + 8;
        EXPECT_EQ(editor->SelectedAccount(), clicked);
        EXPECT_EQ(Chart().AccountName(clicked), QStringLiteral("Account 8z"));
        // Insert put the new account after the one whose row it went down in; Down only moved.
        EXPECT_EQ(Chart().AccountLast(), key == Qt::Key_Insert ? 20 : 19);
        EXPECT_EQ(Chart().AccountName(3), key == Qt::Key_Insert ? QString() : QStringLiteral("Account 3"));
    }
}

// A held Return on the focused Print or Delete button: the print set-up it brings up, and the
// notice that the account is in use, stay up through twenty repeats and the key's release, and
// the next Return answers them: the chart is printed once, and kept.
TEST_F(ChartEditorTest, ADialogAHeldReturnBringsUpWaitsForAFreshPress)
{
    auto& printer = static_cast<PrinterRecorder&>(printers.At(0));
    QtPrompt shownPrompt;
    Printformer printSetup(printers, PrintSetupHandOverOf(state), shownPrompt, ScreenMetrics(QSize(1024, 768), 15));
    auto editor = Open(shownPrompt, [&](QWidget* owner) { printSetup.ShowModal(owner); });

    Focus(editor->PrintAccounts());
    const HeldOverDialog printing = HoldOverDialog(Qt::Key_Return, [&] { return &printSetup; });
    EXPECT_TRUE(printing.shown);
    EXPECT_TRUE(printing.upAfterRelease);
    EXPECT_FALSE(printing.upAfterFreshPress);
    EXPECT_EQ(printer.EndedDocuments(), 1);

    // The window system gives the editor back its activation once the print set-up has gone.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    Focus(editor->RenameAccount(0));
    Focus(editor->Delete_Account());
    QString noticeText;
    const HeldOverDialog notice = HoldOverDialog(Qt::Key_Return, [&] { return MessageBoxShown(noticeText); });
    EXPECT_EQ(noticeText, QStringLiteral("Account 1000 is in use and cannot be deleted..."));
    EXPECT_TRUE(notice.upAfterRelease);
    EXPECT_FALSE(notice.upAfterFreshPress);
    EXPECT_EQ(Chart().AccountLast(), 19);
    EXPECT_EQ(Chart().AccountName(0), QStringLiteral("Account 0"));
    EXPECT_EQ(printer.EndedDocuments(), 1);
}

// A held arrow moves one row for each repeat the keyboard sends, marked as a repeat or not,
// and once more for nothing when it comes up.
TEST_F(ChartEditorTest, AHeldArrowMovesARowPerRepeat)
{
    auto editor = Open();
    Focus(editor->Folio(1));
    HeldKey::Hold(Qt::Key_Down, Qt::NoModifier, 2);
    EXPECT_TRUE(editor->Folio(4)->hasFocus());
    EXPECT_EQ(editor->SelectedAccount(), 4);
}

// A held Insert adds one account: the presses the keyboard repeats, mostly unmarked, add none,
// also after a click has put the focus in another row.
TEST_F(ChartEditorTest, AHeldInsertAddsOneAccount)
{
    auto editor = Open();
    Focus(editor->RenameAccount(2));
    {
        HeldKey held(Qt::Key_Insert);
        held.Repeat(3);
        WindowSystemInput::QueueClick(editor->RenameAccount(8));
        QApplication::processEvents();
        ASSERT_TRUE(editor->RenameAccount(8)->hasFocus());
        held.Repeat(3);
    }
    EXPECT_EQ(Chart().AccountLast(), 20);
    EXPECT_EQ(Chart().AccountName(3), QString());
    for (int k = 3; k < 20; ++k)
        EXPECT_EQ(Chart().AccountName(k + 1), QStringLiteral("Account %1").arg(k));
}

// A focused button of the editor is pressed by Space, Return and Enter only. Escape, or a
// letter or figure typed after a Tab too many, deleted the selected account.
TEST_F(ChartEditorTest, FocusedButtonsArePressedBySpaceReturnAndEnterOnly)
{
    auto editor = Open();
    const std::function<QWidget*()> deleteButton = [&editor] { return editor->Delete_Account(); };
    const std::function<QWidget*()> insertButton = [&editor] { return editor->Insert_Account(); };
    const std::function<QWidget*()> dashButton = [&editor] { return editor->Dsh(); };
    const struct {
        const char* name;
        const std::function<QWidget*()>& button;
        Qt::Key key;
        int accountsAdded;
        bool dashChanges;
        int sounds;
    } cases[] = {
        {"Space on Delete", deleteButton, Qt::Key_Space, -1, false, 0},
        {"Return on Delete", deleteButton, Qt::Key_Return, -1, false, 0},
        {"Enter on Delete", deleteButton, Qt::Key_Enter, -1, false, 0},
        {"a letter on Delete", deleteButton, Qt::Key_A, 0, false, 1},
        {"a figure on Delete", deleteButton, Qt::Key_5, 0, false, 1},
        {"Space on New", insertButton, Qt::Key_Space, 1, false, 0},
        {"a letter on New", insertButton, Qt::Key_A, 0, false, 1},
        {"Return on the dash button", dashButton, Qt::Key_Return, 0, true, 0},
        {"a letter on the dash button", dashButton, Qt::Key_A, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        Focus(editor->RenameAccount(2));
        const int accountLast = Chart().AccountLast();
        const int16_t dash = project.DashFolios;
        Focus(c.button());
        QTest::keyClick(c.button(), c.key);
        QApplication::processEvents();
        EXPECT_EQ(Chart().AccountLast(), accountLast + c.accountsAdded);
        EXPECT_EQ(project.DashFolios != dash, c.dashChanges);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_TRUE(editor->isVisible());
    }
    EXPECT_TRUE(prompt.Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
}

// The window system repeats a held Space as a release and a press, mostly unmarked; the dash
// button changed on each, and the close stored wherever the repeats left it.
TEST_F(ChartEditorTest, AHeldSpaceChangesTheDashSettingOnce)
{
    for (const int repeats : {4, 5}) {
        SCOPED_TRACE(repeats);
        project.DashFolios = 0;
        auto editor = Open();
        Focus(editor->Dsh());
        HeldKey::Hold(Qt::Key_Space, Qt::NoModifier, repeats);
        EXPECT_TRUE(editor->Dsh()->isChecked());
        EXPECT_TRUE(editor->close());
        EXPECT_EQ(project.DashFolios, -1);
    }
}

// The chart editor keeps one size; at it every control shows whole, whatever the fonts and the
// screen's dots per inch.
TEST_F(ChartEditorTest, EveryControlShownLiesInsideTheEditorAtItsSize)
{
    OnScreensOf96And144Dpi(QSize(1024, 768), [this](ScreenMetrics shown) {
        screen = shown;
        auto editor = Open();
        EXPECT_EQ(ControlsCutAtMinimum(*editor), std::vector<std::string>{});
        editor->close();
    });
}

}  // namespace config_accounts_test
