#include "TapeTyping.h"
#include "WindowTyping.h"
#include "calculator/ui/CalcLoadSave.h"
#include "calculator/ui/EFbutton.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/PrinterRecorder.h"
#include "platform/Printers.h"
#include "platform/ScriptedPrompt.h"
#include "tests/controls/opensave/CurrentFolderScope.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/controls/opensave/TypedName.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/UnwritablePdf.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace calculator_periphery_test {

namespace {

const QString FileFailure = QStringLiteral("Cannot write to read only file or drive...");

class CalculatorPeripheryTest : public ::testing::Test {
protected:
    std::unique_ptr<Rolling_Caculator> Make(QString commandLine = {}) {
        CalculatorServices services{vars,
                                    clipboard,
                                    prompt,
                                    ScreenMetrics(QSize(1280, 1024), 15),
                                    QStringLiteral("1,000.10"),
                                    PointLocale(),
                                    std::move(commandLine),
                                    folder.filePath(QStringLiteral("Quorvel.cfg")),
                                    &printers,
                                    [] { return 0.35; },  // deals 3s
                                    ownFileDialog ? std::function<void(CalcLoadSave&, QWidget*)>()
                                                  : [this](CalcLoadSave&, QWidget*) { vars.ChosenFileName = dialogAnswer; },
                                    EngineVariant::Full};
        auto window = std::make_unique<Rolling_Caculator>(std::move(services));
        window->SetGameClock([this](int ms, QObject*, std::function<void()> then) { armed.push_back({ms, std::move(then)}); });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    // The game's clock, run by hand: what it was asked to call, and after how long.
    struct Armed {
        int ms;
        std::function<void()> then;
    };
    std::vector<Armed> armed;
    // Lets the time of the latest armed call pass.
    void RunLatestArmed() {
        ASSERT_FALSE(armed.empty());
        const Armed latest = armed.back();
        armed.clear();
        latest.then();
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QString Written(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QByteArray Bytes(const char* name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        for (QChar c : text) QTest::keyClick(box, c.toLatin1());
    }

    QTemporaryDir folder;
    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
    Printers printers{[this] {
        std::vector<std::unique_ptr<PrinterDevice>> devices;
        devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
        return devices;
    }()};
    QString dialogAnswer;
    bool ownFileDialog = false;  // the window's own open/save dialog instead of `dialogAnswer`
};

// A button defined in the editor is used, kept in the settings file over a restart, and a
// saved calculation opens again from the command line; a name with characters the code page
// lacks keeps them.
TEST_F(CalculatorPeripheryTest, AButtonDefinedInTheEditorOutlivesTheProgram) {
    for (const QString name : {QStringLiteral("Vat"), QStringLiteral("\u03a9m")}) {
        SCOPED_TRACE(name.toStdString());
        prompt.Clear();
        QFile::remove(Path("Quorvel.cfg"));
        {
            auto window = Make();
            window->Stific(23)->Click();
            EFbutton* editor = window->Editor();
            ASSERT_TRUE(editor && editor->isVisible());
            EXPECT_EQ(editor->F_But_name()->currentText(), QStringLiteral("Exp"));
            EXPECT_FALSE(editor->F_But_Formula()->isVisible());
            editor->Stific(18)->Click();
            editor->F_But_name()->setEditText(name);
            EXPECT_TRUE(editor->F_But_Formula()->isVisible());
            editor->F_But_Formula()->setText(QStringLiteral("x*0.2"));
            EXPECT_EQ(editor->Stific(18)->Caption(), name);
            EXPECT_EQ(window->Stific(18)->Caption(), QString());  // not before "Use"
            editor->OK(0)->Click();
            QApplication::processEvents();
            EXPECT_EQ(window->Stific(18)->Caption(), name);

            Type(window->CalAmount(0), QStringLiteral("100"));
            window->Stific(18)->Click();
            EXPECT_EQ(window->CalAmount(0)->text(), name + QStringLiteral("(100)"));
            EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("20"));

            dialogAnswer = Path("vat.Clc");
            window->LD(1)->trigger();
            ASSERT_TRUE(QFile::exists(dialogAnswer));
            window->close();
        }
        auto again = Make(QStringLiteral("\"") + Path("vat.Clc") + QStringLiteral("\""));
        EXPECT_EQ(again->Stific(18)->Caption(), name);
        EXPECT_EQ(again->Settings().buttons[18].formula, QStringLiteral("X*0.2"));
        EXPECT_EQ(again->CalAmount(0)->text(), name + QStringLiteral("(100)"));
        EXPECT_EQ(again->TotalAmount()->text(), QStringLiteral("20"));
        EXPECT_TRUE(prompt.Messages().isEmpty());
    }
}

TEST_F(CalculatorPeripheryTest, CancelLeavesTheButtonsAndASecondEditShowsThem) {
    auto window = Make();
    window->Stific(23)->Click();
    QPointer<EFbutton> editor = window->Editor();
    editor->Stific(15)->Click();
    editor->F_But_name()->setEditText(QStringLiteral("Sin"));
    EXPECT_FALSE(editor->F_But_Formula()->isVisible());
    editor->OK(1)->Click();
    QApplication::processEvents();
    EXPECT_EQ(window->Stific(15)->Caption(), QStringLiteral("Svol"));
    window->Stific(23)->Click();
    EXPECT_EQ(window->Editor()->Stific(15)->Caption(), QStringLiteral("Svol"));
    EXPECT_EQ(window->Editor()->Editor().EditIndex(), 0);
}

// A function entry edited down to its name is refused with a message at the key that would
// make it, so the calculation saved afterwards opens again with the same row and total.
TEST_F(CalculatorPeripheryTest, AnEntryEditedDownToLettersIsRefusedAndTheSavedTapeReopens) {
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("30"));
    window->Stific(3)->Click();
    ASSERT_EQ(window->CalAmount(0)->text(), QStringLiteral("Sin(30)"));
    QTest::keyClick(window->CalAmount(0), Qt::Key_End);
    for (int i = 0; i < 4; ++i) QTest::keyClick(window->CalAmount(0), Qt::Key_Backspace);
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("Sin("));
    EXPECT_TRUE(prompt.MessageTexts().contains(RowTextRefusedNotice));
    const QString total = window->TotalAmount()->text();
    dialogAnswer = Path("sin.Clc");
    window->LD(1)->trigger();
    EXPECT_TRUE(Bytes("sin.Clc").startsWith("Ferrowin 6\r\n+Sin(\r\n"));
    window->Clear_Total()->trigger();
    prompt.Clear();
    window->LD(0)->trigger();
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("Sin("));
    EXPECT_EQ(window->TotalAmount()->text(), total);
}

