#include "CommandsFixture.h"
#include "common/ChangeMark.h"

#include "accounting/dialogs/Passit.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/CsvProjectExport.h"
#include "accounting/files/LegacyExport.h"
#include "accounting/files/TextProjectFile.h"
#include "accounting/model/ReportFileError.h"
#include "controls/SuperButton.h"
#include "tests/controls/opensave/TypedName.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RunInEventLoop.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>

namespace {


// The journal as readable lines: ID, date, side, folio, amount, notes and mark.
std::string JournalOf(const Project& p)
{
    QStringList lines;
    for (int i = 0; i <= p.LastLine; ++i) {
        const JournalLine& l = p.JournalLines[static_cast<size_t>(i)];
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(l.EntryId.ToQString())
                     .arg(l.EntryDate)
                     .arg(l.Side)
                     .arg(l.AccountFolio.Raw())
                     .arg(l.Amount.Raw())
                     .arg(l.Notes)
                     .arg(l.ReconcileState);
    }
    return lines.join(u'\n').toStdString();
}

// Folio, name and type of every account, in chart order.
std::string ChartOf(const Project& p)
{
    QStringList accounts;
    for (int k = 0; k <= p.Chart.AccountLast(); ++k)
        accounts << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(p.Chart.AccountFolio(k).Raw())
                        .arg(p.Chart.AccountName(k))
                        .arg(p.Chart.AccountType(k))
                        .arg(p.Chart.AccountNote(k))
                        .arg(p.Chart.AccountDetail(k));
    return accounts.join(u'\n').toStdString();
}

// What the binary file carries besides the journal and the chart.
void ExpectSameSettings(const Project& a, const Project& b)
{
    EXPECT_EQ(a.BusinessName, b.BusinessName);
    EXPECT_EQ(a.BusinessDetails, b.BusinessDetails);
    EXPECT_EQ(TextOf(a.UserPassword), TextOf(b.UserPassword));
    EXPECT_EQ(a.DecimalsJournals, b.DecimalsJournals);
    EXPECT_EQ(a.DecimalsTAccounts, b.DecimalsTAccounts);
    EXPECT_EQ(a.DecimalsTrialBalance, b.DecimalsTrialBalance);
    EXPECT_EQ(a.DecimalsIncomeStatement, b.DecimalsIncomeStatement);
    EXPECT_EQ(a.DecimalsBalanceSheet, b.DecimalsBalanceSheet);
    EXPECT_EQ(a.DateStyleIndex, b.DateStyleIndex);
    EXPECT_EQ(a.AutoIncrementId, b.AutoIncrementId);
    EXPECT_EQ(a.NextEntryNumber, b.NextEntryNumber);
    EXPECT_EQ(a.DashFolios, b.DashFolios);
    EXPECT_EQ(a.EntryGroupNames, b.EntryGroupNames);
    EXPECT_EQ(a.EntryGroups, b.EntryGroups);
}

void ExpectSameProject(const Project& a, const Project& b)
{
    EXPECT_EQ(a.LastLine, b.LastLine);
    EXPECT_EQ(JournalOf(a), JournalOf(b));
    EXPECT_EQ(ChartOf(a), ChartOf(b));
    EXPECT_EQ(a.ProjectPath, b.ProjectPath);
    EXPECT_EQ(a.SelectedLine, b.SelectedLine);
    ExpectSameSettings(a, b);
}

const QString Blank10 = QString(10, u' ');

class ProjectCommandsTest : public CommandsFixture {
protected:
    // Saves through Save As under `name` with the type at `item` of the save list.
    void SaveAs(const QString& name, int item)
    {
        auto driver = Answer(name, item);
        commands->SaveFile(1);
        EXPECT_EQ(driver->Runs(), 1);
    }
    void Open(const QString& name, int item)
    {
        auto driver = Answer(name, item);
        commands->LoadDATA(0);
        EXPECT_EQ(driver->Runs(), 1);
    }
    // The user's unsaved edits, which a refused open must keep; asked at the open whether to
    // save them, the user says No.
    void EditWithoutSaving()
    {
        project.BusinessName = QStringLiteral("Edited, not saved");
        project.JournalLines[2].Amount = Currency::FromWhole(7);
        project.SelectedLine = 3;
        prompt.QueueAnswer(MessageAnswer::No);
    }
    // The messages shown, but for the question about saving the changes.
    QStringList MessagesBesidesTheQuestion() const
    {
        QStringList texts = prompt.MessageTexts();
        texts.removeIf([](const QString& text) { return text.startsWith(QStringLiteral("Save changes to ")); });
        return texts;
    }
    void ExpectWindowRestored()
    {
        EXPECT_TRUE(window.widget.isEnabled());
        EXPECT_EQ(MousePointer::Current(), PointerShape::Default);
    }
};

}  // namespace

