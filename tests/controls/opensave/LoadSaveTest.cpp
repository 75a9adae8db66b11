#include "BrowserFolder.h"

#include "controls/FileNameCharacters.h"
#include "controls/LoadSave.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/HeldOverDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include "ModalDriver.h"
#include "TypedName.h"
#include <QtTest/QTest>

namespace load_save_test {

namespace {

const QStringList SaveTypes{"*.cvn", "*.csv", "*.txt", "*.QXA"};
const QStringList OpenTypes{"*.cvn", "*.txt"};

void SendMouse(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

int IndexOf(const DriveControl& list, const QString& name)
{
    for (int i = 1; i <= list.EntryCount(); ++i)
        if (list.EntryName(i) == name)
            return i;
    return -1;
}

QPointF RowPoint(const DriveControl& list, int index)
{
    const int k = index - list.sFiles()->Value();
    return QPointF(2000.0 / list.TwipsPerPixel(), (k + 0.5) * list.ListRowHeight() / list.TwipsPerPixel());
}

// What a program keeps of the dialog's results.
struct FileDialogValues {
    QString ChosenFileName;
    FixedText<3> FileTypeExt;
    std::optional<QString> PasswordEntered;
};

class LoadSaveTest : public BrowserFolder {
protected:
    void SetUp() override
    {
        BrowserFolder::SetUp();
        state.PasswordEntered = QStringLiteral("secret");
        dialog = std::make_unique<LoadSave>(FileDialogHandOver{&state.ChosenFileName, &state.FileTypeExt, &state.PasswordEntered}, prompt, ProgramFont{},
                                            ScreenMetrics(QSize(1024, 768), 15), Sources());
    }
    void TearDown() override
    {
        dialog.reset();
        BrowserFolder::TearDown();
    }

    void ShowWith(const QStringList& types, int caption, int ok)
    {
        dialog->Prepare(types, caption == 111 ? QStringLiteral("Open Project...") : QStringLiteral("Save As..."),
                        ok == 285 ? QStringLiteral("Open") : QStringLiteral("Save"));
        dialog->show();
    }

    void Choose(int item)
    {
        dialog->Combo1()->setCurrentIndex(item);
        dialog->Combo1_Click();
    }

    void ClickFile(const QString& name, bool twice = false)
    {
        DriveControl& list = *dialog->DriveList();
        const QPointF p = RowPoint(list, IndexOf(list, name));
        SendMouse(list, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        SendMouse(list, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        if (twice) {
            SendMouse(list, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
            SendMouse(list, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        }
    }

    FileDialogValues state;
    ScriptedPrompt prompt;
    std::unique_ptr<LoadSave> dialog;
};

}  // namespace

TEST_F(LoadSaveTest, ShowingStartsWithTheFirstTypeAndItsFilter)
{
    ShowWith(OpenTypes, 111, 285);
    EXPECT_EQ(state.FileTypeExt.ToQString(), QStringLiteral("cvn"));
    EXPECT_EQ(dialog->Combo1()->currentText(), QStringLiteral("*.cvn"));
    EXPECT_EQ(dialog->DriveList()->ExtensionFilter(), QStringLiteral(".cvn"));
    EXPECT_EQ(dialog->FileLabel()->text(), QStringLiteral("File Name:"));
    EXPECT_EQ(dialog->Command1(2)->Caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->Command1(1)->Caption(), QStringLiteral("Open"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open Project..."));
    // The designed window is smaller than the limits, so it opens at the smallest size.
    EXPECT_EQ(dialog->size(), QSize(513, 311));
    dialog->resize(300, 200);
    EXPECT_EQ(dialog->size(), QSize(513, 311));
}

TEST_F(LoadSaveTest, ChoosingATypeSetsTheTypeClearsThePasswordAndMayRetitle)
{
    struct Case {
        QStringList types;
        int caption;
        int item;
        const char* type;
        const char* title;
        const char* name;  // the name box after "typed" and the choice
    };
    const Case cases[] = {
        {SaveTypes, 166, 2, "txt", "Save Account Text As...", "typed.txt"},
        {SaveTypes, 166, 1, "csv", "Save CSV As...", "typed.csv"},
        {SaveTypes, 166, 0, "cvn", "Save Account As...", "typed.cvn"},
        {SaveTypes, 166, 3, "QXA", "Save As...", "typed.QXA"},
        {{"*.xls", "*.htm", "*.rtf"}, 166, 0, "xls", "Save Excel 2.1 As...", "typed.xls"},
        {{"*.xls", "*.htm", "*.rtf"}, 166, 2, "rtf", "Save As...", "typed.rtf"},
        {OpenTypes, 111, 1, "txt", "Open Project...", ""},  // an open starts afresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ShowWith(c.types, c.caption, c.caption == 111 ? 285 : 165);
        state.PasswordEntered = QStringLiteral("secret");
        QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("typed"));
        Choose(c.item);
        EXPECT_EQ(state.FileTypeExt.ToQString(), QString::fromLatin1(c.type));
        EXPECT_EQ(state.PasswordEntered, QString());
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(dialog->DriveList()->ExtensionFilter(), QStringLiteral(".") + QString::fromLatin1(c.type));
        EXPECT_EQ(dialog->txtSearchSpec()->text(), QString::fromLatin1(c.name));
        dialog->hide();
    }
}

// A save keeps the name through each change of type, the extension following the type, so the
// next Return saves what was typed; and the caption follows the type at every change, back to
// the showing's own where the type has none (no "Save CSV As..." over an htm save).
TEST_F(LoadSaveTest, AChangeOfTypeInASaveKeepsTheNamesStemAndTheCaptionFollowsTheType)
{
    ShowWith({"*.xls", "*.csv", "*.htm", "*.txt"}, 166, 165);
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("q1.2024"));
    const struct {
        int item;
        const char* title;
        const char* name;
    } steps[] = {
        {1, "Save CSV As...", "q1.2024.csv"},
        {2, "Save As...", "q1.2024.htm"},
        {0, "Save Excel 2.1 As...", "q1.2024.xls"},
        {3, "Save Account Text As...", "q1.2024.txt"},
        {2, "Save As...", "q1.2024.htm"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        Choose(step.item);
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(step.title));
        EXPECT_EQ(dialog->txtSearchSpec()->text(), QString::fromLatin1(step.name));
    }
    QTest::keyClick(dialog->txtSearchSpec(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChosenFileName, QStringLiteral("q1.2024.htm"));
    EXPECT_EQ(QFileInfo(dialog->SaveTarget(state.ChosenFileName)).fileName(), QStringLiteral("q1.2024.htm"));
}

// Windows that share the dialog: a name left by the showing over one is not offered over
// another, which starts as a first showing does; over the same window it is.
TEST_F(LoadSaveTest, ANameLeftOverOneWindowIsNotOfferedOverAnother)
{
    QWidget balanceSheet, ledger;
    dialog->Prepare({"*.xls"}, QStringLiteral("Save As..."), QStringLiteral("Save"));
    dialog->StartNameFor(&balanceSheet);
    dialog->show();
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("bs"));
    dialog->Command1_Click(2);

    dialog->Prepare({"*.xls"}, QStringLiteral("Save As..."), QStringLiteral("Save"));
    dialog->StartNameFor(&balanceSheet);
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("bs"));

    dialog->StartNameFor(&ledger);
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QString());
    dialog->txtSearchSpec()->setText(QStringLiteral("ledger"));
    {
        QWidget gone;
        dialog->StartNameFor(&gone);
        dialog->txtSearchSpec()->setText(QStringLiteral("gone"));
    }
    // A window closed since: another window, even one made where it stood.
    QWidget next;
    dialog->StartNameFor(&next);
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QString());
}

// A name that is a folder's: no save can replace a folder, so the dialog says so and keeps the
// name box for another name, rather than ask whether to replace a "file".
TEST_F(LoadSaveTest, ASaveNamingAFolderIsToldItIsAFolderAndAsksNothing)
{
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("out.csv")));
    ShowWith(SaveTypes, 166, 165);
    Choose(1);
    dialog->txtSearchSpec()->setText(QStringLiteral("out"));
    prompt.QueueAnswer(MessageAnswer::Ok);
    dialog->Command1_Click(1);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text, QDir::toNativeSeparators(QDir(folder_).filePath(QStringLiteral("out.csv"))) +
                                             QStringLiteral(" is a folder.\nA file cannot replace a folder: type "
                                                            "another name for the file."));
    EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QFileInfo(QDir(folder_).filePath(QStringLiteral("out.csv"))).isDir());
}