// The editor's name box takes no line break: the name stays as it was and the user is told.
TEST_F(CalculatorPeripheryTest, TheEditorRefusesANameWithALineBreak) {
    auto window = Make();
    window->Stific(23)->Click();
    QPointer<EFbutton> editor = window->Editor();
    editor->Stific(15)->Click();
    editor->F_But_name()->setEditText(QStringLiteral("Ab\nCd"));
    EXPECT_EQ(editor->F_But_name()->currentText(), QStringLiteral("Svol"));
    EXPECT_EQ(editor->Stific(15)->Caption(), QStringLiteral("Svol"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{ButtonNameRefusedNotice});
    editor->OK(0)->Click();
    EXPECT_EQ(window->Stific(15)->Caption(), QStringLiteral("Svol"));
}

TEST_F(CalculatorPeripheryTest, AFailedOpenLeavesTheTapeAndSaysSo) {
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("42"));
    const std::pair<const char*, QByteArray> failing[] = {
        {"bad.Clc", "Ferrowin 6\r\n+1\r\n+abc\r\n"},
        {"huge.Clc", "Ferrowin 6\r\n+123456789012345678901234567890\r\n"},  // beyond the Decimal
    };
    for (const auto& [name, bytes] : failing) {
        SCOPED_TRACE(name);
        prompt.Clear();
        dialogAnswer = Written(name, bytes);
        prompt.QueueAnswer(MessageAnswer::No);  // the typed tape is not to be saved
        window->LD(0)->trigger();
        EXPECT_EQ(prompt.MessageTexts(), (QStringList{QStringLiteral("Save changes to Untitled?"), FileFailure}));
        EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("42"));
        EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("42"));
    }
    prompt.Clear();

    // A short file is padded to cover the rows shown; a missing one is named as missing.
    dialogAnswer = Written("short.Clc", "Ferrowin 6\r\n+7\r\nx3\r\n");
    prompt.QueueAnswer(MessageAnswer::No);
    window->LD(0)->trigger();
    prompt.Clear();
    EXPECT_EQ(window->Controller().TapeData().Length(), window->K() + 1);
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("21"));
    dialogAnswer = Path("none.Clc");
    window->LD(0)->trigger();
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("21"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{Path("none.Clc") + QStringLiteral(" file not found")});
    prompt.Clear();
    dialogAnswer.clear();  // cancelled
    window->LD(1)->trigger();
    EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