TEST_F(ProjectCommandsTest, SaveNewProjectOpenGivesBackTheSameJournalChartAndSettings)
{
    SaveAs(QStringLiteral("books.txt"), 0);  // the type chosen decides the extension
    const QString path = InFolder(QStringLiteral("books.cvn"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(project.ProjectPath, path);
    EXPECT_EQ(window.widget.windowTitle(), ProjectCommands::CaptionFor(path));  // the file Save writes next
    ExpectWindowRestored();
    const Project saved = project;

    commands->NewJEntries_Click();
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(project.ProjectPath, QString());
    EXPECT_EQ(window.panelHidden, 1);
    EXPECT_EQ(window.scrollValue, 0);
    EXPECT_EQ(ChartOf(project), ChartOf(saved));  // the chart and settings stay
    ExpectSameSettings(project, saved);

    Open(QStringLiteral("books"), 0);
    Project expected = saved;
    expected.SelectedLine = 0;  // the entry the first page starts with
    ExpectSameProject(project, expected);
    EXPECT_EQ(window.widget.windowTitle(), QStringLiteral("Calvorn V9.41 : ") + path + Blank10);
    EXPECT_EQ(window.scrollMax, saved.LastLine);
    EXPECT_EQ(window.scrollValue, 0);
    EXPECT_TRUE(window.accountNames.contains(saved.Chart.AccountName(0)));
    EXPECT_EQ(window.invoiceButton, true);
    EXPECT_EQ(window.chartEditorClosed, 1);
    EXPECT_EQ(window.incomeStatementClosed, 1);
    ASSERT_FALSE(window.busyWhileReading.empty());
    for (bool busy : window.busyWhileReading)
        EXPECT_TRUE(busy);
    ExpectWindowRestored();
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(ProjectCommandsTest, SaveWritesToTheProjectsOwnFileWithoutAskingOnceItHasOne)
{
    // A project without a file asks even for a plain Save.
    {
        auto driver = Answer(QStringLiteral("books"), 0);
        commands->SaveFile(0);
        EXPECT_EQ(driver->Runs(), 1);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Account As..."));
    }
    project.BusinessName = QStringLiteral("Renamed");
    auto unexpected = WhenModal<LoadSave>([](LoadSave& d) { d.Command1_Click(2); });
    commands->SaveFile(0);
    EXPECT_EQ(unexpected->Runs(), 0);

    Project reread;
    QuietProjectHost host;
    ProgressCounters counters;
    ProgressHook progress(counters);
    ASSERT_EQ(ReadBinaryProject(InFolder(QStringLiteral("books.cvn")), reread, host, progress),
              ProjectReadOutcome::Read);
    EXPECT_EQ(reread.BusinessName, QStringLiteral("Renamed"));
    EXPECT_EQ(JournalOf(reread), JournalOf(project));
}

TEST_F(ProjectCommandsTest, EveryTypeOfTheSaveListWritesItsOwnFileWhateverExtensionWasTyped)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    const QString caption = window.widget.windowTitle();
    const LocaleInfo locale = LocaleInfo::MonthFirst();
    struct Case {
        int item;
        QStringList files;
        std::function<QByteArray()> expected;  // the first file's bytes
    };
    const std::vector<Case> cases = {
        {1, {"x.csv"}, [&] { return CsvProjectBytes(project, locale, progress); }},
        {2, {"x.txt"}, [&] { return TextProjectBytes(project, caption, progress); }},
        {3, {"x.QXA", "x.ENT"}, [&] {
             TextCuts cuts;
             return LegacyQxaBytes(project, cuts);
         }},
    };
    for (const Case& c : cases) {
        bool busyWhileWriting = false;
        auto driver = WhenModal<LoadSave>([&](LoadSave& d) {
            d.Combo1()->setCurrentIndex(c.item);
            d.Combo1_Click();
            d.txtSearchSpec()->setText(QStringLiteral("x.cvn"));
            d.Command1_Click(1);
            QTimer::singleShot(0, [&] { busyWhileWriting = window.Busy(); });
        });
        RunInEventLoop([&] { commands->SaveFile(1); });
        for (const QString& file : c.files)
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x.cvn")));
        EXPECT_EQ(FileBytes(c.files.first()), c.expected()) << c.files.first().toStdString();
        EXPECT_EQ(project.ProjectPath, QString());  // only the binary form gives the project a file
        EXPECT_TRUE(busyWhileWriting) << c.files.first().toStdString();
        ExpectWindowRestored();
    }
    EXPECT_EQ(state.ExportBasePath, QStringLiteral("x"));
}

TEST_F(ProjectCommandsTest, ATextProjectComesBackWithItsJournalChartAndBusinessName)
{
    SaveAs(QStringLiteral("plain"), 2);
    const Project saved = project;
    commands->NewJEntries_Click();
    project.BusinessName = QStringLiteral("Someone else");
    prompt.QueueAnswer(MessageAnswer::No);  // not to be saved

    Open(QStringLiteral("plain"), 1);
    EXPECT_EQ(project.BusinessName, saved.BusinessName);
    // The text file keeps an entry's note but not its extended note.
    Project expected = saved;
    for (JournalLine& line : expected.JournalLines)
        line.Notes = line.Notes.section(u'_', 0, 0);
    EXPECT_EQ(JournalOf(project), JournalOf(expected));
    // The text file lists the accounts by type and carries their folio, name and type.
    auto accounts = [](const Project& p) {
        QStringList list;
        for (int k = 0; k <= p.Chart.AccountLast(); ++k)
            if (!p.Chart.AccountFolio(k).IsZero())
                list << QStringLiteral("%1|%2|%3").arg(p.Chart.AccountFolio(k).Raw()).arg(p.Chart.AccountName(k)).arg(p.Chart.AccountType(k));
        list.sort();
        return list.join(u'\n').toStdString();
    };
    EXPECT_EQ(accounts(project), accounts(saved));
    EXPECT_EQ(project.ProjectPath, QString());
    EXPECT_EQ(window.widget.windowTitle(), QStringLiteral("Calvorn V9.41 : ") + Blank10);
    ExpectWindowRestored();
}

TEST_F(ProjectCommandsTest, AWrongPasswordRefusesTheOpenAndKeepsTheProjectWithItsUnsavedEdits)
{
    project.UserPassword = QStringLiteral("Secret");
    SaveAs(QStringLiteral("locked"), 0);
    EditWithoutSaving();
    const Project before = project;

    int prompts = 0;
    auto passit = WhenModal<Passit>([&](Passit& p) {
        ++prompts;
        QTest::keyClicks(p.Upass(), QStringLiteral("secret"));  // differs in case only
        EXPECT_TRUE(p.isVisible());
        p.reject();  // closed without the right password
    });
    Open(QStringLiteral("locked"), 0);
    EXPECT_EQ(prompts, 1);
    ExpectSameProject(project, before);
    EXPECT_EQ(exit.requests, 0);
    EXPECT_TRUE(MessagesBesidesTheQuestion().isEmpty());
    // The project kept is the edited one, still unsaved.
    EXPECT_EQ(window.widget.windowTitle(), ChangeMark::Marked(ProjectCommands::CaptionFor(before.ProjectPath),
                                                              ProjectCommands::CaptionStart(), true));
    EXPECT_FALSE(window.accountNames.isEmpty());  // the lists show the project in place again
    ExpectWindowRestored();

    prompt.QueueAnswer(MessageAnswer::No);

    auto right = WhenModal<Passit>([](Passit& p) { QTest::keyClicks(p.Upass(), QStringLiteral("Secret")); });
    Open(QStringLiteral("locked"), 0);
    EXPECT_EQ(right->Runs(), 1);
    EXPECT_EQ(project.BusinessName, QStringLiteral("Keeper & Sons"));
    EXPECT_EQ(state.PasswordEntered, QStringLiteral("Secret"));
    EXPECT_EQ(commands->PasswordKeystrokes(), 12);
    EXPECT_EQ(exit.requests, 0);
}

TEST_F(ProjectCommandsTest, ADamagedOrOldFileGivesItsMessageAndLeavesTheProjectAsItWas)
{
    SaveAs(QStringLiteral("books"), 0);
    const QByteArray whole = FileBytes(QStringLiteral("books.cvn"));
    QByteArray version8 = whole;
    version8[0] = 8;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"cut", whole.left(whole.size() / 2), FileErrorMessage(62)},
        {"empty", QByteArray(), FileErrorMessage(62)},
        {"old", version8, QStringLiteral("File is not supported Calvorn File")},
    };
    for (const Case& c : cases) {
        WriteBytes(QString::fromLatin1(c.name) + ".cvn", c.bytes);
        EditWithoutSaving();
        const Project before = project;
        prompt.Clear();
        Open(QString::fromLatin1(c.name), 0);
        EXPECT_EQ(MessagesBesidesTheQuestion(), QStringList{c.message}) << c.name;
        ExpectSameProject(project, before);
        ExpectWindowRestored();
    }
}