TEST_F(LoadSaveTest, TheNameBoxRefusesPathCharactersAndHandsOverWhatItHolds)
{
    ShowWith(SaveTypes, 166, 165);
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("a/b\\c:d*e?f\"g<h>i|j k.cvn"));
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("abcdefghij k.cvn"));
    EXPECT_EQ(state.ChosenFileName, QStringLiteral("abcdefghij k.cvn"));
    // Each is told, with why: the box shows nothing of it.
    EXPECT_EQ(prompt.Sounds(), 9);
    ASSERT_EQ(prompt.Messages().size(), 9);
    EXPECT_TRUE(prompt.Messages().front().text.contains(QStringLiteral("| * \" / : < > ? \\")));
    // A full box leaves out the next character with the sound alone.
    prompt.Clear();
    dialog->txtSearchSpec()->setText(QString(256, u'n'));
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("x"));
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QString(256, u'n'));
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(LoadSaveTest, OkNeedsANameCancelAndTheCloseBoxHandBackNothing)
{
    ShowWith(SaveTypes, 166, 165);
    dialog->Command1_Click(1);
    EXPECT_TRUE(dialog->isVisible());

    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("books"));
    dialog->Command1_Click(1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChosenFileName, QStringLiteral("books"));

    // Hidden, not unloaded: the name is still there next time.
    ShowWith(SaveTypes, 166, 165);
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("books"));
    dialog->Command1_Click(2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChosenFileName, QString());

    ShowWith(SaveTypes, 166, 165);
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("more"));
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChosenFileName, QString());
    EXPECT_FALSE(dialog->Loaded());
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QString());
    EXPECT_EQ(dialog->Combo1()->count(), 0);
}

