#pragma once
// The journal window's project commands: New Project, Open (LoadDATA) and Save (SaveFile).
// They ask for the file through the open/save dialog, show the progress window, call the
// project file routines and report failures with the file-error message. An open reads into
// a fresh project and puts it in place only when the read succeeded, so a refused, foreign
// or damaged file leaves the project the user had, unsaved changes included.
#include "controls/LoadSave.h"
#include "accounting/files/ProgressHook.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/ui/ProjectCommandsWindow.h"
#include "common/DocumentChanges.h"
#include "controls/SaveChangesQuestion.h"
#include "platform/LocaleInfo.h"
#include "platform/ProgramExit.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct ProjectCommandServices {
    Project& project;
    ProgramState& state;
    Prompt& prompt;
    ProgramExit& exit;
    LocaleInfo locale;
    LoadSave& dialog;  // the program's one open/save dialog
    ProjectWindow& window;
    ScreenMetrics screen = ScreenMetrics::Primary();
};

namespace ProjectHelp {
// Help texts of the project panel's buttons in help mode.
QString NewProject();
QString Open();
QString SaveAs();
}  // namespace ProjectHelp

class ProjectCommands {
public:
    explicit ProjectCommands(ProjectCommandServices services);
    ~ProjectCommands();
    ProjectCommands(const ProjectCommands&) = delete;
    ProjectCommands& operator=(const ProjectCommands&) = delete;

    // 0 = Save (asks for a name only when the project has none), 1 = Save As. True when the
    // project was written whole, as its binary project file.
    bool SaveFile(int16_t Index);
    // 0 = ask through the open dialog; 1 = open the binary project file named by
    // ChosenFileName (the command line).
    void LoadDATA(int32_t Ld);
    // An empty journal with the chart, the settings, the password and the groups kept.
    void NewJEntries_Click();

    // "Calvorn V9.41 : " followed by the path and blanks.
    static QString CaptionFor(const QString& projectPath);
    // The caption's text before the project's name, where the mark of unsaved changes goes.
    static QString CaptionStart();

    // Unsaved changes: whether the project differs from its file, and the question before the
    // project is left. True when it may be left (unchanged, saved, or the user said No).
    DocumentChanges& Changes() { return changes_; }
    bool MayLeaveProject();
    // The session's end: the question when the session lets the program ask, none otherwise.
    bool MayEndSession(const SaveChangesQuestion::SessionEnd& session);
    // On a way out (close, New, Open, the session's end): the box being typed in stores its
    // text first; then the mark, and for a project that reads unchanged a comparison with its
    // last save, run as a job with its progress window.
    bool ChangedOnWayOut();
    // The project now holds what was opened, saved or made anew.
    void ResetChanges();
    // The window's caption `caption`, with the mark when the project has unsaved changes.
    void SetCaption(const QString& caption);
    // Keystrokes typed into password prompts so far in this run.
    int16_t PasswordKeystrokes() const { return passwordKeystrokes_; }

private:
    enum class ReadKind { Binary, Text, Other };
    void CloseWindowsOfOldProject();
    void CloseWindowsOfReplacedProject();
    // False when the user cancelled or named a file of a type the program does not open (told).
    bool AskForFileToOpen();
    bool ReadIntoFresh(ReadKind kind, int32_t Ld);
    static ReadKind KindOfFile(const QString& path);
    void EndOfOpen(bool replaced);
    // SaveFile's steps; true when the chosen file was written whole, in whichever form.
    bool WriteFile(int16_t Index);
    void WriteChosenType(int16_t Index, ProgressHook& progress);
    // Yes at the way-out question: true when the project was written in a form the open reads
    // back. An export written there leaves the project changed and says so.
    bool SaveOnWayOut();
    bool SameAsLastSave();

    ProjectCommandServices s_;
    int16_t passwordKeystrokes_ = 0;
    DocumentChanges changes_;
    // The project the commands start with and one made by New: not read from any file.
    bool projectIsNew_ = true;
    std::optional<QByteArray> untitledBytes_;
    // The font name the project's file holds; the project itself holds the font the system
    // chose for it at the open, which no edit of the user's put there.
    std::optional<QString> fileFontName_;
    std::optional<QString> openedFontName_;  // read by the open, held until the project is in place
};