// A text project as earlier versions wrote it in the project's style (2, day first), every
// date reading both ways: the open asks once, the style's order first; Yes reads the dates in
// it, No in the other order, Cancel keeps the project as it was.
TEST_F(ProjectCommandsTest, AnEarlierTextProjectWhoseDatesReadBothWaysOpensAsTheQuestionIsAnswered)
{
    SaveAs(QStringLiteral("books"), 0);
    const QString sep(80, u'-');
    const QStringList lines = {"mCalvorn V9.41 : ", sep, "Old books", sep, "1-Current Asset", sep, "1-1020,Cash",
                               "6-4000,Sales", sep, "ID,Date,Account,Debit,Credit,Details", sep,
                               "1,05/08/2031,1020, 10 ,,", "1,05/08/2031,4000,, 10 ,Sale", "2,09/10/1925,1020, 5 ,,",
                               "2,09/10/1925,4000,, 5 ,Fee", sep};
    WriteBytes(QStringLiteral("old.txt"), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    auto day = [](int y, int m, int d) { return *DateSerials::FromDate(QDate(y, m, d)); };
    const struct {
        MessageAnswer answer;
        std::optional<std::pair<DateSerial, DateSerial>> days;  // none: nothing opened
    } cases[] = {
        {MessageAnswer::Cancel, std::nullopt},
        {MessageAnswer::Yes, std::pair{day(2031, 8, 5), day(1925, 10, 9)}},
        {MessageAnswer::No, std::pair{day(2031, 5, 8), day(1925, 9, 10)}},
        {MessageAnswer::Cancel, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const Project before = project;
        prompt.Clear();
        prompt.QueueAnswer(c.answer);
        Open(QStringLiteral("old"), 1);
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_TRUE(prompt.Messages()[0].text.startsWith(
            QStringLiteral("The date 05/08/2031 on line 12: 5 August 2031 or 8 May 2031?")))
            << prompt.Messages()[0].text.toStdString();
        EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoCancel);  // Enter takes the style's order
        if (c.days) {
            EXPECT_EQ(project.BusinessName, QStringLiteral("Old books"));
            ASSERT_EQ(project.LastLine, 3);
            EXPECT_EQ(project.JournalLines[1].EntryDate, c.days->first);
            EXPECT_EQ(project.JournalLines[3].EntryDate, c.days->second);
        } else {
            ExpectSameProject(project, before);
        }
        ExpectWindowRestored();
    }
}

TEST_F(ProjectCommandsTest, TheCommandLineOpensAProjectAndRefusesWhatIsMissingOrForeign)
{
    SaveAs(QStringLiteral("books"), 0);
    const Project saved = project;
    WriteBytes(QStringLiteral("hello.txt"), "Hello there, this is a letter and no project at all.\r\n");
    struct Case {
        QString file;
        QString message;  // "" when it opens
    };
    const Case cases[] = {
        {InFolder(QStringLiteral("gone.cvn")), InFolder(QStringLiteral("gone.cvn")) + QStringLiteral(" file not found")},
        {InFolder(QStringLiteral("hello.txt")), QStringLiteral("File Error - ")},
        {InFolder(QStringLiteral("books.cvn")), QString()},
    };
    for (const Case& c : cases) {
        // The start-up project: empty, without a file.
        commands->NewJEntries_Click();
        window.widget.setWindowTitle(QString());
        prompt.Clear();
        const Project before = project;
        state.ChosenFileName = c.file;
        commands->LoadDATA(1);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompt.Messages().isEmpty());
            EXPECT_EQ(JournalOf(project), JournalOf(saved));
            EXPECT_EQ(project.ProjectPath, c.file);
        } else {
            ASSERT_EQ(prompt.MessageTexts().size(), 1) << c.file.toStdString();
            EXPECT_TRUE(prompt.MessageTexts().first().startsWith(c.message)) << prompt.MessageTexts().first().toStdString();
            ExpectSameProject(project, before);
        }
        EXPECT_EQ(window.widget.windowTitle(), QStringLiteral("Calvorn V9.41 : ") + project.ProjectPath + Blank10);
        ExpectWindowRestored();
    }
}

