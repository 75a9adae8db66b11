// The journal window's tool images, project panel and window buttons reaching the project
// commands, the invoice print, the chart-of-accounts editor and the settings window, driven as
// a user drives them, with the modal dialogs answered by script.
#include "controls/LoadSave.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "accounting/dialogs/ConfigAccounts.h"
#include "accounting/dialogs/Passit.h"
#include "accounting/dialogs/QXMainsettings.h"
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/JournalListingOpeners.h"
#include "accounting/ui/LedgerOpeners.h"
#include "accounting/ui/ProjectCommands.h"
#include "accounting/ui/RunningOpeners.h"
#include "accounting/ui/StatementOpeners.h"
#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "platform/PrinterRecorder.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/support/FileBytes.h"
#include "tests/accounting/ui/JournalWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <QtTest/QTest>

namespace {

std::vector<std::unique_ptr<PrinterDevice>> OneRecorder()
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
    return devices;
}

class JournalWiringTest : public JournalWindowTest {
protected:
    void SetUp() override
    {
        JournalWindowTest::SetUp();
        // The open/save dialog names files relative to the current folder.
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder_);
        JournalWindowTest::TearDown();
    }

    std::unique_ptr<TAcount> StartWired(const QString& commandLine = {})
    {
        JournalServices s = Services({1024, 768}, commandLine);
        s.clipboard = &clipboard;
        s.printers = &printers;
        s.shell = &shell;
        s.showPrintSetup = [this](QWidget* owner) {
            setupOwners.push_back(owner);
            state.PrintCopies = copies;
            state.PrintScale = 1.0f;
        };
        auto window = std::make_unique<TAcount>(std::move(s));
        if (!window->Load()) return nullptr;
        window->CompleteStartup();
        window->show();
        return window;
    }

    // A press on a tool image and its release, in pixels from the image's corner (a pixel is
    // 15 twips here).
    static void ToolClick(TAcount& w, int i, QPoint press = {5, 5}, std::optional<QPoint> release = std::nullopt)
    {
        QTest::mousePress(w.CalcButton(i), Qt::LeftButton, {}, press);
        QTest::mouseRelease(w.CalcButton(i), Qt::LeftButton, {}, release.value_or(press));
    }

    // The open/save dialog answered with a name and the type at `item`; a save the user would
    // not let replace a file leaves the dialog open, and the user then cancels.
    // `look` sees the dialog as it came up.
    static std::unique_ptr<ModalDriver<LoadSave>> AnswerFileDialog(const QString& name, int item = 0,
                                                                   std::function<void(LoadSave&)> look = {})
    {
        return WhenModal<LoadSave>([name, item, look](LoadSave& d) {
            if (look)
                look(d);
            d.Combo1()->setCurrentIndex(item);
            d.Combo1_Click();
            d.txtSearchSpec()->setText(name);
            d.Command1_Click(1);
            if (d.isVisible())
                d.Command1_Click(2);
        });
    }

    PrinterRecorder& Recorder() { return static_cast<PrinterRecorder&>(printers.Current()); }
    QString InFolder(const QString& name) const { return QDir::toNativeSeparators(dir.filePath(name)); }

    MemoryClipboard clipboard;
    RecordingShellOpen shell;
    Printers printers{OneRecorder()};
    int16_t copies = 1;
    std::vector<QWidget*> setupOwners;

private:
    QString previousFolder_;
};