// A drive that fills under the calculation's save, and under the settings' at the close, is
// named as full; the calculation and the settings on the drive stay as they were.
TEST_F(CalculatorPeripheryTest, AFullDriveIsNamedAtTheSaveAndAtTheCloseAndKeepsTheOldFiles) {
    const QByteArray keptTape = "Ferrowin 6\r\n+7\r\n";
    const QByteArray keptSettings(436, '\0');
    Written("sums.Clc", keptTape);
    Written("Quorvel.cfg", keptSettings);
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("42"));
    dialogAnswer = Path("sums.Clc");
    {
        const FileSizeLimit roomLeft(10);
        window->LD(1)->trigger();
        EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("The current drive is full")});
        prompt.Clear();
        prompt.QueueAnswer(MessageAnswer::No);  // the tape still unsaved is let go
        window->close();
    }
    EXPECT_EQ(prompt.MessageTexts(),
              (QStringList{QStringLiteral("Save changes to Untitled?"), QStringLiteral("The current drive is full")}));
    EXPECT_EQ(Bytes("sums.Clc"), keptTape);
    EXPECT_EQ(Bytes("Quorvel.cfg"), keptSettings);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Quorvel.cfg"), QStringLiteral("sums.Clc")}));
}

// The file dialog is hidden, not closed, between uses: after a save clicked on its Save button
// the next showing starts in the name box, so a new name typed there does not press Save.
TEST_F(CalculatorPeripheryTest, TheFileDialogComesBackWithTheFocusInItsNameBox) {
    const CurrentFolderScope inFolder(folder.path());
    ASSERT_TRUE(inFolder.Entered());
    ownFileDialog = true;
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("42"));
    {
        auto first = WhenModal<CalcLoadSave>([](CalcLoadSave& d) {
            d.txtSearchSpec()->setText(QStringLiteral("first"));
            QTest::mouseClick(d.Command1(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        });
        window->LD(1)->trigger();
        ASSERT_EQ(first->Runs(), 1);
    }
    ASSERT_TRUE(QFile::exists(Path("first.Clc")));
    auto second = WhenModal<CalcLoadSave>([](CalcLoadSave& d) {
        EXPECT_EQ(d.focusWidget(), d.txtSearchSpec());
        TypeNameAndEnter(d, QStringLiteral("second"));
    });
    window->LD(1)->trigger();
    EXPECT_EQ(second->Runs(), 1);
    EXPECT_TRUE(QFile::exists(Path("second.Clc")));

    // One Enter opens, as one saved.
    window->Clear_Total()->trigger();
    ASSERT_NE(window->TotalAmount()->text(), QStringLiteral("42"));
    auto open = WhenModal<CalcLoadSave>([](CalcLoadSave& d) { TypeNameAndEnter(d, QStringLiteral("second")); });
    window->LD(0)->trigger();
    EXPECT_EQ(open->Runs(), 1);
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("42"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("42"));
}

// The dialog puts ".Clc" in place of another type's extension, so "sums.txt" names sums.Clc:
// a save over a calculation other than the open one asks first, No being the default, and No
// keeps it.
TEST_F(CalculatorPeripheryTest, ASaveAsksBeforeReplacingAnotherCalculationAndNoKeepsIt) {
    const CurrentFolderScope inFolder(folder.path());
    ASSERT_TRUE(inFolder.Entered());
    ownFileDialog = true;
    const QByteArray kept = "Ferrowin 6\r\n+7\r\n";
    Written("sums.Clc", kept);
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("42"));
    const auto save = [&](const QString& name, std::optional<MessageAnswer> answer) {
        prompt.Clear();
        if (answer) prompt.QueueAnswer(*answer);
        auto driver = WhenModal<CalcLoadSave>([&](CalcLoadSave& d) {
            d.txtSearchSpec()->setText(name);
            QTest::mouseClick(d.Command1(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
            if (d.isVisible()) d.Command1_Click(2);  // the user keeps the file and cancels
        });
        window->LD(1)->trigger();
        EXPECT_EQ(driver->Runs(), 1);
    };

    save(QStringLiteral("sums.txt"), std::nullopt);  // No, the default
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("sums.Clc")));
    EXPECT_EQ(Bytes("sums.Clc"), kept);
    EXPECT_FALSE(QFile::exists(Path("sums.txt")));
    save(QStringLiteral("sums.txt"), MessageAnswer::No);
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(Bytes("sums.Clc"), kept);

    save(QStringLiteral("sums.txt"), MessageAnswer::Yes);
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_NE(Bytes("sums.Clc"), kept);

    // The calculation just saved is the open one: saving it again asks nothing.
    const QByteArray saved = Bytes("sums.Clc");
    Written("sums.Clc", kept);
    save(QStringLiteral("sums"), std::nullopt);
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(Bytes("sums.Clc"), saved);

    // On a folder where names differ by case, the question names the file the save replaces.
    Written("lower.clc", kept);
    save(QStringLiteral("lower"), MessageAnswer::Yes);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text,
              Path("lower.clc") + QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_NE(Bytes("lower.clc"), kept);
    EXPECT_FALSE(QFile::exists(Path("lower.Clc")));
}

