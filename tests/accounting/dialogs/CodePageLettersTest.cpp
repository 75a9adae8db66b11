// Every box of the settings window, the chart editor and the extended notes whose text goes into
// the project file takes only the letters the project's code page holds, typed, pasted or
// composed; the file saved and read back holds exactly what the boxes show, and two names that
// differ only by letters the page holds stay two.
#include "accounting/dialogs/ConfigAccounts.h"
#include "accounting/dialogs/ExtraEntryNotes.h"
#include "accounting/dialogs/QXMainsettings.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/model/AccountType.h"
#include "accounting/model/RowValueParsing.h"
#include "accounting/model/StartupDefaults.h"
#include "platform/PrinterRecorder.h"
#include "tests/support/CodePageLetters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace code_page_letters_test {

namespace {

using CodePageLetters::BoxRules;
using CodePageLetters::Way;

// A font probe with fixed answers: one screen font, Arial, a size of 9 at nine points, no symbol
// fonts, and every family returned as asked. What the settings window learns of fonts therefore
// does not depend on the machine's fonts.
class Fonts : public FontProbe {
public:
    QStringList ScreenFonts() const override { return {QStringLiteral("Arial")}; }
    double SizeAtNinePoints(const QString&) const override { return 9.0; }
    bool IsSymbolFont(const QString&) const override { return false; }
    QString FamilyInCharacterSet(const QString& family, int16_t) const override { return family; }
    QString ResolvedFamily(const QString& family) const override { return family; }
};

// The chart editor's printer list holds exactly one recording device, named "Office".
std::vector<std::unique_ptr<PrinterDevice>> OnePrinter()
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Office")));
    return devices;
}

class CodePageLettersTest : public ::testing::Test {
protected:
    // The overrides of font, separator and print scale come after ApplyStartupDefaults and
    // NewStart, so they are the values the dialogs read.
    void SetUp() override
    {
        // The settings store's path lies inside this directory, so the test stops here if the
        // directory could not be made.
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings")));
        ApplyStartupDefaults(project, state, *settings);
        project.NewStart();
        project.UserFontName = QStringLiteral("Arial");
        state.DecimalSeparator = u'.';
        state.PrintScale = 1.0f;
    }

    // Returns the focusing as a closure rather than doing it now, so whoever holds it can run it
    // later and as often as needed. The box's window is made active first, and processEvents then
    // delivers the focus change before any key is sent.
    static std::function<void()> FocusOn(QWidget* box)
    {
        return [box] {
            QApplication::setActiveWindow(box->window());
            box->setFocus();
            QApplication::processEvents();
        };
    }

    // The project as a file written now and read back holds it, opened with `password`.
    Project SavedAndReopened(const QString& password = {})
    {
        // Every call writes to the same path, so a second save in one test replaces the first
        // file.
        const QString path = dir.filePath(QStringLiteral("letters.cvn"));
        ProgressCounters counters;
        ProgressHook progress(counters);
        WriteBinaryProject(path, project, progress);
        Project reopened;
        QuietProjectHost host;
        host.enteredPassword = password;
        // EXPECT rather than ASSERT, because the function returns a value. On a failed read the
        // default-constructed project is still returned, and the caller's comparisons fail as
        // well.
        EXPECT_EQ(ReadBinaryProject(path, reopened, host, progress), ProjectReadOutcome::Read);
        return reopened;
    }