// "small" and "small.cvn" save and open one file, in either form, and so do dotted names; a
// file whose extension differs only in case, as the home platform ignores it, is the one named.
TEST_F(ProjectCommandsTest, ANameWithOrWithoutItsExtensionSavesAndOpensOneFile)
{
    const auto files = [](const QString& base) { return QDir::current().entryList({base + "*"}, QDir::Files); };
    // The open asks about what changed since the last save; the user keeps nothing of it.
    const auto open = [this](const QString& name, int item) {
        if (commands->ChangedOnWayOut())
            prompt.QueueAnswer(MessageAnswer::No);
        Open(name, item);
    };
    const struct {
        int saveItem;
        int openItem;
        const char* extension;
    } forms[] = {{0, 0, ".cvn"}, {2, 1, ".txt"}};
    for (const auto& form : forms)
        for (const QString& base : {QStringLiteral("small"), QStringLiteral("q1.2024")}) {
            const QString file = base + QString::fromLatin1(form.extension);
            const QStringList before = files(base);
            for (const QString& typed : {base, file}) {
                SCOPED_TRACE(typed.toStdString());
                project.BusinessName = QStringLiteral("Saved as ") + typed;
                // A text project is no file of the project's own: writing it again is asked.
                const bool asks = form.saveItem == 2 && typed == file;
                if (asks)
                    prompt.QueueAnswer(MessageAnswer::Yes);
                prompt.Clear();
                SaveAs(typed, form.saveItem);
                EXPECT_EQ(prompt.Messages().size(), asks ? 1 : 0);
                QStringList expected = before + QStringList{file};
                expected.sort();
                EXPECT_EQ(files(base), expected);
            }
            for (const QString& typed : {base, file}) {
                SCOPED_TRACE(typed.toStdString());
                project.BusinessName = QStringLiteral("Edited");
                open(typed, form.openItem);
                EXPECT_EQ(project.BusinessName, QStringLiteral("Saved as ") + file);
                if (form.openItem == 0) {
                    EXPECT_EQ(project.ProjectPath, InFolder(file));
                }
            }
        }

    ASSERT_TRUE(QFile::copy(QStringLiteral("small.cvn"), QStringLiteral("UP.CVN")));
    for (const QString& typed : {QStringLiteral("UP"), QStringLiteral("UP.cvn")}) {
        open(typed, 0);
        EXPECT_EQ(project.ProjectPath, InFolder(QStringLiteral("UP.CVN"))) << typed.toStdString();
    }
    project.BusinessName = QStringLiteral("Saved into UP");
    prompt.Clear();
    SaveAs(QStringLiteral("UP"), 0);  // the open file: nothing asked
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(files(QStringLiteral("UP")), QStringList{QStringLiteral("UP.CVN")});
    EXPECT_TRUE(FileBytes(QStringLiteral("UP.CVN")).contains("Saved into UP"));

    // A name not there is named as the file looked for, never with the extension twice.
    EditWithoutSaving();
    const Project kept = project;
    Open(QStringLiteral("missing.cvn"), 0);
    EXPECT_EQ(MessagesBesidesTheQuestion(),
              QStringList{InFolder(QStringLiteral("missing.cvn")) + QStringLiteral(" file not found")});
    ExpectSameProject(project, kept);
}