// "small" and "small.Clc" save and open one calculation, and so do dotted names; a calculation
// whose extension differs only in case, as the home platform ignores it, is the one named.
TEST_F(CalculatorPeripheryTest, ANameWithOrWithoutItsExtensionSavesAndOpensOneCalculation) {
    const CurrentFolderScope inFolder(folder.path());
    ASSERT_TRUE(inFolder.Entered());
    ownFileDialog = true;
    auto window = Make();
    const auto throughDialog = [&](int index, const QString& name) {
        auto driver = WhenModal<CalcLoadSave>([name](CalcLoadSave& d) { TypeNameAndEnter(d, name); });
        window->LD(index)->trigger();
        EXPECT_EQ(driver->Runs(), 1);
    };
    const auto calculations = [&](const QString& base) {
        return QDir(folder.path()).entryList({base + QStringLiteral("*")}, QDir::Files);
    };
    int figure = 10;
    for (const QString& base : {QStringLiteral("small"), QStringLiteral("q1.2024")}) {
        const QString file = base + QStringLiteral(".Clc");
        for (const QString& typed : {base, file}) {
            SCOPED_TRACE(typed.toStdString());
            window->Clear_Total()->trigger();
            Type(window->CalAmount(0), QString::number(++figure));
            throughDialog(1, typed);
            EXPECT_EQ(calculations(base), QStringList{file});
            EXPECT_TRUE(Bytes(file.toLatin1().constData()).startsWith("Ferrowin 6\r\n+" + QByteArray::number(figure)));
        }
        for (const QString& typed : {base, file}) {
            SCOPED_TRACE(typed.toStdString());
            window->Clear_Total()->trigger();
            throughDialog(0, typed);
            EXPECT_EQ(window->CalAmount(0)->text(), QString::number(figure));
        }
    }

    const QByteArray up = "Ferrowin 6\r\n+77\r\n";
    Written("UP.CLC", up);
    for (const QString& typed : {QStringLiteral("UP"), QStringLiteral("UP.Clc")}) {
        window->Clear_Total()->trigger();
        throughDialog(0, typed);
        EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("77")) << typed.toStdString();
    }
    Type(window->CalAmount(1), QStringLiteral("5"));
    throughDialog(1, QStringLiteral("UP"));  // the open calculation: nothing asked
    EXPECT_EQ(calculations(QStringLiteral("UP")), QStringList{QStringLiteral("UP.CLC")});
    EXPECT_NE(Bytes("UP.CLC"), up);
    EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

