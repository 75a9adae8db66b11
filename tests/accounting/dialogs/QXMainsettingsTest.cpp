/*
 * Tests for the main settings window, driving it through QTest with a fake font probe, a scripted
 * prompt and a settings store in a temporary folder. Each fixture test builds a Project and
 * ProgramState from the startup defaults, opens the window with fixed screen metrics and a fixed
 * day, and records every RowFontChanged signal. The tests check several things: choices reach the
 * Project at once, the store is written only on OK, and values survive a binary file round trip.
 * They also check that opening alters nothing, that the font and character-set lists filter and
 * refuse typing, how Enter and closing behave, where the window is placed, and how focus moves.
 */
#include "accounting/dialogs/QXMainsettings.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/model/StartupDefaults.h"
#include "platform/ScriptedPrompt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/TabLeaves.h"

namespace qx_mainsettings_test {

namespace {

// Four fonts: Arial shows Western, Baltic and Greek; Courier only Western; a symbol font and
// a raster font that has nothing below 10 points are not offered.
class FakeFonts : public FontProbe {
public:
    QStringList ScreenFonts() const override
    {
        // The families come back unsorted and mixed in case. The window is expected to list them
        // sorted without regard to case, with Wingbats and Terminal dropped.
        return {QStringLiteral("Courier"), QStringLiteral("Wingbats"), QStringLiteral("arial narrow"),
                QStringLiteral("Arial"), QStringLiteral("Terminal")};
    }
    double SizeAtNinePoints(const QString& family) const override
    {
        // Terminal's 10.5 is what keeps it out of the font list.
        return family == QStringLiteral("Terminal") ? 10.5 : 9.0;
    }
    bool IsSymbolFont(const QString& family) const override { return family == QStringLiteral("Wingbats"); }
    QString FamilyInCharacterSet(const QString& family, int16_t set) const override
    {
        // Family matching is case-insensitive, so "arial narrow" also shows both extra sets. Any
        // other family returns "Substitute" for every set except 0, which the window is expected
        // to read as not shown.
        const bool shown = set == 0 || (family.startsWith(QStringLiteral("Arial"), Qt::CaseInsensitive) && (set == 186 || set == 161));
        return shown ? family : QStringLiteral("Substitute");
    }
    QString ResolvedFamily(const QString& family) const override { return family; }
};

// The texts are kept in index order, so indexOf on the result gives the index to pass to the
// *_Click slots.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// What the first test chooses in the window.
void ExpectChosenSettings(const Project& p)
{
    EXPECT_EQ(TextOf(p.BusinessName), QStringLiteral("Acme Traders"));
    EXPECT_EQ(TextOf(p.BusinessDetails), QStringLiteral("1 High Street\r\nSpringfield"));
    EXPECT_EQ(TextOf(p.UserPassword), QStringLiteral("s3cret"));
    // Aincress opens checked, so the single click in the first test turns auto-increment off.
    EXPECT_EQ(p.AutoIncrementId, 0);
    EXPECT_EQ(p.DateStyleIndex, 4);
    // The order matches report indexes 0 to 4 as clicked through DecimalOption.
    const int16_t places[] = {3, 0, 1, 2, 3};
    const int16_t held[] = {p.DecimalsJournals, p.DecimalsTAccounts, p.DecimalsTrialBalance,
                            p.DecimalsIncomeStatement, p.DecimalsBalanceSheet};
    for (int report = 0; report < 5; ++report)
        EXPECT_EQ(held[report], places[report]) << "report " << report;
    EXPECT_EQ(TextOf(p.UserFontName), QStringLiteral("arial narrow"));
    // 161 is the set the first test expects once it picks "Greek".
    EXPECT_EQ(p.UserFontCharset, 161);
}

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each test gets a fresh, empty store, so Stored reports "(none)" until the window writes
        // a key.
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings")));
        ApplyStartupDefaults(project, state, *settings);
        project.UserFontName = QStringLiteral("Arial");
        project.UserFontCharset = 0;
        // The separator appears in the decimal option labels; the third test switches it to a
        // comma.
        state.DecimalSeparator = u'.';
    }