// The dialog comes back hidden, not new, so a use that ended on OK must not leave the focus
// there: the first letter typed at the next showing would press it.
TEST_F(LoadSaveTest, EveryShowingStartsInTheNameBoxWhereTypingReplacesTheLastName)
{
    struct Ending {
        const char* how;
        std::function<void()> end;
    };
    const Ending endings[] = {
        {"click on OK", [&] { QTest::mouseClick(dialog->Command1(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15)); }},
        {"Enter", [&] { QTest::keyClick(dialog->txtSearchSpec(), Qt::Key_Return); }},
        {"click on Cancel", [&] { QTest::mouseClick(dialog->Command1(2), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15)); }},
    };
    for (const Ending& e : endings) {
        ShowWith(SaveTypes, 166, 165);
        QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("first"));
        e.end();
        ASSERT_FALSE(dialog->isVisible()) << e.how;

        ShowWith(SaveTypes, 166, 165);
        EXPECT_EQ(dialog->focusWidget(), dialog->txtSearchSpec()) << e.how;
        TypeOnFocus(*dialog, QStringLiteral("second"));
        EXPECT_TRUE(dialog->isVisible()) << e.how;
        EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("second")) << e.how;
        dialog->hide();
    }
}

TEST_F(LoadSaveTest, EscapeCancelsTheDialogAndHandsBackNothing)
{
    ShowWith(SaveTypes, 166, 165);
    dialog->txtSearchSpec()->setText(QStringLiteral("typed"));
    QTest::keyClick(dialog->txtSearchSpec(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChosenFileName, QString());
}

// The box takes the picked file's whole name: cut at its last dot, "sheet.xls" would name
// sheet.cvn to a save, since the chosen type replaces a typed type's extension.
TEST_F(LoadSaveTest, EveryReleaseOnTheListPutsTheLastPickedFileInTheNameBox)
{
    ShowWith(OpenTypes, 111, 285);
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("typed"));
    // A folder opened before any file was picked empties the name box.
    ClickFile(QStringLiteral("beta"));
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QString());
    ClickFile(QDir::toNativeSeparators(QDir(folder_).filePath("beta")) + QDir::separator() + "..");
    ClickFile(QStringLiteral("sheet.xls.cvn"));
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("sheet.xls.cvn"));
    EXPECT_EQ(dialog->SaveTarget(dialog->txtSearchSpec()->text()), QDir(folder_).filePath("sheet.xls.cvn"));
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("2"));
    ClickFile(QStringLiteral("Alpha"));
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("sheet.xls.cvn"));
    EXPECT_EQ(QDir::currentPath(), QDir(folder_).filePath("Alpha"));
    // A file picked under another type gives the chosen type's name.
    Choose(1);
    ClickFile(QDir::toNativeSeparators(QDir(folder_).filePath("Alpha")) + QDir::separator() + "..");
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("sheet.xls.txt"));
}