    std::unique_ptr<ConfigAccounts> OpenChart()
    {
        // The print set-up callback does nothing; this fixture never prints.
        ConfigAccountsServices services{project, state, prompt, clipboard, shell, printers,
                                        [](QWidget*) {}, screen, dir.path()};
        auto editor = std::make_unique<ConfigAccounts>(services);
        editor->show();
        editor->activateWindow();
        // Keys sent by QTest reach the editor's boxes only once its window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    MemoryClipboard clipboard;
    RecordingShellOpen shell;
    Printers printers{OnePrinter()};
    ScreenMetrics screen{QSize(1024, 768), 15};
};

TEST_F(CodePageLettersTest, TheSettingsBoxesTakeOnlyHeldLettersAndTheFileKeepsWhatTheyShow)
{
    // The clock closure always returns one fixed serial, so anything the window derives from
    // today's date is the same on every run.
    QXMainsettingsServices services{project, state, *settings, prompt, LocaleInfo::DayFirst(),
                                    screen, std::make_shared<Fonts>(),
                                    [] { return *DateSerials::FromDate(QDate(2026, 3, 7)); }};
    // A QPointer to a window made with new, deleted by hand at the end of the test.
    QPointer<QXMainsettings> window = new QXMainsettings(services);
    window->show();
    CodePageLetters::ExpectOnlyHeldLettersTaken(window->Bname(), prompt, BoxRules{.focus = FocusOn(window->Bname())});
    CodePageLetters::ExpectOnlyHeldLettersTaken(window->BusAddress(), prompt,
                                                BoxRules{.focus = FocusOn(window->BusAddress())});
    // The password box takes no input method's text.
    CodePageLetters::ExpectOnlyHeldLettersTaken(
        window->EnterPassWord(), prompt,
        BoxRules{.ways = {Way::Typed, Way::Pasted}, .focus = FocusOn(window->EnterPassWord())});
    // A line of its own in the address, then a last letter in the password.
    FocusOn(window->BusAddress())();
    // Return at the end of the address adds a line break, then a second line. The check that the
    // address contains '\n' depends on this.
    window->BusAddress()->moveCursor(QTextCursor::End);
    QTest::keyClick(window->BusAddress(), Qt::Key_Return);
    QTest::keyClicks(window->BusAddress(), QStringLiteral("Springfield"));
    FocusOn(window->EnterPassWord())();
    // The password's last letter is sent as one key event whose text is "ä", as a keyboard that
    // has the key would send it.
    QTest::sendKeyEvent(QTest::Click, window->EnterPassWord(), Qt::Key_Adiaeresis, QStringLiteral("ä"),
                        Qt::NoModifier);

    const QString name = window->Bname()->text();
    const QString address = window->BusAddress()->toPlainText();
    const QString password = window->EnterPassWord()->text();
    EXPECT_TRUE(address.contains(u'\n'));
    const Project reopened = SavedAndReopened(password);
    EXPECT_EQ(TextOf(reopened.BusinessName), name);
    // The box holds '\n' but the file gives back "\r\n". For example, "…\nSpringfield" is expected
    // as "…\r\nSpringfield".
    EXPECT_EQ(TextOf(reopened.BusinessDetails), QString(address).replace(u'\n', QStringLiteral("\r\n")));
    EXPECT_EQ(TextOf(reopened.UserPassword), password);
    delete window;
}

// The message, word for word, as the user reads it.
TEST_F(CodePageLettersTest, TheMessageNamesTheLetterAndSaysWhy)
{
    QXMainsettingsServices services{project, state, *settings, prompt, LocaleInfo::DayFirst(),
                                    screen, std::make_shared<Fonts>(),
                                    [] { return *DateSerials::FromDate(QDate(2026, 3, 7)); }};
    QPointer<QXMainsettings> window = new QXMainsettings(services);
    window->show();
    FocusOn(window->Bname())();
    // The key code is the letter's own code point, the same one the message names. The letter is
    // one the project's page cannot hold.
    QTest::sendKeyEvent(QTest::Click, window->Bname(), static_cast<Qt::Key>(0x73FE), QStringLiteral("現"),
                        Qt::NoModifier);
    EXPECT_EQ(prompt.MessageTexts(),
              QStringList{QStringLiteral(
                  "The project's code page cannot hold \"現\" (U+73FE), so the text was left as it was.")});
    delete window;
}

TEST_F(CodePageLettersTest, ChartNamesTakeOnlyHeldLettersAndTwoNamesStayTwo)
{
    ChartOfAccounts& chart = project.Chart;
    // Five accounts, numbered 1100, 1110, … 1140 and named "Account 0" … "Account 4". AccountLast
    // is the index of the last account, 4.
    chart.Clear(5);
    for (int k = 0; k < 5; ++k) {
        chart.SetAccountFolio(k, Currency::FromWhole(1100 + 10 * k));
        chart.SetAccountName(k, QStringLiteral("Account %1").arg(k));
        chart.SetAccountType(k, AccountTypeCode::CurrentAsset);
    }
    chart.SetAccountLast(4);
    auto editor = OpenChart();
    // With the list unscrolled, row 4's name box shows account 4.
    QLineEdit* last = editor->RenameAccount(4);
    CodePageLetters::ExpectOnlyHeldLettersTaken(last, prompt, BoxRules{.focus = FocusOn(last)});
    const QString lastName = last->text();

    // Names that differ only by letters the page holds, typed where the page holds them: a German
    // bookkeeper's pair, then a Polish one's.
    const struct {
        const char* locale;
        int row;
        QString name;
    } names[] = {
        {"de_DE", 0, QStringLiteral("Cafe")},
        {"de_DE", 1, QStringLiteral("Café")},
        {"pl_PL", 2, QStringLiteral("Naleznosci")},
        {"pl_PL", 3, QStringLiteral("Należności")},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name.toStdString());
        // Switches the project's code page to the given locale's before each name is typed, so
        // each name's letters are ones that page holds.
        ASSERT_TRUE(CodePageLetters::UseCodePageOf(n.locale));
        QLineEdit* box = editor->RenameAccount(n.row);
        FocusOn(box)();
        // Selecting everything and pressing Backspace empties the box before the new name is
        // typed.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        // Each letter goes in as a key event, with the upper-case code point as the key and the
        // letter itself as the text.
        for (const QChar c : n.name)
            QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(QChar(c).toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        EXPECT_EQ(box->text(), n.name);
    }
    // Messages from the typing are dropped, so only what the close says is checked.
    prompt.Clear();
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();

    // Saved and read back in the Polish page, which holds every letter above.
    const Project reopened = SavedAndReopened();
    // "Cafe" and "Café" come back as two different names. The page did not fold the accented
    // letter into the plain one.
    for (const auto& n : names) EXPECT_EQ(reopened.Chart.AccountName(n.row), n.name);
    EXPECT_EQ(reopened.Chart.AccountName(4), lastName);
    // Opened again, the editor closes without finding two accounts of one name.
    project = reopened;
    auto again = OpenChart();
    EXPECT_EQ(again->RenameAccount(3)->text(), QStringLiteral("Należności"));
    EXPECT_TRUE(again->close());
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
}

TEST_F(CodePageLettersTest, ExtendedNotesTakeOnlyHeldLettersAndTheFileKeepsWhatTheyShow)
{
    project.JournalLines[1].Notes = QStringLiteral("rent_");
    project.NSelEntry(0);
    QString extendedNote = ExtendedNoteOf(project.JournalLines[1].Notes);
    auto window = std::make_unique<ExtraEntryNotes>(project, extendedNote, QStringLiteral("rent"), prompt, screen);
    window->show();
    QPlainTextEdit* box = window->ExtraNotes();
    CodePageLetters::ExpectOnlyHeldLettersTaken(box, prompt, BoxRules{.focus = FocusOn(box)});
    const QString shown = box->toPlainText();
    // Closing the window writes the box's text back into the journal line's notes, which the next
    // check reads.
    window->close();
    EXPECT_EQ(project.JournalLines[1].Notes, QStringLiteral("rent_") + shown);
    EXPECT_EQ(SavedAndReopened().JournalLines[1].Notes, QStringLiteral("rent_") + shown);
}

}  // namespace

}  // namespace code_page_letters_test