// The dialog is hidden, not closed, between uses: after a save clicked on its Save button the
// open starts in the name box, so the name typed there does not press Open on the last file.
TEST_F(ProjectCommandsTest, TheDialogComesBackWithTheFocusInItsNameBox)
{
    {
        auto save = WhenModal<LoadSave>([](LoadSave& d) {
            QTest::keyClicks(d.txtSearchSpec(), QStringLiteral("books"));
            QTest::mouseClick(d.Command1(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        });
        commands->SaveFile(1);
        ASSERT_EQ(save->Runs(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("books.cvn")));
    EditWithoutSaving();
    const Project before = project;
    auto open = WhenModal<LoadSave>([](LoadSave& d) {
        EXPECT_EQ(d.focusWidget(), d.txtSearchSpec());
        TypeNameAndEnter(d, QStringLiteral("other"));
    });
    commands->LoadDATA(0);
    EXPECT_EQ(open->Runs(), 1);
    EXPECT_EQ(MessagesBesidesTheQuestion(),
              QStringList{InFolder(QStringLiteral("other.cvn")) + QStringLiteral(" file not found")});
    ExpectSameProject(project, before);
}

// One Enter in the name box is the user's Save or Open: the first press acts.
TEST_F(ProjectCommandsTest, OneEnterInTheNameBoxSavesAndOneOpens)
{
    const auto enterName = [](const QString& name) {
        return WhenModal<LoadSave>([name](LoadSave& d) {
            QTest::keyClicks(d.txtSearchSpec(), name);
            QTest::keyClick(d.txtSearchSpec(), Qt::Key_Return);
        });
    };
    {
        auto save = enterName(QStringLiteral("entered"));
        commands->SaveFile(1);
        ASSERT_EQ(save->Runs(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("entered.cvn")));
    const Project saved = project;
    EditWithoutSaving();
    auto open = enterName(QStringLiteral("entered"));
    commands->LoadDATA(0);
    EXPECT_EQ(open->Runs(), 1);
    EXPECT_TRUE(MessagesBesidesTheQuestion().isEmpty());
    Project expected = saved;
    expected.SelectedLine = 0;  // the entry the first page starts with
    ExpectSameProject(project, expected);
}

TEST_F(ProjectCommandsTest, OpeningClosesTheFirst21WindowsOfEachListEvenWhenCancelled)
{
    std::vector<std::unique_ptr<QWidget>> owned;
    auto fill = [&](WindowList& list, int count) {
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<QWidget>());
            owned.back()->show();
            list.append(owned.back().get());
        }
    };
    fill(state.JournalWindows, 22);
    fill(state.BalanceWindows, 3);
    state.LedgerWindows.append(nullptr);  // a window already gone is passed over
    fill(state.LedgerWindows, 1);
    const Project before = project;

    auto cancel = Answer(QString(), 0, false);
    commands->LoadDATA(0);
    EXPECT_EQ(cancel->Runs(), 1);
    for (int i = 0; i < 21; ++i)
        EXPECT_FALSE(state.JournalWindows[i]->isVisible()) << i;
    EXPECT_TRUE(state.JournalWindows[21]->isVisible());
    for (const auto& w : state.BalanceWindows)
        EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(state.LedgerWindows[1]->isVisible());
    EXPECT_EQ(state.JournalWindows.size(), 22);
    EXPECT_EQ(window.chartEditorClosed, 1);
    EXPECT_EQ(window.incomeStatementClosed, 1);
    ExpectSameProject(project, before);
}

TEST_F(ProjectCommandsTest, AProjectOpenedOrStartedAnewClosesEveryWindowShowingTheOldOne)
{
    SaveAs(QStringLiteral("books"), 0);
    std::vector<std::unique_ptr<QWidget>> owned;
    auto fillAll = [&] {
        for (WindowList* list : {&state.JournalWindows, &state.LedgerWindows, &state.RunningWindows, &state.BalanceWindows}) {
            list->clear();
            for (int i = 0; i < 23; ++i) {
                owned.push_back(std::make_unique<QWidget>());
                owned.back()->show();
                list->append(owned.back().get());
            }
        }
    };
    auto expectAllClosed = [&](const char* after) {
        for (const WindowList* list : {&state.JournalWindows, &state.LedgerWindows, &state.RunningWindows, &state.BalanceWindows})
            for (int i = 0; i < list->size(); ++i)
                EXPECT_FALSE((*list)[i]->isVisible()) << after << " " << i;
    };

    fillAll();
    Open(QStringLiteral("books"), 0);
    expectAllClosed("open");
    EXPECT_EQ(window.singleWindowsClosed, 1);

    fillAll();
    commands->NewJEntries_Click();
    expectAllClosed("new project");
    EXPECT_EQ(window.singleWindowsClosed, 2);

    // A cancelled open changes no project: the windows beyond the first 21 stay.
    fillAll();
    auto cancel = Answer(QString(), 0, false);
    commands->LoadDATA(0);
    EXPECT_TRUE(state.JournalWindows[21]->isVisible());
    EXPECT_EQ(window.singleWindowsClosed, 2);
}

TEST_F(ProjectCommandsTest, InHelpModeOpenShowsItsHelpAndOpensNothing)
{
    window.helpMode = true;
    auto unexpected = WhenModal<LoadSave>([](LoadSave& d) { d.Command1_Click(2); });
    commands->LoadDATA(0);
    EXPECT_EQ(unexpected->Runs(), 0);
    ASSERT_EQ(window.helpTexts.size(), 1);
    EXPECT_TRUE(window.helpTexts.first().startsWith(QStringLiteral("Loads all entries and chart of accounts")));
    EXPECT_EQ(window.chartEditorClosed, 0);
}

TEST_F(ProjectCommandsTest, ASaveThatFailsReportsItAndLeavesTheOldFileWhole)
{
    WriteBytes(QStringLiteral("kept.cvn"), "old contents");
    QFile::setPermissions(QStringLiteral("kept.cvn"), QFile::ReadOwner | QFile::ReadGroup);
    prompt.QueueAnswer(MessageAnswer::Yes);  // replace kept.cvn
    SaveAs(QStringLiteral("kept"), 0);
    ASSERT_EQ(prompt.MessageTexts().size(), 2);
    EXPECT_EQ(prompt.MessageTexts().last(), FileErrorMessage(75));
    EXPECT_EQ(FileBytes(QStringLiteral("kept.cvn")), QByteArray("old contents"));
    ExpectWindowRestored();
}

// A save that fails for a cause the user can mend says which, and nothing is lost: a name too
// long for the file system, and a drive that fills during the save.
TEST_F(ProjectCommandsTest, ANameTooLongAndAFullDriveAreToldAsSuch)
{
    SaveAs(QString(300, u'n'), 0);
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_EQ(prompt.MessageTexts().last(), QStringLiteral("The file name is too long"));
    ExpectWindowRestored();

    WriteBytes(QStringLiteral("kept.cvn"), "old contents");
    prompt.QueueAnswer(MessageAnswer::Yes);  // replace kept.cvn
    {
        const FileSizeLimit roomLeft(16);  // less than any project takes
        SaveAs(QStringLiteral("kept"), 0);
    }
    EXPECT_EQ(prompt.MessageTexts().last(), QStringLiteral("The current drive is full"));
    EXPECT_EQ(FileBytes(QStringLiteral("kept.cvn")), QByteArray("old contents"));
    ExpectWindowRestored();
}

TEST_F(ProjectCommandsTest, ASaveAsThatFailsKeepsTheProjectsOwnFileForTheNextSave)
{
    SaveAs(QStringLiteral("first"), 0);
    const QString first = QFileInfo(QStringLiteral("first.cvn")).absoluteFilePath();
    ASSERT_EQ(QFileInfo(project.ProjectPath).absoluteFilePath(), first);
    const QString caption = window.widget.windowTitle();

    WriteBytes(QStringLiteral("kept.cvn"), "old contents");
    QFile::setPermissions(QStringLiteral("kept.cvn"), QFile::ReadOwner | QFile::ReadGroup);
    prompt.QueueAnswer(MessageAnswer::Yes);  // replace kept.cvn
    SaveAs(QStringLiteral("kept"), 0);
    ASSERT_EQ(prompt.MessageTexts().last(), FileErrorMessage(75));

    EXPECT_EQ(QFileInfo(project.ProjectPath).absoluteFilePath(), first);
    EXPECT_EQ(window.widget.windowTitle(), caption);
    project.BusinessName = QStringLiteral("Saved after the failure");
    commands->SaveFile(0);
    EXPECT_EQ(FileBytes(QStringLiteral("kept.cvn")), QByteArray("old contents"));
    EXPECT_TRUE(FileBytes(QStringLiteral("first.cvn")).contains("Saved after the failure"));
}

// The chosen type replaces a typed type's extension, so "accounts.txt" names accounts.cvn: a
// save over a file other than the open project asks first, No being the default, and No keeps it.
TEST_F(ProjectCommandsTest, ASaveAsksBeforeReplacingAnotherFileAndNoKeepsIt)
{
    WriteBytes(QStringLiteral("accounts.cvn"), "other books");
    WriteBytes(QStringLiteral("accounts.txt"), "other text");
    const struct {
        const char* name;
        int item;                             // in the save list
        std::optional<MessageAnswer> answer;  // none: the default
        const char* file;
        bool asks;
        bool writes;
    } steps[] = {
        {"accounts.txt", 0, std::nullopt, "accounts.cvn", true, false},
        {"accounts.txt", 0, MessageAnswer::No, "accounts.cvn", true, false},
        {"accounts.txt", 0, MessageAnswer::Yes, "accounts.cvn", true, true},
        {"accounts.csv", 0, std::nullopt, "accounts.cvn", false, true},  // the open project itself
        {"accounts.cvn", 2, std::nullopt, "accounts.txt", true, false},
    };
    for (const auto& step : steps) {
        const QString file = QString::fromLatin1(step.file);
        SCOPED_TRACE(std::string(step.name) + " as " + step.file);
        prompt.Clear();
        if (step.answer)
            prompt.QueueAnswer(*step.answer);
        project.BusinessName = QString::fromLatin1(step.name) + u' ' + QString::number(step.answer ? int(*step.answer) : -1);
        const QByteArray before = FileBytes(file);
        SaveAs(QString::fromLatin1(step.name), step.item);
        ASSERT_EQ(prompt.Messages().size(), step.asks ? 1 : 0);
        if (step.asks) {
            EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
            EXPECT_TRUE(prompt.Messages()[0].text.startsWith(InFolder(file) + QStringLiteral(" already exists")));
        }
        EXPECT_EQ(FileBytes(file) != before, step.writes);
        if (step.writes)
            EXPECT_EQ(project.ProjectPath, InFolder(QStringLiteral("accounts.cvn")));
    }
    EXPECT_EQ(FileBytes(QStringLiteral("accounts.txt")), QByteArray("other text"));
}

TEST_F(ProjectCommandsTest, ASaveThatHadToShortenATextSaysSo)
{
    project.BusinessDetails = QString(40000, u'a');
    SaveAs(QStringLiteral("long"), 0);
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_TRUE(prompt.MessageTexts().first().startsWith(QStringLiteral("These texts were too long for the file")));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("long.cvn")));
}

