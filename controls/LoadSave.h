#pragma once
// The programs' own modal open/save dialog: the file browser, a name box and a type list. The
// caller fills the type list and the captions, shows it, then reads the hand-over: the name
// typed or picked ("" when cancelled) and the three-letter type chosen. Its OK and Cancel only
// hide it, so the types, the name, the folder and the last picked file are there next time;
// the close box unloads it.
#include "controls/DriveControl.h"
#include "controls/ProgramFont.h"
#include "common/FixedText.h"
#include "platform/ScreenMetrics.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class Prompt;
class QComboBox;
class QLabel;
class QLineEdit;
class SuperButton;

// The program-wide values the dialog writes.
struct FileDialogHandOver {
    QString* ChosenFileName = nullptr;
    FixedText<3>* FileTypeExt = nullptr;
    std::optional<QString>* PasswordEntered = nullptr;  // cleared when the type changes
};

// The words the dialog shows; a program with other captions hands its own.
struct LoadSaveTexts {
    QString FileLabel = QStringLiteral("File Name:");
    QString CancelCaption = QStringLiteral("Cancel");
    // A showing whose OK button reads this is a save.
    QString SaveButtonCaption = QStringLiteral("Save");
    // An open dialog keeps its caption whatever type is chosen.
    QString OpenCaption = QStringLiteral("Open Project...");
    // The save caption that follows a chosen type; a type not listed keeps the caption.
    QList<QPair<QString, QString>> SaveCaptions = {
        {QStringLiteral("cvn"), QStringLiteral("Save Account As...")},
        {QStringLiteral("csv"), QStringLiteral("Save CSV As...")},
        {QStringLiteral("xls"), QStringLiteral("Save Excel 2.1 As...")},
        {QStringLiteral("txt"), QStringLiteral("Save Account Text As...")},
    };
};

// Told when OK is pressed with a name that would give the file none (LacksAName).
inline const QString NoFileNameNotice =
    QStringLiteral("Type a name for the file before its extension: a name cannot be blank or begin with a dot.");

// Told, after the file's full name, when the name typed in a save is that of a folder.
inline const QString FolderInTheWayNotice =
    QStringLiteral(" is a folder.\nA file cannot replace a folder: type another name for the file.");

class LoadSave : public QDialog {
    Q_OBJECT
public:
    // `prompt` is where the dialog asks before a save replaces another file: each program hands
    // its own message boxes, so no save through the dialog can go without the question.
    LoadSave(FileDialogHandOver handOver, Prompt& prompt, ProgramFont programFont = {},
             ScreenMetrics metrics = ScreenMetrics::Primary(), DriveSources sources = {}, LoadSaveTexts texts = {});
    ~LoadSave() override;

    // What a caller does before showing: the type list ("*.cvn", ..., default first), the
    // window's caption and the OK button's caption.
    void Prepare(const QStringList& patterns, const QString& caption, const QString& okCaption);
    // Shows the dialog modally over `owner` and returns once it is hidden or closed.
    void ShowModal(QWidget* owner);
    // The file a save writes for `name`, as every save forms it: the name with the chosen
    // type's extension (FileOfType), in the current folder (the one browsed to).
    QString SaveTarget(const QString& name) const;
    // For a dialog that windows of different documents share: the name box keeps the name
    // left by the last showing only when that was over `user` too, and starts empty, as a
    // first showing does, when it was over another window.
    void StartNameFor(const QWidget* user);
    // The file open in the program, which a save may write again without a question; the
    // showing opens in its folder (OpenInFolderOf). Each Prepare forgets it.
    void SetOpenFile(const QString& path);
    // The document open in the program ("" when it has no file): the next showing opens in
    // its folder, or where the last use left the current folder when there is none, so that
    // a name typed there lands beside the document rather than in the folder the program was
    // started from. Each Prepare forgets it.
    void OpenInFolderOf(const QString& documentPath) { documentPath_ = documentPath; }

    DriveControl* DriveList() const { return driveList_; }
    QLabel* FileLabel() const { return fileLabel_; }
    QLineEdit* txtSearchSpec() const { return txtSearchSpec_; }
    QWidget* Borderture() const { return borderture_; }
    // The line that names the folder the list shows and a name typed is read in.
    QLabel* FolderLine() const { return folderLine_; }
    QComboBox* Combo1() const { return combo1_; }
    SuperButton* Command1(int index) const { return index == 1 ? ok_ : cancel_; }
    bool Loaded() const { return loaded_; }

    // The handlers, public so that hosts and tests can run them as the controls do.
    void Combo1_Click();
    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // The close box: the dialog is unloaded and the caller sees a cancel.
    void reject() override;
    // Every showing starts in the name box, after the showing's own changes to the name.
    void setVisible(bool visible) override;

private:
    void Load();
    void Unload();
    void CreateDriveList();
    void Layout();
    void TakeListFileName();
    void StartInNameBox();
    // The document's folder, else the one the last use left, else its nearest parent still there.
    void EnterShowingFolder();
    // Notes the current folder while it is there; false when it has gone.
    bool RememberCurrentFolder();
    void ShowFolder();
    bool NameBoxKey(QKeyEvent* event);
    QString ChosenExtension() const;  // ".cvn"
    // False when the save would replace another existing file and the user does not want it.
    bool MayWrite(const QString& name);

    FileDialogHandOver handOver_;
    LoadSaveTexts texts_;
    ProgramFont programFont_;
    ScreenMetrics metrics_;
    DriveSources sources_;
    bool loaded_ = false;
    bool saving_ = false;
    QString preparedCaption_;
    QPointer<const QWidget> nameUser_;
    QString openFile_;
    QString documentPath_;
    // The last folder the dialog found current: once deleted, the current folder has no path.
    QString lastFolder_;
    Prompt& prompt_;

    DriveControl* driveList_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLabel* folderLine_ = nullptr;
    QLineEdit* txtSearchSpec_ = nullptr;
    QWidget* borderture_ = nullptr;
    QComboBox* combo1_ = nullptr;
    SuperButton* ok_ = nullptr;
    SuperButton* cancel_ = nullptr;
};