TEST_F(LoadSaveTest, ADoubleClickOnAFileAcceptsItAndTheFolderStaysForTheNextShowing)
{
    ShowWith(OpenTypes, 111, 285);
    ClickFile(QStringLiteral("a.CVN"), true);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ChosenFileName, QStringLiteral("a.CVN"));

    ShowWith(SaveTypes, 166, 165);
    EXPECT_EQ(dialog->DriveList()->CurrentPath(), QDir::toNativeSeparators(folder_));
    EXPECT_EQ(dialog->txtSearchSpec()->text(), QStringLiteral("a.CVN"));
    EXPECT_EQ(state.FileTypeExt.ToQString(), QStringLiteral("cvn"));
}

// A save gives the typed name the chosen type's extension, in place of another type's, so a
// name may stand for a file the user does not see: OK asks before replacing an existing file
// other than the open one, No being the default, and No leaves the dialog open without a name.
TEST_F(LoadSaveTest, ASaveAsksBeforeItReplacesAnotherFile)
{
    const struct {
        const char* name;
        int ok;             // 165 Save, 285 Open
        const char* open;   // the file open in the program
        bool asks;
    } cases[] = {
        {"b.txt", 165, "", true},           // b.cvn
        {"sheet.xls.csv", 165, "", true},   // sheet.xls.cvn
        {"b", 165, "", true},
        {"a", 165, "", true},               // a.CVN: the same file where names ignore case
        {"b.2024", 165, "", false},         // b.2024.cvn
        {"fresh", 165, "", false},
        {"b.txt", 165, "b.cvn", false},     // saving the open file again
        {"b.txt", 285, "", false},          // an open replaces nothing
    };
    for (const auto& c : cases) {
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            const QString how = QString::fromLatin1(c.name) + (answer == MessageAnswer::Yes ? " Yes" : " No");
            prompt.Clear();
            ShowWith(SaveTypes, c.ok == 285 ? 111 : 166, c.ok);
            dialog->SetOpenFile(QString::fromLatin1(c.open));
            dialog->txtSearchSpec()->setText(QString::fromLatin1(c.name));
            prompt.QueueAnswer(answer);
            dialog->Command1_Click(1);
            EXPECT_EQ(prompt.Messages().size(), c.asks ? 1 : 0) << how.toStdString();
            const bool kept = c.asks && answer == MessageAnswer::No;
            EXPECT_EQ(dialog->isVisible(), kept) << how.toStdString();
            if (c.asks && !prompt.Messages().isEmpty()) {
                EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
                EXPECT_TRUE(prompt.Messages()[0].text.contains(QFileInfo(dialog->SaveTarget(c.name)).fileName()));
            }
            if (kept) {
                dialog->Command1_Click(2);
                EXPECT_EQ(state.ChosenFileName, QString());
            } else {
                EXPECT_EQ(state.ChosenFileName, QString::fromLatin1(c.name)) << how.toStdString();
                if (!c.asks) break;  // no question: the answer plays no part
            }
        }
    }
    EXPECT_EQ(QFile(QDir(folder_).filePath("b.cvn")).size(), 1);
}

// A held Return in the name box presses OK, and the question whether to replace the file comes
// up while the key is still down: it stays up through twenty repeats and the key's release, and
// the next Return answers it with its default, No. The file is kept.
TEST_F(LoadSaveTest, TheReplaceQuestionAHeldReturnBringsUpWaitsForAFreshPress)
{
    QtPrompt shownPrompt;
    LoadSave saveAs(FileDialogHandOver{&state.ChosenFileName, &state.FileTypeExt, &state.PasswordEntered}, shownPrompt,
                    ProgramFont{}, ScreenMetrics(QSize(1024, 768), 15), Sources());
    saveAs.Prepare(SaveTypes, QStringLiteral("Save As..."), QStringLiteral("Save"));
    saveAs.show();
    saveAs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&saveAs));
    saveAs.txtSearchSpec()->setFocus();
    saveAs.txtSearchSpec()->setText(QStringLiteral("b"));
    QString question;
    const HeldOverDialog seen = HoldOverDialog(Qt::Key_Return, [&] { return MessageBoxShown(question); });
    EXPECT_EQ(question, QDir(folder_).filePath(QStringLiteral("b.cvn")) + QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(seen.upAfterRelease);
    EXPECT_FALSE(seen.upAfterFreshPress);
    // No: the dialog stays for another name.
    EXPECT_TRUE(saveAs.isVisible());
}