TEST_F(JournalWiringTest, ToolImagesAndProjectPanelSaveStartAfreshAndOpenTheProject)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    const QString caption = w->windowTitle();

    // A new project has no file: Save asks for a name.
    {
        auto answer = AnswerFileDialog(QStringLiteral("books"));
        ToolClick(*w, 6);
        EXPECT_EQ(answer->Runs(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("books.cvn")));
    EXPECT_EQ(project.ProjectPath, InFolder("books.cvn"));
    EXPECT_NE(w->windowTitle(), caption);
    EXPECT_EQ(w->windowTitle(), ProjectCommands::CaptionFor(InFolder("books.cvn")));  // the file Save writes next

    // Now it has one: Save writes there without asking.
    project.JournalLines[1].Notes = QStringLiteral("changed note_");
    {
        auto answer = AnswerFileDialog(QStringLiteral("elsewhere"));
        ToolClick(*w, 6);
        EXPECT_EQ(answer->Runs(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere.cvn")));

    // Image 7 shows the panel and hides it again; New Project empties the journal.
    ToolClick(*w, 7);
    EXPECT_TRUE(w->NewEMain()->isVisible());
    ToolClick(*w, 7);
    EXPECT_FALSE(w->NewEMain()->isVisible());
    // The panel also goes when something outside it takes the focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ToolClick(*w, 7);
    w->JournalID(0)->setFocus();
    EXPECT_FALSE(w->NewEMain()->isVisible());
    ToolClick(*w, 7);
    QTest::mouseClick(w->ProjectPanelButton(TAcount::ProjectButton::NewJEntries), Qt::LeftButton);
    EXPECT_FALSE(w->NewEMain()->isVisible());
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(project.ProjectPath, QString());

    // Image 5 opens it back, with the change that Save wrote.
    {
        auto answer = AnswerFileDialog(QStringLiteral("books"));
        ToolClick(*w, 5);
        EXPECT_EQ(answer->Runs(), 1);
    }
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(project.LastLine, 5);
    EXPECT_EQ(project.JournalLines[1].Notes, QStringLiteral("changed note_"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Calvorn V9.41 : ") + InFolder("books.cvn") + QString(10, u' '));
    EXPECT_EQ(w->AccountNames().rowCount(), 154);
    EXPECT_EQ(w->JournalID(0)->text(), QStringLiteral("E0"));

    // Save As from the panel asks even though the project has a file.
    ToolClick(*w, 7);
    {
        auto answer = AnswerFileDialog(QStringLiteral("copy"));
        QTest::mouseClick(w->ProjectPanelButton(TAcount::ProjectButton::SaAsAccount), Qt::LeftButton);
        EXPECT_EQ(answer->Runs(), 1);
    }
    EXPECT_FALSE(w->NewEMain()->isVisible());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("copy.cvn")));
    EXPECT_EQ(project.ProjectPath, InFolder("copy.cvn"));

    // Ctrl+S in a row box saves to the project's file; Ctrl+O asks for a file to open.
    project.JournalLines[1].Notes = QStringLiteral("typed later_");
    QTest::keyClick(w->JournalID(0), Qt::Key_S, Qt::ControlModifier);
    {
        auto answer = AnswerFileDialog(QStringLiteral("copy"));
        QTest::keyClick(w->JournalID(0), Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(answer->Runs(), 1);
    }
    EXPECT_EQ(project.JournalLines[1].Notes, QStringLiteral("typed later_"));
}

// An export replaces no file without a word either: "journal.xls" as a CSV names journal.csv.
TEST_F(JournalWiringTest, AnExportAsksBeforeReplacingAFileAndNoKeepsIt)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    GeneralJournal* listing = w->Ledgers().Listings().JESelection_Click();
    ASSERT_NE(listing, nullptr);
    QFile other(dir.filePath("journal.csv"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("other figures");
    other.close();
    {
        auto answer = AnswerFileDialog(QStringLiteral("journal.xls"), 1);  // "*.csv"
        listing->SaveJournal();
        EXPECT_EQ(answer->Runs(), 1);
    }
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(prompt.Messages()[0].text.startsWith(QDir::current().absoluteFilePath(QStringLiteral("journal.csv"))));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("other figures"));
}

TEST_F(JournalWiringTest, ProjectPanelGoingAwayLeavesTheSelectedEntrySelected)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->ScrollAcc()->SetValue(0);
    w->DebitAmountText(2)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(project.EntryFirstLine, 2);

    // Each panel button hides the panel before it acts; the focus it held must not wander
    // into a row box of another entry and select that entry instead.
    ToolClick(*w, 7);
    ASSERT_TRUE(w->NewEMain()->isVisible());
    {
        auto answer = AnswerFileDialog(QStringLiteral("kept"));
        QTest::mouseClick(w->ProjectPanelButton(TAcount::ProjectButton::Saveit), Qt::LeftButton);
        EXPECT_EQ(answer->Runs(), 1);
    }
    EXPECT_FALSE(w->NewEMain()->isVisible());
    EXPECT_EQ(project.EntryFirstLine, 2);
    EXPECT_EQ(project.EntryLastLine, 3);
    ToolClick(*w, 4);
    EXPECT_EQ(project.LastLine, 3);
    EXPECT_EQ(project.JournalLines[2].EntryId.TrimmedText(), QStringLiteral("E2"));
    EXPECT_EQ(project.JournalLines[0].EntryId.TrimmedText(), QStringLiteral("E0"));
}

TEST_F(JournalWiringTest, CommandLineProjectWithPasswordAsksForItAndARefusalKeepsTheEmptyJournal)
{
    FillJournal(3);
    project.UserPassword = QStringLiteral("secret");
    const QString path = SaveAndStartAfresh("locked.cvn");
    struct Case {
        const char* typed;
        bool exits;  // Exit pressed after typing
        int lastLine;
        QString projectPath;
    };
    const Case cases[] = {
        {"guess", true, 1, QString()},
        {"secret", false, 5, path},
    };
    for (const Case& c : cases) {
        auto answer = WhenModal<Passit>([&c](Passit& p) {
            QTest::keyClicks(p.Upass(), QString::fromLatin1(c.typed));
            if (c.exits) p.Command1_Click();
        });
        const int exitsBefore = exit.requests;
        auto w = StartWired("\"" + path + "\"");
        ASSERT_TRUE(w);
        EXPECT_EQ(answer->Runs(), 1) << c.typed;
        EXPECT_EQ(exit.requests - exitsBefore, c.exits ? 1 : 0) << c.typed;
        EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
        EXPECT_EQ(project.LastLine, c.lastLine) << c.typed;
        // Without a path a later Save asks for a name instead of writing the empty journal
        // over the refused file.
        EXPECT_EQ(project.ProjectPath, c.projectPath) << c.typed;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Calvorn V9.41 : ") + c.projectPath + QStringLiteral("    "));
        EXPECT_EQ(w->AccountNames().rowCount(), 154);
        EXPECT_TRUE(w->isEnabled());
    }
}

TEST_F(JournalWiringTest, PrintImagePrintsTheSelectedEntryOnlyForAReleaseOnTheImage)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    const QImage resting = static_cast<QLabel*>(w->CalcButton(1))->pixmap().toImage();

    // Pressed, the image shows its grey look; slid to the edge it shows itself again, and a
    // release there prints nothing.
    QTest::mousePress(w->CalcButton(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(static_cast<QLabel*>(w->CalcButton(1))->pixmap().toImage(), resting);
    QTest::mouseMove(w->CalcButton(1), QPoint(31, 31));
    EXPECT_EQ(static_cast<QLabel*>(w->CalcButton(1))->pixmap().toImage(), resting);
    QTest::mouseRelease(w->CalcButton(1), Qt::LeftButton, {}, QPoint(31, 31));
    EXPECT_TRUE(setupOwners.empty());
    EXPECT_TRUE(Recorder().Documents().empty());

    copies = 2;
    ToolClick(*w, 1, QPoint(5, 5), QPoint(29, 29));  // 435 twips: still on the image
    ASSERT_EQ(setupOwners.size(), 1u);
    EXPECT_EQ(setupOwners[0], w.get());
    ASSERT_EQ(Recorder().EndedDocuments(), 2);
    bool referenceFound = false;
    for (const RecordedText& text : Recorder().Documents()[0].pages[0].texts)
        referenceFound = referenceFound || text.text.trimmed() == QStringLiteral("E2");
    EXPECT_TRUE(referenceFound) << "the invoice names the selected (last) entry";
    EXPECT_EQ(static_cast<QLabel*>(w->CalcButton(1))->pixmap().toImage(), resting);
}

TEST_F(JournalWiringTest, AccountSettingsEditsTheChartAndTheRowListsFollowOnClose)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    QWidget searchListing;
    searchListing.show();
    w->SearchJournal = &searchListing;
    w->ScrollAcc()->SetValue(3);

    auto edit = WhenModal<ConfigAccounts>([](ConfigAccounts& editor) {
        editor.RenameAccount(0)->setFocus();
        editor.Insert_Account_Click();
        const int row = editor.SelectedRow();
        QTest::keyClicks(editor.RenameAccount(row), QStringLiteral("Zebra Fund"));
        editor.Folio(row)->setFocus();
        editor.Folio(row)->selectAll();
        QTest::keyClick(editor.Folio(row), Qt::Key_Backspace);
        QTest::keyClicks(editor.Folio(row), QStringLiteral("9990"));
        editor.RenameAccount(row)->setFocus();
        editor.close();
    });
    QTest::mouseClick(w->PanelButton(TAcount::Panel::EditAccounts), Qt::LeftButton);
    EXPECT_EQ(edit->Runs(), 1);
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(w->AccountNames().rowCount(), 155);
    EXPECT_GE(w->DebitAccName(0)->findText(QStringLiteral("Zebra Fund")), 0);
    EXPECT_FALSE(searchListing.isVisible());
    EXPECT_EQ(w->ScrollAcc()->Value(), 0);
}

// The start-up chart has sub-accounts, which the editor draws indented: opened and closed
// without an edit, it leaves the project as it was, and the way out asks nothing, whether the
// project has a file or none.
TEST_F(JournalWiringTest, AccountSettingsOpenedAndClosedUneditedLeaveTheProjectUnchanged)
{
    ASSERT_GE(project.Chart.FirstIndexOfFolio(*Currency::Parse(QStringLiteral("1020.1"))), 0);
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "with a file" : "with no file");
        const QString path = withFile ? SaveAndStartAfresh(QStringLiteral("books.cvn")) : QString();
        auto w = StartWired(path);
        ASSERT_TRUE(w);
        prompt.Clear();
        const uint64_t before = project.Revision();
        auto look = WhenModal<ConfigAccounts>([](ConfigAccounts& editor) {
            // Every sub-account of the chart is drawn on the way down.
            for (int first = 0; first <= editor.ScrollAcc()->ValueMax(); first += ConfigAccounts::Rows)
                editor.ScrollAcc()->SetValue(first);
            editor.close();
        });
        QTest::mouseClick(w->PanelButton(TAcount::Panel::EditAccounts), Qt::LeftButton);
        EXPECT_EQ(look->Runs(), 1);
        EXPECT_EQ(project.Revision(), before);
        EXPECT_FALSE(w->ProjectChanged());
        EXPECT_FALSE(w->windowTitle().contains(u'*'));
        const int ended = exit.requests;
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
        EXPECT_GT(exit.requests, ended);
    }
}

TEST_F(JournalWiringTest, SettingsOpenBesideThePointerOnceAndTheRowsTakeTheChosenFont)
{
    auto w = StartWired();
    ASSERT_TRUE(w);
    const ScreenMetrics screen(QSize(1024, 768), 15);
    pointer = QPoint(300, 500);
    QTest::mouseClick(w->UserOps(), Qt::LeftButton);
    auto* settingsWindow = w->findChild<QXMainsettings*>();
    ASSERT_NE(settingsWindow, nullptr);
    EXPECT_TRUE(settingsWindow->isVisible());
    EXPECT_FALSE(settingsWindow->isModal());
    EXPECT_EQ(settingsWindow->pos(), QXMainsettings::TopLeftAtPointer(pointer, screen));

    // A second click moves the open window to the pointer.
    pointer = QPoint(40, 20);
    QTest::mouseClick(w->UserOps(), Qt::LeftButton);
    EXPECT_EQ(w->findChildren<QXMainsettings*>().size(), 1);
    EXPECT_EQ(settingsWindow->pos(), QXMainsettings::TopLeftAtPointer(pointer, screen));

    QComboBox* fonts = settingsWindow->Combo2();
    int other = 0;
    while (other < fonts->count() && fonts->itemText(other) == w->JournalID(0)->font().family()) ++other;
    if (other == fonts->count()) GTEST_SKIP() << "a second font is needed";
    const QString chosen = fonts->itemText(other);
    fonts->setCurrentIndex(other);
    settingsWindow->Combo2_Click(other);
    for (QWidget* control : {static_cast<QWidget*>(w->JournalID(0)), static_cast<QWidget*>(w->DebitFolio(1)),
                             static_cast<QWidget*>(w->DebitAccName(1)), static_cast<QWidget*>(w->DebitAmountText(0)),
                             static_cast<QWidget*>(w->AccNote(1)), static_cast<QWidget*>(w->DateLabel(0)),
                             static_cast<QWidget*>(w->LReC(0))})
        EXPECT_EQ(control->font().family(), chosen) << control->metaObject()->className();
}

TEST_F(JournalWiringTest, HelpModeMovesOverTheButtonsShowTheirHelp)
{
    auto w = StartWired();
    ASSERT_TRUE(w);
    MousePointer::Set(PointerShape::QuestionArrow);
    ToolClick(*w, 7);  // the project panel
    struct Case {
        QWidget* button;
        QString help;
    };
    const Case cases[] = {
        {w->PanelButton(TAcount::Panel::EditAccounts), QStringLiteral("Add or edit chart of accounts.")},
        {w->UserOps(), QStringLiteral("Change the current user settings...")},
        {w->PanelButton(TAcount::Panel::RA1),
         QStringLiteral("will display all UNRECONCILED entries between two\r\nselected dates in a Unreconciled Entries "
                        "format.\r\n\r\nA displayed journal entry can be selected at\r\nany time by clicking on any of "
                        "the listed\r\njournal entries...")},
        {w->ProjectPanelButton(TAcount::ProjectButton::SaAsAccount), QStringLiteral("Save Accounts to new file...")},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(c.button, QPoint(4, 4));
        EXPECT_EQ(w->HelpWindow()->Text().toStdString(), c.help.toStdString());
    }
    // In help mode Open Project shows its help and opens nothing.
    auto answer = AnswerFileDialog(QStringLiteral("books"));
    QTest::mousePress(w->ProjectPanelButton(TAcount::ProjectButton::OpenPrject), Qt::LeftButton);
    EXPECT_EQ(answer->Runs(), 0);
    EXPECT_FALSE(w->NewEMain()->isVisible());
    EXPECT_TRUE(w->HelpWindow()->Text().startsWith(QStringLiteral("Loads all entries")));
}

}  // namespace