namespace {

// What the open/save dialog showed when it came up.
struct DialogSeen {
    QString folder;
    QString folderLine;
};

}  // namespace

// A project opened from another folder is saved and opened beside itself, whatever folder was
// used last: the dialog comes up in the project's folder and names it, a project of the same
// name in the other folder is left alone, and an extension alone saves nothing.
TEST_F(ProjectCommandsTest, TheDialogOpensBesideTheOpenProject)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("a")));
    const QString a = QDir(QStringLiteral("a")).absolutePath();
    const QString here = QDir::currentPath();
    SaveAs(QStringLiteral("books"), 0);
    ASSERT_TRUE(QFile::copy(QStringLiteral("books.cvn"), QStringLiteral("a/books.cvn")));
    const QByteArray booksHere = FileBytes(QStringLiteral("books.cvn"));

    DialogSeen seen;
    const auto through = [&](const QString& name, int item, const std::function<void()>& command) {
        auto driver = Answer(name, item, true, [&](LoadSave& d) { seen = {QDir::currentPath(), d.FolderLine()->toolTip()}; });
        command();
        EXPECT_EQ(driver->Runs(), 1);
    };
    const auto openFromCommandLine = [&](const QString& path) {
        commands->NewJEntries_Click();
        state.ChosenFileName = path;
        commands->LoadDATA(1);
    };

    openFromCommandLine(QDir(a).filePath(QStringLiteral("books.cvn")));
    ASSERT_EQ(project.ProjectPath, QDir::toNativeSeparators(QDir(a).filePath(QStringLiteral("books.cvn"))));
    ASSERT_TRUE(QDir::setCurrent(here));  // another folder used since
    project.BusinessName = QStringLiteral("Saved beside itself");
    prompt.Clear();
    through(QStringLiteral("books"), 0, [&] { commands->SaveFile(1); });
    EXPECT_EQ(seen.folder, a);
    EXPECT_EQ(seen.folderLine, QDir::toNativeSeparators(a));
    EXPECT_TRUE(prompt.Messages().isEmpty());  // its own file: nothing asked
    EXPECT_TRUE(FileBytes(QDir(a).filePath(QStringLiteral("books.cvn"))).contains("Saved beside itself"));
    EXPECT_TRUE(FileBytes(QDir(here).filePath(QStringLiteral("books.cvn"))) == booksHere);

    ASSERT_TRUE(QDir::setCurrent(here));
    through(QStringLiteral("books"), 0, [&] { commands->LoadDATA(0); });
    EXPECT_EQ(seen.folder, a);
    EXPECT_EQ(project.BusinessName, QStringLiteral("Saved beside itself"));

    // An extension alone: the dialog says so and stays; nothing is written.
    for (const QString& bare : {QStringLiteral(".cvn"), QStringLiteral(".txt")}) {
        prompt.Clear();
        through(bare, bare == QStringLiteral(".cvn") ? 0 : 2, [&] { commands->SaveFile(1); });
        EXPECT_EQ(prompt.Sounds(), 1);
        EXPECT_EQ(prompt.Messages().size(), 1);
        EXPECT_FALSE(QFile::exists(QDir(a).filePath(bare)) || QFile::exists(QDir(here).filePath(bare)));
    }
}