TEST_F(LoadSaveTest, ShowModalReturnsOnceTheUserHasChosen)
{
    dialog->Prepare(OpenTypes, QStringLiteral("Open Project..."), QStringLiteral("Open"));
    auto driver = WhenModal<LoadSave>([this](LoadSave& modal) {
        EXPECT_EQ(&modal, dialog.get());
        QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("proj"));
        // The first Enter in the name box takes the focus to OK and presses it.
        QTest::keyClick(dialog->txtSearchSpec(), Qt::Key_Return);
        EXPECT_EQ(dialog->focusWidget(), dialog->Command1(1));
    });
    dialog->ShowModal(nullptr);
    EXPECT_EQ(driver->Runs(), 1);
    EXPECT_EQ(state.ChosenFileName, QStringLiteral("proj"));
    EXPECT_FALSE(dialog->isVisible());
}

// The line under the list names the folder a typed name is read in: the one the showing came
// up in (the open document's, when the caller names one) and every folder opened in the list.
TEST_F(LoadSaveTest, TheFolderLineFollowsTheFolderShown)
{
    const QString beta = QDir(folder_).filePath(QStringLiteral("beta"));
    const QString alpha = QDir(folder_).filePath(QStringLiteral("Alpha"));
    dialog->Prepare(OpenTypes, QStringLiteral("Open Project..."), QStringLiteral("Open"));
    dialog->OpenInFolderOf(QDir(beta).filePath(QStringLiteral("books.cvn")));
    dialog->show();
    EXPECT_EQ(QDir::currentPath(), beta);
    EXPECT_EQ(dialog->FolderLine()->toolTip(), QDir::toNativeSeparators(beta));
    ClickFile(QDir::toNativeSeparators(beta) + QDir::separator() + "..");
    EXPECT_EQ(dialog->FolderLine()->toolTip(), QDir::toNativeSeparators(folder_));
    ClickFile(QStringLiteral("Alpha"));
    EXPECT_EQ(dialog->FolderLine()->toolTip(), QDir::toNativeSeparators(alpha));
    dialog->Command1_Click(2);

    // Without a document the showing stays where the last one left off; a document's folder
    // that is gone leaves it there too.
    for (const QString& document : {QString(), QDir(folder_).filePath(QStringLiteral("gone/books.cvn"))}) {
        dialog->Prepare(OpenTypes, QStringLiteral("Open Project..."), QStringLiteral("Open"));
        dialog->OpenInFolderOf(document);
        dialog->show();
        EXPECT_EQ(QDir::currentPath(), alpha) << document.toStdString();
        EXPECT_EQ(dialog->FolderLine()->toolTip(), QDir::toNativeSeparators(alpha));
        dialog->Command1_Click(2);
    }
}

// A character no file name holds is refused however it reaches the name box, with the reason:
// pasted, dropped or composed, as typed. The box keeps what it had; a file picked in the list
// that holds such a character (this platform allows them) stands and can still be edited.
TEST_F(LoadSaveTest, TheNameBoxRefusesPathCharactersPastedDroppedOrComposed)
{
    ShowWith(SaveTypes, 166, 165);
    QLineEdit& box = *dialog->txtSearchSpec();
    const auto paste = [&box](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&box, QKeySequence::Paste);
    };
    const auto drop = [&box](const QString& text) {
        QMimeData data;
        data.setText(text);
        // Dropped behind what the box holds.
        const QPoint end(box.width() - 2, box.height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
    };
    const auto compose = [&box](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    };
    const struct {
        const char* how;
        std::function<void(const QString&)> enter;
    } routes[] = {{"paste", paste}, {"drop", drop}, {"input method", compose}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.how);
        box.setText(QStringLiteral("q"));
        box.end(false);
        prompt.Clear();
        for (const char* refused : {"a/b", "c\\d", "e:f", "|", "x*y?\"<>"}) {
            route.enter(QString::fromLatin1(refused));
            EXPECT_EQ(box.text(), QStringLiteral("q")) << refused;
        }
        EXPECT_EQ(prompt.Sounds(), 5);
        EXPECT_EQ(prompt.MessageTexts(), QStringList(5, RefusedNameCharacterNotice));
        prompt.Clear();
        route.enter(QStringLiteral("uarter"));
        EXPECT_EQ(box.text(), QStringLiteral("quarter"));
        EXPECT_EQ(prompt.Sounds(), 0);
    }
    EXPECT_EQ(state.ChosenFileName, QStringLiteral("quarter"));

    // A name set by the program is taken whole, and typing on keeps what it holds.
    box.setText(QStringLiteral("a:b"));
    QTest::keyClicks(&box, QStringLiteral("c"));
    EXPECT_EQ(box.text(), QStringLiteral("a:bc"));
    QTest::keyClicks(&box, QStringLiteral(":"));
    EXPECT_EQ(box.text(), QStringLiteral("a:bc"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{RefusedNameCharacterNotice});
    dialog->Command1_Click(2);
}