    QPointer<QXMainsettings> Open()
    {
        // The day-first locale and the fixed day make the date-style samples predictable. The
        // second ScreenMetrics argument divides twips into pixels, as the placement test shows.
        QXMainsettingsServices services{project,
                                        state,
                                        *settings,
                                        prompt,
                                        LocaleInfo::DayFirst(),
                                        ScreenMetrics(QSize(1024, 768), 15),
                                        std::make_shared<FakeFonts>(),
                                        [] { return *DateSerials::FromDate(QDate(2026, 3, 7)); }};
        // The QPointer becomes null once the window deletes itself after OK.
        QPointer<QXMainsettings> window = new QXMainsettings(services);
        QObject::connect(window, &QXMainsettings::RowFontChanged,
                         [this](const QString& name, int16_t set) { rowFonts << qMakePair(name, set); });
        window->show();
        return window;
    }

    QString Stored(const char* key) const
    {
        // "(none)" is the default, so a key the window never wrote can be told apart from a stored
        // value.
        return settings->Get(CalvornApplication, SettingsSection, QString::fromLatin1(key), QStringLiteral("(none)"));
    }

    // The directory is declared before the store, so the store is destroyed first and the folder
    // is removed afterwards.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    QList<QPair<QString, int16_t>> rowFonts;
};

}  // namespace

TEST_F(SettingsWindowTest, EverySettingReachesTheProjectTheStoreAndASavedFile)
{
    QPointer<QXMainsettings> window = Open();

    // This unchecks auto-increment, so AutoIncrementId is expected to become 0.
    QTest::mouseClick(window->Aincress(), Qt::LeftButton);
    QTest::keyClicks(window->Bname(), QStringLiteral("Acme Traders"));
    QTest::keyClicks(window->BusAddress(), QStringLiteral("1 High Street"));
    // Return inside the address box adds a line break, which the Project is expected to hold as
    // CRLF.
    QTest::keyClick(window->BusAddress(), Qt::Key_Return);
    QTest::keyClicks(window->BusAddress(), QStringLiteral("Springfield"));
    QTest::keyClicks(window->EnterPassWord(), QStringLiteral("s3cret"));
    window->DateStyle_Click(4);
    const int places[] = {3, 0, 1, 2, 3};
    for (int report = 0; report < QXMainsettings::ReportCount; ++report)
        QTest::mouseClick(window->DecimalOption(report, places[report]), Qt::LeftButton);
    // The font is chosen first because a font change refills the character-set list and clears its
    // choice, as the fourth test shows.
    window->Combo2_Click(Items(window->Combo2()).indexOf(QStringLiteral("arial narrow")));
    window->Combo1_Click(Items(window->Combo1()).indexOf(QStringLiteral("Greek")));

    // The Project already holds every choice before OK is pressed.
    ExpectChosenSettings(project);
    EXPECT_EQ(rowFonts.back(), qMakePair(QStringLiteral("arial narrow"), int16_t(161)));

    // Only OK writes the store.
    EXPECT_EQ(Stored("Font"), QStringLiteral("(none)"));
    QTest::mouseClick(window->OKu(), Qt::LeftButton);
    // Deferred deletes are flushed so that a deleteLater issued on OK takes effect before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Stored("Font"), QStringLiteral("arial narrow"));
    EXPECT_EQ(Stored("FontChr"), QStringLiteral("161"));

    const QString path = dir.filePath(QStringLiteral("settings.cvn"));
    ProgressCounters counters;
    ProgressHook progress(counters);
    // Writing and rereading the file needs the same password typed into the window, so the host
    // supplies it.
    WriteBinaryProject(path, project, progress);
    Project reopened;
    QuietProjectHost host;
    host.enteredPassword = QStringLiteral("s3cret");
    ASSERT_EQ(ReadBinaryProject(path, reopened, host, progress), ProjectReadOutcome::Read);
    ExpectChosenSettings(reopened);
}