// The question before a save names the very file the save then writes, on a folder where names
// differ by case: the file there whose extension differs only in case is the one asked about
// and replaced, and no second file is made beside it. The legacy export's companion file goes
// beside the file asked about, and replaces one there whatever the case of its extension.
TEST_F(ProjectCommandsTest, TheReplaceQuestionNamesTheFileTheSaveWrites)
{
    const struct {
        int item;
        const char* present;
        const char* companion;  // written beside it; "" none
        bool companionThere;
    } cases[] = {
        {3, "notes.qxa", "notes.ENT", false},
        {3, "books.QxA", "books.ent", true},
        {1, "sheet.CSV", "", false},
        {2, "text.TXT", "", false},
        {0, "ledger.CVN", "", false},
    };
    for (const auto& c : cases) {
        const QString present = QString::fromLatin1(c.present);
        const QString companion = QString::fromLatin1(c.companion);
        const QString base = present.left(present.indexOf(u'.'));
        SCOPED_TRACE(c.present);
        WriteBytes(present, "old");
        if (c.companionThere)
            WriteBytes(companion, "old");
        prompt.Clear();
        prompt.QueueAnswer(MessageAnswer::Yes);
        SaveAs(base, c.item);
        ASSERT_EQ(prompt.Messages().size(), 1);
        const QString question = prompt.Messages()[0].text;
        EXPECT_EQ(question, InFolder(present) + QStringLiteral(" already exists.\nDo you want to replace it?"));
        EXPECT_NE(FileBytes(present), QByteArray("old"));
        QStringList expected{present};
        if (!companion.isEmpty()) {
            expected << companion;
            EXPECT_NE(FileBytes(companion), QByteArray("old"));
        }
        expected.sort();
        QStringList files = QDir::current().entryList({base + QStringLiteral(".*")}, QDir::Files);
        files.sort();
        EXPECT_EQ(files, expected);
    }
}