TEST_F(JournalWiringTest, PrintImageRightAfterOpeningATextProjectPrintsTheEntryShownFirst)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    {
        auto answer = AnswerFileDialog(QStringLiteral("books"), 2);  // "*.txt" in the save list
        ToolClick(*w, 6);
        ASSERT_EQ(answer->Runs(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("books.txt")));

    // Start afresh, so that the selection left over belongs to another journal.
    ToolClick(*w, 7);
    QTest::mouseClick(w->ProjectPanelButton(TAcount::ProjectButton::NewJEntries), Qt::LeftButton);
    {
        auto answer = AnswerFileDialog(QStringLiteral("books"), 1);  // "*.txt" in the open list
        ToolClick(*w, 5);
        ASSERT_EQ(answer->Runs(), 1);
    }
    ASSERT_EQ(project.LastLine, 5);
    EXPECT_EQ(project.EntryFirstLine, 0);
    EXPECT_EQ(project.EntryLastLine, 1);

    // No row has been clicked: the print image prints the selected entry, the one the page
    // starts with, and raises no printer error.
    ToolClick(*w, 1);
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
    ASSERT_EQ(Recorder().EndedDocuments(), 1);
    bool referenceFound = false;
    for (const RecordedText& text : Recorder().Documents()[0].pages[0].texts)
        referenceFound = referenceFound || text.text.trimmed() == QStringLiteral("E0");
    EXPECT_TRUE(referenceFound);
}