// A tape opened from another folder is saved beside itself: the dialog opens in its folder
// and names it, whatever folder the program started in, and a tape of the same name there is
// left alone. An extension alone names nothing, and a name that names no tape is said to.
TEST_F(CalculatorPeripheryTest, TheFileDialogOpensBesideTheOpenTape) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a")) && QDir(folder.path()).mkdir(QStringLiteral("b")));
    const QByteArray elsewhere = "Ferrowin 6\r\n+999\r\n+888\r\n";
    const QString tape = Written("a/tape.Clc", "Ferrowin 6\r\n+111\r\n+222\r\n");
    Written("b/tape.Clc", elsewhere);
    const QString a = QDir(Path("a")).absolutePath();
    const QString b = QDir(Path("b")).absolutePath();
    const CurrentFolderScope inFolder(b);
    ASSERT_TRUE(inFolder.Entered());
    ownFileDialog = true;
    auto window = Make(tape);
    ASSERT_EQ(window->CalAmount(0)->text(), QStringLiteral("111"));
    window->Clear_Total()->trigger();
    Type(window->CalAmount(0), QStringLiteral("71"));

    struct Seen {
        QString folder, folderLine, nameBox;
        bool keptByExtensionAlone = false;
    };
    const auto throughDialog = [&](int index, const QString& name) {
        Seen seen;
        auto driver = WhenModal<CalcLoadSave>([&](CalcLoadSave& d) {
            seen = {QDir::currentPath(), d.FolderLine()->toolTip(), d.txtSearchSpec()->text()};
            d.txtSearchSpec()->setText(CalculationExtension);
            emit d.Command1(1)->Click();
            seen.keptByExtensionAlone = d.isVisible();
            d.txtSearchSpec()->setText(name);
            emit d.Command1(1)->Click();
            if (d.isVisible()) d.Command1_Click(2);
        });
        window->LD(index)->trigger();
        EXPECT_EQ(driver->Runs(), 1);
        return seen;
    };

    const Seen save = throughDialog(1, QStringLiteral("tape"));
    EXPECT_EQ(save.folder, a);
    EXPECT_EQ(save.folderLine, QDir::toNativeSeparators(a));
    EXPECT_EQ(save.nameBox, QString());
    EXPECT_TRUE(save.keptByExtensionAlone);
    EXPECT_TRUE(Bytes("a/tape.Clc").startsWith("Ferrowin 6\r\n+71\r\n")) << Bytes("a/tape.Clc").constData();
    EXPECT_EQ(Bytes("b/tape.Clc"), elsewhere);
    EXPECT_FALSE(QFile::exists(Path("a/.Clc")) || QFile::exists(Path("b/.Clc")));
    // Saved over its own file: no question, only the refusal of the extension alone.
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_EQ(prompt.Messages().size(), 1);

    // The open dialog too, though another folder has been made current meanwhile.
    prompt.Clear();
    ASSERT_TRUE(QDir::setCurrent(b));
    const Seen open = throughDialog(0, QStringLiteral("nosuch"));
    EXPECT_EQ(open.folder, a);
    ASSERT_FALSE(prompt.MessageTexts().isEmpty());
    EXPECT_EQ(prompt.MessageTexts().last(), QDir::toNativeSeparators(a + QStringLiteral("/nosuch.Clc")) +
                                                QStringLiteral(" file not found"));
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("71"));
}

TEST_F(CalculatorPeripheryTest, PrintingGoesToTheCurrentPrinter) {
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("12.5"));
    window->PrintCalc()->trigger();
    auto& recorder = static_cast<PrinterRecorder&>(printers.Current());
    ASSERT_EQ(recorder.Documents().size(), 1u);
    const auto& texts = recorder.Documents().front().pages.front().texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, QStringLiteral("12.5"));
    EXPECT_EQ(texts[3].text, QStringLiteral("12.5"));
}

TEST_F(CalculatorPeripheryTest, APdfFileThatCannotBeWrittenIsNamed) {
    const UnwritablePdf pdf;
    printers = pdf.OnlyPrinter();
    auto window = Make();
    Type(window->CalAmount(0), QStringLiteral("12.5"));
    window->PrintCalc()->trigger();
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_TRUE(pdf.NamedIn(prompt.MessageTexts()[0])) << prompt.MessageTexts()[0].toStdString();
}