// A name typed whole with the extension of a project type the program opens names that file,
// whatever type the list shows, and the file is read as the type its extension names: what
// opens is what the open of that type gives.
TEST_F(ProjectCommandsTest, ANameTypedWithAnotherOpenedTypesExtensionOpensThatFile)
{
    project.BusinessName = QStringLiteral("The text project");
    SaveAs(QStringLiteral("studio-nov"), 2);
    project.JournalLines[0].Notes = QStringLiteral("Only in the binary_");
    project.BusinessName = QStringLiteral("The binary project");
    SaveAs(QStringLiteral("books"), 0);
    const struct {
        const char* typed;
        int ownType;
        int listed;
        const char* businessName;
    } cases[] = {
        {"studio-nov.txt", 1, 0, "The text project"},
        {"books.cvn", 0, 1, "The binary project"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        commands->NewJEntries_Click();
        Open(typed, c.ownType);
        const std::string journal = JournalOf(project);
        const auto businessName = project.BusinessName;
        const QString projectPath = project.ProjectPath;
        ASSERT_EQ(businessName, QString::fromLatin1(c.businessName));

        commands->NewJEntries_Click();
        prompt.Clear();
        Open(typed, c.listed);
        EXPECT_TRUE(MessagesBesidesTheQuestion().isEmpty()) << MessagesBesidesTheQuestion().join(u'|').toStdString();
        EXPECT_EQ(project.BusinessName, businessName);
        EXPECT_EQ(JournalOf(project), journal);
        EXPECT_EQ(project.ProjectPath, projectPath);
    }
}

// An open that finds nothing it reads names the file the user named, with the cause: a file of
// a type the program does not open is named as typed, never with the listed type's extension
// added, and a name not there is the one typed, or its listed type's file when it has no
// extension of its own. The project stays as it was.
TEST_F(ProjectCommandsTest, AnOpenThatReadsNothingNamesTheFileTheUserNamedAndWhy)
{
    SaveAs(QStringLiteral("books"), 0);
    WriteBytes(QStringLiteral("base.csv"), "1,2\r\n");
    const struct {
        const char* typed;
        int listed;
        QString message;
    } cases[] = {
        {"base.csv", 0, QStringLiteral("base.csv is not a project file")},
        {"base.csv", 1, QStringLiteral("base.csv is not a project file")},
        {"nosuch.txt", 0, InFolder(QStringLiteral("nosuch.txt")) + QStringLiteral(" file not found")},
        {"nosuch.csv", 1, InFolder(QStringLiteral("nosuch.csv")) + QStringLiteral(" file not found")},
        {"nosuch", 0, InFolder(QStringLiteral("nosuch.cvn")) + QStringLiteral(" file not found")},
        {"nosuch", 1, InFolder(QStringLiteral("nosuch.txt")) + QStringLiteral(" file not found")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditWithoutSaving();
        const Project before = project;
        prompt.Clear();
        Open(QString::fromLatin1(c.typed), c.listed);
        EXPECT_EQ(MessagesBesidesTheQuestion(), QStringList{c.message});
        ExpectSameProject(project, before);
        ExpectWindowRestored();
    }
    EXPECT_EQ(FileBytes(QStringLiteral("base.csv")), QByteArray("1,2\r\n"));
}

// A name of blanks, or one that begins with a dot, is refused in the save dialog, whichever
// type is chosen: no file named by blanks or hidden is written, and the project keeps its path.
TEST_F(ProjectCommandsTest, ASaveRefusesABlankNameAndOneBeginningWithADot)
{
    const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
    const QString path = project.ProjectPath;
    for (int item = 0; item < 4; ++item)
        for (const char* typed : {"  ", ".dat", " .cvn"}) {
            SCOPED_TRACE(std::string(typed) + " as item " + std::to_string(item));
            prompt.Clear();
            auto driver = WhenModal<LoadSave>([typed, item](LoadSave& d) {
                d.Combo1()->setCurrentIndex(item);
                d.Combo1_Click();
                d.txtSearchSpec()->setText(QString::fromLatin1(typed));
                d.Command1_Click(1);
                EXPECT_TRUE(d.isVisible());
                d.Command1_Click(2);
            });
            EXPECT_FALSE(commands->SaveFile(1));
            EXPECT_EQ(driver->Runs(), 1);
            EXPECT_EQ(prompt.MessageTexts(), QStringList{NoFileNameNotice});
        }
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(project.ProjectPath, path);
}