// A name that leaves the file no name of its own, or one that begins with a dot, would save a
// file named by blanks or a hidden one that no list shows: OK refuses it with the sound and why,
// the dialog stays and nothing is handed over, in a save and in an open.
TEST_F(LoadSaveTest, OkRefusesABlankNameAndOneBeginningWithADot)
{
    for (const int ok : {165, 285}) {
        ShowWith(ok == 165 ? SaveTypes : OpenTypes, ok == 165 ? 166 : 111, ok);
        for (const char* typed : {"  ", "   .cvn", " .", ".dat", ".dat.cvn", ".cvn", "."}) {
            SCOPED_TRACE(typed);
            prompt.Clear();
            dialog->txtSearchSpec()->setText(QString::fromLatin1(typed));
            dialog->Command1_Click(1);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(prompt.Sounds(), 1);
            EXPECT_EQ(prompt.MessageTexts(), QStringList{NoFileNameNotice});
        }
        dialog->Command1_Click(2);
        EXPECT_EQ(state.ChosenFileName, QString());
    }
}

// The folder the dialog was left in has been deleted: the current folder then names no folder
// at all. The next showing opens in the nearest parent still there, lists it and names it;
// a dialog that never knew a folder opens in the home folder.
TEST_F(LoadSaveTest, AShowingWhoseFolderIsGoneOpensInItsNearestParent)
{
    QDir root(folder_);
    ASSERT_TRUE(root.mkpath(QStringLiteral("gone/deeper")));
    const QString deeper = root.filePath(QStringLiteral("gone/deeper"));
    ASSERT_TRUE(QDir::setCurrent(deeper));
    ShowWith(SaveTypes, 166, 165);
    ASSERT_EQ(dialog->FolderLine()->toolTip(), QDir::toNativeSeparators(deeper));
    dialog->Command1_Click(2);

    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("gone"))).removeRecursively());
    ShowWith(SaveTypes, 166, 165);
    EXPECT_EQ(QDir::currentPath(), folder_);
    EXPECT_EQ(dialog->FolderLine()->toolTip(), QDir::toNativeSeparators(folder_));
    EXPECT_NE(IndexOf(*dialog->DriveList(), QStringLiteral("b.cvn")), -1);
    QTest::keyClicks(dialog->txtSearchSpec(), QStringLiteral("kept"));
    dialog->Command1_Click(1);
    EXPECT_EQ(dialog->SaveTarget(state.ChosenFileName), root.filePath(QStringLiteral("kept.cvn")));

    // Deleted before the dialog was ever made.
    ASSERT_TRUE(root.mkpath(QStringLiteral("brief")));
    ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("brief"))));
    ASSERT_TRUE(root.rmdir(QStringLiteral("brief")));
    LoadSave fresh(FileDialogHandOver{&state.ChosenFileName, &state.FileTypeExt, nullptr}, prompt, ProgramFont{},
                   ScreenMetrics(QSize(1024, 768), 15), Sources());
    fresh.Prepare(SaveTypes, QStringLiteral("Save As..."), QStringLiteral("Save"));
    fresh.show();
    EXPECT_EQ(QDir::currentPath(), QDir::homePath());
    EXPECT_EQ(fresh.FolderLine()->toolTip(), QDir::toNativeSeparators(QDir::homePath()));
    fresh.Command1_Click(2);
}

}  // namespace load_save_test