TEST_F(JournalWiringTest, AFileThatCannotBeOpenedLeavesTheRowsShowingTheirOwnAccounts)
{
    FillJournal(3);
    auto w = StartWired();
    ASSERT_TRUE(w);
    const auto shownLine = [&](int row) {
        return project.JournalLines[static_cast<size_t>(w->JournalScrollValue() + row)];
    };
    const QString before0 = w->DebitAccName(0)->currentText();
    const QString before1 = w->DebitAccName(1)->currentText();
    ASSERT_EQ(before0, project.Chart.AccountNameOfFolio(shownLine(0).AccountFolio));
    ASSERT_NE(before0, before1);

    QFile broken(dir.filePath("broken.txt"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a project\r\n");
    broken.close();
    {
        auto answer = AnswerFileDialog(QStringLiteral("broken"), 1);
        ToolClick(*w, 5);
        ASSERT_EQ(answer->Runs(), 1);
    }
    EXPECT_EQ(project.LastLine, 5);  // the user's project stays
    EXPECT_EQ(w->DebitAccName(0)->currentText(), before0);
    EXPECT_EQ(w->DebitAccName(1)->currentText(), before1);
}

// Every export of every type comes up in the folder of the project's file, whatever folder was
// used last, and its question names the very file the export then writes: on a folder where
// names differ by case, the file whose extension differs only in case is the one asked about
// and replaced, no second file is made beside it, and a file of that name in the folder used
// last is left alone.
TEST_F(JournalWiringTest, EveryExportOpensBesideTheProjectAndAsksAboutTheFileItWrites)
{
    FillJournal(3);
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir(here).mkdir(QStringLiteral("a")));
    const QString a = QDir(here).filePath(QStringLiteral("a"));
    auto w = StartWired();
    ASSERT_TRUE(w);
    project.ProjectPath = QDir::toNativeSeparators(QDir(a).filePath(QStringLiteral("books.cvn")));

    GeneralJournal* listing = w->Ledgers().Listings().JESelection_Click();
    ASSERT_NE(listing, nullptr);
    auto* runningOpeners = w->findChild<RunningOpeners*>();
    ASSERT_NE(runningOpeners, nullptr);
    Running_Balance* running = runningOpeners->RunningBselect_Click();
    ASSERT_NE(running, nullptr);
    running->FolioChoiceTx()->setFocus();
    running->FolioChoiceTx()->setText(QStringLiteral("1000"));
    QTest::keyClick(running->FolioChoiceTx(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return running->Ledger().RowCount > 0; }));
    Trial_Balance* trial = w->Statements().Trial_Button_Click();
    ASSERT_NE(trial, nullptr);

    const std::function<void()> listingExport = [&] { listing->SaveJournal(); };
    const std::function<void()> runningExport = [&] { running->ExportAccount(); };
    const std::function<void()> trialExport = [&] { trial->RunTool(StatementWindow::ExportTool); };
    const struct {
        const char* present;  // in the project's folder and in the folder used last
        int item;             // in the dialog's type list
        const std::function<void()>* command;
    } cases[] = {
        {"listing.XLS", 0, &listingExport}, {"listing.Csv", 1, &listingExport},
        {"running.XLS", 0, &runningExport}, {"running.CSV", 1, &runningExport}, {"running.HTM", 2, &runningExport},
        {"trial.XLS", 0, &trialExport},     {"trial.CSV", 1, &trialExport},     {"trial.RTF", 2, &trialExport},
        {"trial.Htm", 3, &trialExport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        const QString present = QString::fromLatin1(c.present);
        const QString base = present.left(present.indexOf(u'.'));
        WriteBytes(QDir(a).filePath(present), "old");
        WriteBytes(QDir(here).filePath(present), "elsewhere");
        ASSERT_TRUE(QDir::setCurrent(here));  // the folder used last
        prompt.Clear();
        prompt.QueueAnswer(MessageAnswer::Yes);
        QString folder;
        QString folderLine;
        auto answer = AnswerFileDialog(base, c.item, [&](LoadSave& d) {
            folder = QDir::currentPath();
            folderLine = d.FolderLine()->toolTip();
        });
        (*c.command)();
        EXPECT_EQ(answer->Runs(), 1);
        EXPECT_EQ(folder, a);
        EXPECT_EQ(folderLine, QDir::toNativeSeparators(a));
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text, QDir::toNativeSeparators(QDir(a).filePath(present)) +
                                                 QStringLiteral(" already exists.\nDo you want to replace it?"));
        EXPECT_NE(FileBytes(QDir(a).filePath(present)), QByteArray("old"));
        EXPECT_EQ(QDir(a).entryList({base + QStringLiteral(".*")}, QDir::Files), QStringList{present});
        EXPECT_EQ(FileBytes(QDir(here).filePath(present)), QByteArray("elsewhere"));
        QFile::remove(QDir(a).filePath(present));
    }
}