TEST_F(SettingsWindowTest, EnterInATextBoxLeavesTheWindowOpen)
{
    QPointer<QXMainsettings> window = Open();
    window->activateWindow();
    // Both single-line boxes must swallow Return and Enter without triggering OK.
    for (QWidget* box : {static_cast<QWidget*>(window->Bname()), static_cast<QWidget*>(window->EnterPassWord())}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
    }
    // The window is still open here, so the test deletes it itself.
    delete window;
}

TEST_F(SettingsWindowTest, OpeningShowsTheSettingsAndChangesNothing)
{
    // A missing business name must stay missing after opening, not become an empty string.
    project.BusinessName.reset();
    project.UserPassword = QStringLiteral("p");
    project.UserFontCharset = 186;
    project.DateStyleIndex = 3;
    project.DecimalsTrialBalance = 7;  // no option stands for it
    state.DecimalSeparator = u',';
    const Project before = project;
    QPointer<QXMainsettings> window = Open();

    EXPECT_EQ(Items(window->Combo2()),
              (QStringList{QStringLiteral("Arial"), QStringLiteral("arial narrow"), QStringLiteral("Courier")}));
    EXPECT_EQ(window->Combo2()->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(Items(window->Combo1()),
              (QStringList{QStringLiteral("Baltic"), QStringLiteral("Greek"), QStringLiteral("Western")}));
    // Set 186 is shown as "Baltic".
    EXPECT_EQ(window->Combo1()->currentText(), QStringLiteral("Baltic"));
    EXPECT_EQ(window->DateStyle()->count(), 9);
    EXPECT_EQ(window->DateStyle()->itemText(0), QStringLiteral("Default"));
    EXPECT_EQ(window->DateStyle()->currentText(), QStringLiteral("07-03-26"));
    EXPECT_EQ(window->DecimalOption(0, 2)->text(), QStringLiteral("0,00"));
    // This expectation relies on the startup defaults giving journals two places.
    EXPECT_TRUE(window->DecimalOption(0, 2)->isChecked());
    // With 7 trial-balance places, none of the four options from 0 to 3 may be checked.
    for (int places = 0; places < 4; ++places)
        EXPECT_FALSE(window->DecimalOption(2, places)->isChecked());
    EXPECT_EQ(window->EnterPassWord()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(window->Aincress()->isChecked());

    EXPECT_FALSE(project.BusinessName.has_value());
    EXPECT_EQ(project.UserPassword, before.UserPassword);
    EXPECT_EQ(project.UserFontName, before.UserFontName);
    EXPECT_EQ(project.UserFontCharset, 186);
    EXPECT_EQ(project.DateStyleIndex, 3);
    EXPECT_EQ(project.DecimalsTrialBalance, 7);
    delete window;
}

TEST_F(SettingsWindowTest, ChangingTheFontLeavesTheCharacterSetUnchosenAndTypingIsIgnored)
{
    QPointer<QXMainsettings> window = Open();
    window->Combo2_Click(Items(window->Combo2()).indexOf(QStringLiteral("Courier")));
    EXPECT_EQ(Items(window->Combo1()), QStringList{QStringLiteral("Western")});
    // After the font change no character set is selected and the Project's set falls back to 0.
    EXPECT_EQ(window->Combo1()->currentIndex(), -1);
    EXPECT_EQ(project.UserFontCharset, 0);
    EXPECT_EQ(rowFonts.back(), qMakePair(QStringLiteral("Courier"), int16_t(0)));

    // Letters typed into the font box are refused, and the shown text stays "Courier".
    QTest::keyClicks(window->Combo2()->lineEdit(), QStringLiteral("xyz"));
    EXPECT_EQ(window->Combo2()->currentText(), QStringLiteral("Courier"));
    QTest::keyClicks(window->Combo1(), QStringLiteral("w"));
    // Three refused letters from "xyz" plus the "w" make four sounds, even though "w" would match
    // "Western".
    EXPECT_EQ(prompt.Sounds(), 4) << "each letter a list leaves out is told";
    QTest::keyClick(window->Combo1(), Qt::Key_Down);
    EXPECT_EQ(window->Combo1()->currentIndex(), -1);
    EXPECT_EQ(prompt.Sounds(), 4) << "an arrow is no refusal";

    // The window system does not close it; OK does, and Escape as OK does.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    QTest::keyClicks(window->Bname(), QStringLiteral("x"));
    window->Bname()->selectAll();
    QTest::keyClick(window->Bname(), Qt::Key_Backspace);
    // Clearing the box stores an empty string, not an absent name.
    EXPECT_EQ(project.BusinessName, std::optional<QString>(QString()));
    window->OKu_Click();
    EXPECT_EQ(Stored("Font"), QStringLiteral("Courier"));
    EXPECT_EQ(Stored("FontChr"), QStringLiteral("0"));
}

TEST(SettingsWindowPlacement, BottomLies530TwipsAboveThePointerAndMayLeaveTheScreen)
{
    const ScreenMetrics screen(QSize(1024, 768), 15);
    // (3225 + 530) / 15 truncates to 250, so the top left lies at y 250, x unchanged.
    EXPECT_EQ(QXMainsettings::TopLeftAtPointer(QPoint(300, 500), screen), QPoint(300, 500 - (3225 + 530) / 15));
    // Near the top of the screen the result goes negative, so there is no clamping.
    EXPECT_LT(QXMainsettings::TopLeftAtPointer(QPoint(10, 20), screen).y(), 0);
}

// The focus passes through the font box and on to the business name, as a user's Tab does.
void PassFocusThroughTheFontBox(QXMainsettings& window)
{
    // The window must be active for focus changes to send focus-in and focus-out events.
    QApplication::setActiveWindow(&window);
    window.Combo2()->lineEdit()->setFocus(Qt::TabFocusReason);
    // Processing events after each focus change lets the font box's focus handlers run before the
    // next step.
    QApplication::processEvents();
    window.Bname()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

TEST_F(SettingsWindowTest, OpeningAndLeavingTheFontBoxKeepTheFontAndItsCharacterSet)
{
    const char* const cases[] = {
        "Courier",    // listed, not first in the list
        "Helvetica",  // not installed: the platform shows another family for it
        "arial",      // not installed under this name; "Arial" is
    };
    // Each case opens a new window on a freshly reset font and set 0.
    for (const char* stored : cases) {
        SCOPED_TRACE(stored);
        project.UserFontName = QString::fromLatin1(stored);
        project.UserFontCharset = 0;
        QPointer<QXMainsettings> window = Open();
        // The stored name is shown as given, even when the list spells it differently or lacks it.
        EXPECT_EQ(window->Combo2()->currentText(), QString::fromLatin1(stored));
        EXPECT_EQ(window->Combo1()->currentText(), QStringLiteral("Western"));
        PassFocusThroughTheFontBox(*window);
        EXPECT_EQ(window->Combo2()->currentText(), QString::fromLatin1(stored));
        EXPECT_EQ(window->Combo1()->currentText(), QStringLiteral("Western"));
        QTest::mouseClick(window->OKu(), Qt::LeftButton);
        EXPECT_EQ(Stored("Font"), QString::fromLatin1(stored));
        EXPECT_EQ(TextOf(project.UserFontName), QString::fromLatin1(stored));
        EXPECT_EQ(Stored("FontChr"), QStringLiteral("0"));
    }
}

// The character-set list takes no key, yet a keyboard user must get past it either way.
TEST_F(SettingsWindowTest, TabAndShiftTabLeaveTheCharacterSetList)
{
    QPointer<QXMainsettings> window = Open();
    window->activateWindow();
    // Key events reach the lists only once the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Choosing Courier leaves a one-item character-set list with nothing selected.
    window->Combo2_Click(Items(window->Combo2()).indexOf(QStringLiteral("Courier")));
    ExpectTabAndShiftTabLeave(window->Combo1(), prompt);
    // OK is used to close the window, since the window system cannot.
    window->OKu_Click();
}

}  // namespace qx_mainsettings_test
