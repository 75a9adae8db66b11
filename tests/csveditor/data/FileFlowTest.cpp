/*
 * Tests the path helpers and the load and save flows that drive a SheetFileDialog. ScriptedDialog
 * answers each Ask with its next queued name and records every caption and error it was shown,
 * while its folder, type and delimiter fields serve as the dialog's current choices. The flow
 * tests check asking again after a failure until cancelled, loading a handed name without showing
 * the dialog, and taking the extension and delimiter from the dialog.
 */
#include "SheetTestSupport.h"

#include "csveditor/data/SheetFileFlow.h"
#include "csveditor/data/SpreadPaths.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each Ask records "caption/okCaption" and the error message, then takes the next answer off the
// queue. When the queue is empty it returns an empty name.
class ScriptedDialog : public SheetFileDialog {
public:
    QStringList answers;  // names chosen, one per showing; "" cancels
    QStringList errorsShown;
    QStringList captions;
    QString folder;
    QString nameText;
    QString typeExt = QStringLiteral("csv");
    QString delim = QStringLiteral("Comma");

    QString Ask(const QString& caption, const QString& okCaption, const QString& errorMessage,
                const QString&) override {
        captions << caption + u'/' + okCaption;
        errorsShown << errorMessage;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString CurrentFolder() const override { return folder; }
    void SetCurrentFolder(const QString& f) override { folder = f; }
    void SetNameText(const QString& name) override { nameText = name; }
    QString FileTypeExt() const override { return typeExt; }
    QString DelimChoice() const override { return delim; }
};

// FolderOf drops the last part after either separator, but a path with no separator comes back
// whole. FileTitleOf drops the folder and then the last extension, so C:\data.old\sales gives
// "data" through the dot in its folder name.
TEST(SpreadPaths, FolderAndTitle) {
    const struct {
        const char* path;
        const char* folder;
        const char* title;
    } cases[] = {
        {"C:\\data\\sales.csv", "C:\\data", "sales"},
        {"C:\\sales.csv", "C:", "sales"},
        {"sales.csv", "sales.csv", "sales"},
        {"sales", "sales", "sales"},
        {"C:\\data.old\\sales", "C:\\data.old", "data"},
        {"/home/ann/report.2024.csv", "/home/ann", "report.2024"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileTitleOf(c.path), c.title) << c.path;
    }
    // PathInFolder joins with one slash, also under the root, and keeps an absolute name as it is.
    EXPECT_EQ(PathInFolder("/tmp/x", "a.csv"), "/tmp/x/a.csv");
    EXPECT_EQ(PathInFolder("/", "a.csv"), "/a.csv");
    EXPECT_EQ(PathInFolder("/tmp/x", "/abs/a.csv"), "/abs/a.csv");
}

// A name handed in that does not exist ends the flow at once with NotFound and its message.
TEST(LoadFileFlow, MissingNameFromTheCommandLineEndsWithTheMessage) {
    SheetModel model;
    ScriptedDialog dialog;
    const FileOutcome outcome = LoadFileFlow(model, "/no/such/file.csv", dialog);
    EXPECT_EQ(outcome.status, FileOutcome::Status::NotFound);
    EXPECT_EQ(outcome.message, "/no/such/file.csv File not found...");
    EXPECT_TRUE(dialog.captions.isEmpty());  // no dialog, no second round
}

TEST(LoadFileFlow, DialogAsksAgainWithTheMessageUntilCancelled) {
    QTemporaryDir dir;
    SheetModel model;
    ScriptedDialog dialog;
    dialog.folder = dir.path();
    // Each message names the file the user named: the listed type's for a name without an
    // extension of its own, the name itself for one typed whole.
    dialog.answers = QStringList{"nothere.csv", "nothere", "nothere.dat", "nothere.txt"};
    const FileOutcome outcome = LoadFileFlow(model, {}, dialog);
    EXPECT_EQ(outcome.status, FileOutcome::Status::Cancelled);
    // There are four answers but five showings. The first shows no error, each later one shows the
    // failure before it, and the fifth finds no answer and cancels.
    EXPECT_EQ(dialog.captions, QStringList(5, "Open Project As.../Open"));
    EXPECT_EQ(dialog.errorsShown, QStringList({"", "nothere.csv File not found...", "nothere.csv File not found...",
                                               "nothere.dat File not found...", "nothere.txt File not found..."}));
    // Every load failed, so the model is still the new five-column grid.
    EXPECT_EQ(model.LastCol(), 5);
}

// With the Colon choice, a;b splits into two fields, so 2 lands at column 1 of row 1. A successful
// load also sets the dialog's folder and name text from the path.
TEST(LoadFileFlow, HandedNameLoadsWithTheDialogsDelimiter) {
    QTemporaryDir dir;
    const QString path = dir.filePath("semi.txt");
    WriteBytes(path, "a;b\r\n1;2\r\n");
    SheetModel model;
    ScriptedDialog dialog;
    dialog.delim = "Colon";
    dialog.typeExt = "txt";
    ASSERT_EQ(LoadFileFlow(model, path, dialog).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.NumberAt(1, 1), Currency::FromWhole(2));
    EXPECT_EQ(model.FilePath(), path);
    EXPECT_EQ(dialog.folder, dir.path());
    EXPECT_EQ(dialog.nameText, "semi.txt");
}

// SaveNm 0 asks for a name, and the typed report.txt is saved as report.csv because csv is the
// type listed.
TEST(SaveFileFlow, ExtensionIsTheChosenType) {
    QTemporaryDir dir;
    SheetModel model;
    ScriptedDialog dialog;
    dialog.folder = dir.path();
    dialog.answers = QStringList{"report.txt"};
    ASSERT_EQ(SaveFileFlow(model, 0, dialog, {}, SheetFile::WriteUtf8WithoutAsking).status, FileOutcome::Status::Done);
    EXPECT_EQ(dialog.captions, QStringList{"Save Project As.../Save"});
    EXPECT_EQ(model.FilePath(), dir.filePath("report.csv"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("report.csv")));

    // SaveNm 1 writes to the known path without asking; a cancelled dialog changes nothing.
    dialog.delim = "Tab";
    ASSERT_EQ(SaveFileFlow(model, 1, dialog, {}, SheetFile::WriteUtf8WithoutAsking).status, FileOutcome::Status::Done);
    EXPECT_TRUE(FileBytes(dir.filePath("report.csv")).startsWith("\tColumn 1 Title\t"));
    // By now the answer queue is empty, so Ask returns an empty name and the flow cancels without
    // changing FilePath.
    EXPECT_EQ(SaveFileFlow(model, 0, dialog, {}, SheetFile::WriteUtf8WithoutAsking).status, FileOutcome::Status::Cancelled);
    EXPECT_EQ(model.FilePath(), dir.filePath("report.csv"));
}

}  // namespace