TEST_F(CalculatorPeripheryTest, AGameRunsInTheTotalBoxAndEntersItsTable) {
    auto window = Make();
    window->Voxa_Invaders_Go(1)->trigger();
    EXPECT_TRUE(window->All_Timers()->isVisible());
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_EQ(armed.back().ms, VoxaGame::StartInterval);
    EXPECT_EQ(window->HiNames(0)->text(), QString());
    RunLatestArmed();
    RunLatestArmed();
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("33"));
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_EQ(armed.back().ms, 992);  // each tick comes a little sooner
    QTest::keyClick(window->TotalAmount(), Qt::Key_3);
    EXPECT_EQ(window->TotalAmount()->text(), QString());  // the second game clears every 3
    window->CalC_Button(3)->Click();  // nothing left to shoot: the keypad does nothing
    EXPECT_EQ(window->CalAmount(0)->text(), QString());

    prompt.QueueInput(QStringLiteral("Ann"));
    for (int i = 0; i <= 35; ++i) RunLatestArmed();
    EXPECT_FALSE(window->Game().Running());
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("Invaded / Score : 1"));
    EXPECT_EQ(prompt.Questions(), QStringList{QStringLiteral("Enter your Name...")});
    EXPECT_EQ(window->Settings().scores[20], (HighScore{QStringLiteral("Ann"), 1}));
    EXPECT_FALSE(window->All_Timers()->isVisible());

    // For two seconds every key and click is dropped; the window goes on painting.
    ASSERT_EQ(armed.size(), 1u);  // the pause, and no further tick
    EXPECT_EQ(armed.back().ms, 2000);
    EXPECT_TRUE(window->InputPaused());
    window->CalAmount(0)->setFocus();
    QTest::keyClick(window->CalAmount(0), Qt::Key_5);
    EXPECT_EQ(window->CalAmount(0)->text(), QString());
    RunLatestArmed();
    EXPECT_FALSE(window->InputPaused());
    QTest::keyClick(window->CalAmount(0), Qt::Key_5);
    EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("5"));
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("5"));  // the total is back
}

// After a game, once its pause is over, the total box shows the tape's total again and the keys
// go back to the caret's row with the caret where it was: typed figures, Up and a figure land
// in the tape as with no game.
TEST_F(CalculatorPeripheryTest, AGameGivesTheKeysBackToTheCaretsRowAndTheTotalComesBack) {
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        auto window = Make();
        window->CalAmount(0)->setFocus();
        WindowType(QStringLiteral("10\r20\r30"));
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(2));
        const QString total = window->TotalAmount()->text();
        window->Voxa_Invaders_Go(index)->trigger();
        prompt.QueueInput(QStringLiteral("Ann"));
        for (int tick = 0; tick < 100 && window->Game().Running(); ++tick) RunLatestArmed();
        ASSERT_FALSE(window->Game().Running());
        RunLatestArmed();  // the pause after the game
        ASSERT_FALSE(window->InputPaused());
        EXPECT_EQ(window->TotalAmount()->text(), total);
        ASSERT_EQ(QApplication::focusWidget(), window->CalAmount(2));
        WindowType(QStringLiteral("42"));
        WindowKey(Qt::Key_Up);
        WindowType(QStringLiteral("6"));
        EXPECT_EQ(window->CalAmount(2)->text(), QStringLiteral("3042"));
        EXPECT_EQ(window->CalAmount(1)->text(), QStringLiteral("206"));
        EXPECT_EQ(window->CalAmount(0)->text(), QStringLiteral("10"));
        EXPECT_EQ(window->TotalAmount()->text(), window->Controller().TotalText());
        EXPECT_NE(window->TotalAmount()->text(), total);
        armed.clear();
    }
}

// A tick armed before the game ended, or before a later tick, does nothing when its time comes.
TEST_F(CalculatorPeripheryTest, AStaleTickDoesNotRunTheGame) {
    auto window = Make();
    window->Voxa_Invaders_Go(0)->trigger();
    const std::function<void()> first = armed.front().then;
    RunLatestArmed();
    const QString shown = window->TotalAmount()->text();
    first();  // superseded by the tick that ran
    EXPECT_EQ(window->TotalAmount()->text(), shown);
    ASSERT_EQ(armed.size(), 1u);
}

}  // namespace

}  // namespace calculator_periphery_test
