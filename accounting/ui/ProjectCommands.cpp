#include "accounting/ui/ProjectCommands.h"

#include "common/RuntimeError.h"
#include "controls/WaitScreen.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/CsvProjectExport.h"
#include "accounting/files/LegacyExport.h"
#include "accounting/files/ProjectMatchesFile.h"
#include "accounting/files/TextProjectFile.h"
#include "accounting/model/ReportFileError.h"
#include "accounting/model/StringTable.h"
#include "common/ChangeMark.h"
#include "common/StripExtension.h"
#include "controls/SaveChangesQuestion.h"
#include "accounting/ui/ProjectCommandsOpenHost.h"
#include "platform/FileOfType.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <new>
#include <utility>

namespace {

const QString CaptionBegins = QStringLiteral("Calvorn V9.41 : ");
const QString CaptionEnd = QString(10, u' ');
const QStringList SaveTypes{QStringLiteral("*.cvn"), QStringLiteral("*.csv"), QStringLiteral("*.txt"),
                            QStringLiteral("*.QXA")};
const QStringList OpenTypes{QStringLiteral("*.cvn"), QStringLiteral("*.txt")};
const QString BinaryExtension = QStringLiteral(".cvn");
const QString TextExtension = QStringLiteral(".txt");
constexpr int WindowsClosedPerList = 21;

// `name` in the current folder, as the user sees the path.
QString InCurrentFolder(const QString& name)
{
    if (QFileInfo(name).isAbsolute())
        return QDir::toNativeSeparators(name);
    QString folder = QDir::toNativeSeparators(QDir::currentPath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + QDir::toNativeSeparators(name);
}

void CloseListed(const WindowList& list, int index)
{
    if (index < list.size() && list[index])
        list[index]->close();
}

// The progress window of one job, unloaded when the job ends.
std::unique_ptr<WaitScreen> ShowProgress(const ProjectCommandServices& s, int captionString,
                                         JobInput::TypeAhead typeAhead = JobInput::TypeAhead::Dropped)
{
    auto wait = std::make_unique<WaitScreen>(
        s.window.Window(), JobTitle(LoadResString(captionString), typeAhead), s.state.Progress, s.project.LastLine,
        s.project.GreyShades, ProgramFont{&s.project.UserFontName, &s.project.UserFontCharset}, s.screen);
    // A window of its own: it stays lively while the journal window under it is disabled.
    wait->setEnabled(true);
    wait->Start();
    return wait;
}

// A copy of the project's chart, settings and groups with the empty journal of a new
// project, made without copying the old journal.
std::unique_ptr<Project> FreshProjectFrom(Project& project)
{
    std::vector<JournalLine> journal = std::move(project.JournalLines);
    std::unique_ptr<Project> fresh;
    try {
        fresh = std::make_unique<Project>(project);
    } catch (...) {
        project.JournalLines = std::move(journal);
        throw;
    }
    project.JournalLines = std::move(journal);
    fresh->NewStart();
    return fresh;
}

// The font name the opened file holds: the reader puts the font the system chose in place of
// the one the file asks for.
std::optional<QString> FontNameInFile(const std::optional<QString>& read, const std::optional<QString>& requested)
{
    if (requested && *requested != TextOf(read))
        return requested;
    return read;
}

// The forms the open command reads: the project file and the text project.
bool ReadsBack(const QString& fileType)
{
    return OpenTypes.contains(QStringLiteral("*.") + fileType);
}

QString ExportNotProjectMessage(const QString& written)
{
    return QStringLiteral("%1 was written, but the project itself was not saved: Calvorn cannot open that file.\r\n"
                          "Save the project as *.cvn or *.txt to keep its changes.")
        .arg(QFileInfo(written).fileName());
}

QString CutTextsMessage(const TextCuts& cuts)
{
    return QStringLiteral("These texts were too long for the file and were saved shortened:\r\n") +
           cuts.fields.join(QStringLiteral("\r\n"));
}

// Runs a file job; a run-time error is reported with its file-error message.
template <typename Job>
bool ReportingFileErrors(Prompt& prompt, Job&& job)
{
    try {
        job();
        return true;
    } catch (const RuntimeError& e) {
        ReportFileError(e.Number(), prompt);
    } catch (const std::bad_alloc&) {
        ReportFileError(RuntimeErrorNumber::OutOfMemory, prompt);
    }
    return false;
}

}  // namespace

namespace ProjectHelp {
QString NewProject()
{
    return QStringLiteral("Sart new accounting file with current account settings...");
}
QString Open()
{
    return QStringLiteral("Loads all entries and chart of accounts into memory. The waiting time will depend on "
                          "the file size.\r\n\r\n'.txt' Load a text account file that has been save using Hestrel "
                          ".txt format standard. Allowing a user to generated, create and use their Hestrel "
                          "Account.txt file text data.");
}
QString SaveAs()
{
    return QStringLiteral("Save Accounts to new file...");
}
}  // namespace ProjectHelp

ProjectCommands::ProjectCommands(ProjectCommandServices services)
    : s_(services),
      changes_([this] { return s_.project.Revision(); },
               [this](bool) {
                   if (QWidget* window = s_.window.Window())
                       SetCaption(window->windowTitle());
               })
{
    // The project the commands are given is the one the user starts from, as its file holds it.
    s_.project.SetJournalChangeListener([this] { changes_.Check(); });
    fileFontName_ = s_.project.UserFontName;
    ResetChanges();
}

ProjectCommands::~ProjectCommands()
{
    s_.project.SetJournalChangeListener({});
}

void ProjectCommands::ResetChanges()
{
    changes_.Reset();
    // A project without a file keeps the small bytes it was made with; one with a file has
    // them in its file.
    untitledBytes_.reset();
    if (s_.project.ProjectPath.isEmpty() && projectIsNew_) {
        try {
            untitledBytes_ = ProjectBytes(s_.project);
        } catch (...) {
            // Nothing to compare with: the project's count of its changes stands alone.
        }
    }
}

bool ProjectCommands::SameAsLastSave()
{
    const bool hasFile = !s_.project.ProjectPath.isEmpty();
    // A text project, or a new one whose bytes could not be kept: nothing to compare with, its
    // count of its changes stands alone.
    if (!hasFile && !untitledBytes_)
        return true;
    BusyWindow busy(s_.window.Window());
    auto wait = ShowProgress(s_, 338);  // "Processing": nothing is written
    ProgressHook progress(s_.state.Progress, [&wait] { StepProgress(*wait); });
    if (hasFile)
        return ProjectMatchesFile(s_.project, s_.project.ProjectPath, fileFontName_, progress);
    QBuffer reference(&*untitledBytes_);
    reference.open(QIODevice::ReadOnly);
    return ProjectMatches(s_.project, reference, progress);
}

bool ProjectCommands::ChangedOnWayOut()
{
    // A date or name typed and not yet left is the user's work like any stored edit; it is
    // stored as its box's leave step stores it, not by whatever takes the focus on the way.
    s_.window.StoreTypedBox();
    // The journal lines are a public array: an edit that reached them without being counted
    // must still not be lost, so a project that reads unchanged is compared with its last save.
    if (!changes_.Check() && !SameAsLastSave())
        changes_.Edited();
    return changes_.Marked();
}

QString ProjectCommands::CaptionFor(const QString& projectPath)
{
    return CaptionBegins + projectPath + CaptionEnd;
}

QString ProjectCommands::CaptionStart()
{
    return CaptionBegins;
}

void ProjectCommands::SetCaption(const QString& caption)
{
    if (QWidget* window = s_.window.Window())
        window->setWindowTitle(ChangeMark::Marked(caption, CaptionBegins, changes_.Marked()));
}

bool ProjectCommands::MayLeaveProject()
{
    ChangedOnWayOut();
    return SaveChangesQuestion::MayLeave(s_.prompt, changes_, SaveChangesQuestion::DocumentName(s_.project.ProjectPath),
                                         [this] { return SaveOnWayOut(); });
}

bool ProjectCommands::MayEndSession(const SaveChangesQuestion::SessionEnd& session)
{
    ChangedOnWayOut();
    return SaveChangesQuestion::MayEndSession(session, s_.prompt, changes_,
                                              SaveChangesQuestion::DocumentName(s_.project.ProjectPath),
                                              [this] { return SaveOnWayOut(); });
}

bool ProjectCommands::SaveOnWayOut()
{
    // The user answered Yes and chose where the work goes: a project file or a text project
    // written whole holds it, and the way out goes on.
    if (!WriteFile(0))
        return false;
    if (!ReadsBack(s_.state.FileTypeExt.ToQString())) {
        // An export is no way to keep the work: nothing here opens it again. The project
        // stays, changed, for a save in a form that does.
        s_.prompt.Message(ExportNotProjectMessage(s_.state.ChosenFileName), MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    changes_.Reset();
    return true;
}

// ---------------------------------------------------------------------------------------------
// New Project

void ProjectCommands::NewJEntries_Click()
{
    s_.window.HideProjectPanel();
    if (!MayLeaveProject())
        return;
    s_.project.NewStart();
    CloseWindowsOfReplacedProject();
    s_.project.ProjectPath.clear();
    s_.window.SetJournalScrollValue(0);
    projectIsNew_ = true;
    ResetChanges();
    SetCaption(CaptionFor(s_.project.ProjectPath));
}

// ---------------------------------------------------------------------------------------------
// Save

bool ProjectCommands::SaveFile(int16_t Index)
{
    return WriteFile(Index) && !changes_.Marked();
}

bool ProjectCommands::WriteFile(int16_t Index)
{
    QString& chosen = s_.state.ChosenFileName;
    s_.state.FileTypeExt = QStringLiteral("cvn");
    s_.project.FileVersion = Project::CurrentFileVersion;

    if (Index == 1 || s_.project.ProjectPath.isEmpty()) {
        s_.dialog.txtSearchSpec()->clear();
        s_.dialog.Prepare(SaveTypes, LoadResString(166), LoadResString(165));
        s_.dialog.SetOpenFile(s_.project.ProjectPath);
        s_.dialog.Combo1()->setEditText(SaveTypes.first());
        s_.dialog.ShowModal(s_.window.Window());
        if (chosen.isEmpty())
            return false;
        chosen = FileOfType(chosen, u'.' + s_.state.FileTypeExt.ToQString(), TypedNameUse::Save);
        s_.state.ExportBasePath = StripExtension(chosen);
    }

    const QString pathBefore = s_.project.ProjectPath;
    bool written = false;
    {
        BusyWindow busy(s_.window.Window());
        // A save, Save As or export leaves the journal as it is shown: the user types on.
        auto wait = ShowProgress(s_, 289, JobInput::TypeAhead::Kept);
        ProgressHook progress(s_.state.Progress, [&wait] { StepProgress(*wait); });
        written = ReportingFileErrors(s_.prompt, [&] { WriteChosenType(Index, progress); });
    }
    // A project file that was never written is no file the next Save may write to in its stead.
    if (!written)
        s_.project.ProjectPath = pathBefore;
    // The text, CSV and legacy forms are exports: the project is saved only in its own file.
    if (written && s_.state.FileTypeExt.ToQString() == QLatin1String("cvn")) {
        fileFontName_ = s_.project.UserFontName;
        ResetChanges();
    }
    // The caption names the file the next Save writes.
    if (s_.project.ProjectPath != pathBefore)
        SetCaption(CaptionFor(s_.project.ProjectPath));
    return written;
}

void ProjectCommands::WriteChosenType(int16_t Index, ProgressHook& progress)
{
    QString& chosen = s_.state.ChosenFileName;
    Project& project = s_.project;
    const QString type = s_.state.FileTypeExt.ToQString();
    TextCuts cuts;
    if (type == QLatin1String("QXA")) {
        cuts = WriteLegacyExport(chosen, project, progress);
    } else if (type == QLatin1String("cvn")) {
        // Only the binary form gives the project its path: a later Save writes there again.
        if (project.ProjectPath.isEmpty() || Index != 0)
            project.ProjectPath = InCurrentFolder(chosen);
        else
            chosen = project.ProjectPath;
        cuts = WriteBinaryProject(chosen, project, progress);
    } else if (type == QLatin1String("txt")) {
        WriteTextProject(chosen, project, ChangeMark::Unmarked(s_.window.Window()->windowTitle(), CaptionBegins),
                         progress);
    } else if (type == QLatin1String("csv")) {
        WriteCsvProject(chosen, project, s_.locale, progress);
    }
    if (cuts.Any())
        s_.prompt.Message(CutTextsMessage(cuts), MessageButtons::Ok);
}

// ---------------------------------------------------------------------------------------------
// Open

void ProjectCommands::LoadDATA(int32_t Ld)
{
    if (s_.window.HelpMode()) {
        s_.window.Helper(ProjectHelp::Open());
        return;
    }
    // Asked before anything of the open project goes, its windows included.
    if (Ld == 0 && !MayLeaveProject())
        return;
    CloseWindowsOfOldProject();

    ReadKind kind = ReadKind::Binary;
    if (Ld == 0) {
        if (!AskForFileToOpen())
            return;
        kind = KindOfFile(s_.state.ChosenFileName);
    }

    const QString& chosen = s_.state.ChosenFileName;
    if (!QFileInfo(chosen).isFile()) {
        s_.prompt.Message(InCurrentFolder(chosen) + u' ' + LoadResString(282), MessageButtons::Ok);
        // A missing command-line file is named as missing, not as a fault to report; the
        // program goes on with the project it has.
        if (Ld == 1)
            EndOfOpen(false);
        return;
    }
    EndOfOpen(ReadIntoFresh(kind, Ld));
}

void ProjectCommands::CloseWindowsOfOldProject()
{
    s_.window.CloseChartEditor();
    for (int i = 0; i < WindowsClosedPerList; ++i) {
        CloseListed(s_.state.JournalWindows, i);
        CloseListed(s_.state.LedgerWindows, i);
        CloseListed(s_.state.RunningWindows, i);
        CloseListed(s_.state.BalanceWindows, i);
    }
    s_.window.CloseIncomeStatement();
}

void ProjectCommands::CloseWindowsOfReplacedProject()
{
    // A ledger or statement left open would go on showing the old journal and chart, and a
    // click on one of its rows would pick the new journal's line at the old line's index.
    for (const WindowList* list : {&s_.state.JournalWindows, &s_.state.LedgerWindows, &s_.state.RunningWindows,
                                   &s_.state.BalanceWindows})
        for (int i = 0; i < list->size(); ++i)
            CloseListed(*list, i);
    s_.window.CloseSingleLedgersAndStatements();
    s_.window.ProjectReplaced();
}

bool ProjectCommands::AskForFileToOpen()
{
    // The name box keeps what it had.
    s_.dialog.Prepare(OpenTypes, LoadResString(111), LoadResString(285));
    s_.dialog.OpenInFolderOf(s_.project.ProjectPath);
    s_.dialog.Combo1()->setEditText(OpenTypes.first());
    s_.dialog.ShowModal(s_.window.Window());
    QString& chosen = s_.state.ChosenFileName;
    if (chosen.isEmpty())
        return false;
    const NamedFile file = FileToOpenOfType(chosen, QString(s_.dialog.Combo1()->currentText()).remove(u'*'),
                                             {BinaryExtension, TextExtension});
    chosen = file.path;
    if (file.found != NamedFile::Found::OfAnotherType)
        return true;
    // Named as the user named it: looking further for the listed type's file would name a
    // file the user never typed.
    s_.prompt.Message(chosen + QStringLiteral(" is not a project file"), MessageButtons::Ok);
    return false;
}

ProjectCommands::ReadKind ProjectCommands::KindOfFile(const QString& path)
{
    // The file chosen ends in the listed type's extension, or in the one typed with it.
    if (path.endsWith(BinaryExtension, Qt::CaseInsensitive))
        return ReadKind::Binary;
    if (path.endsWith(TextExtension, Qt::CaseInsensitive))
        return ReadKind::Text;
    return ReadKind::Other;
}

bool ProjectCommands::ReadIntoFresh(ReadKind kind, int32_t Ld)
{
    const QString& chosen = s_.state.ChosenFileName;
    if (kind == ReadKind::Other) {
        s_.prompt.Message(chosen + QStringLiteral(" is not a Calvorn file"), MessageButtons::Ok);
        return false;
    }
    BusyWindow busy(s_.window.Window());
    auto wait = ShowProgress(s_, 337);
    s_.window.EmptyAccountLists();
    ProgressHook progress(s_.state.Progress, [&wait] { StepProgress(*wait); });
    CommandOpenHost host(s_.window, s_.prompt, s_.state.PasswordEntered,
                         PassitServices{s_.prompt, s_.exit, passwordKeystrokes_,
                                        ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset},
                                        s_.screen});
    std::unique_ptr<Project> fresh;
    ProjectReadOutcome outcome = ProjectReadOutcome::NotTextProject;
    ReportingFileErrors(s_.prompt, [&] {
        fresh = FreshProjectFrom(s_.project);
        if (kind == ReadKind::Binary) {
            fresh->ProjectPath = Ld == 0 ? InCurrentFolder(chosen) : QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
            outcome = ReadBinaryProject(chosen, *fresh, host, progress);
        } else {
            fresh->ProjectPath.clear();
            outcome = ReadTextProject(chosen, *fresh, s_.locale, host, progress);
        }
    });
    // A refused password, an old version, a foreign or damaged file: the messages have been
    // shown and the user's own project stays as it was.
    if (!fresh || outcome != ProjectReadOutcome::Read)
        return false;

    openedFontName_ = FontNameInFile(fresh->UserFontName, host.requestedFont);
    if (fresh->Chart.ElementCount() < 14)
        fresh->Chart.Resize(14);
    if (TextOf(fresh->UserFontName).isEmpty())
        fresh->UserFontName = s_.window.WindowFontName();
    s_.project = std::move(*fresh);
    if (host.invoiceButtonVisible)
        s_.window.ShowInvoiceButton(*host.invoiceButtonVisible);
    return true;
}

void ProjectCommands::EndOfOpen(bool replaced)
{
    Project& project = s_.project;
    if (replaced) {
        CloseWindowsOfReplacedProject();
        s_.window.ApplyFont(TextOf(project.UserFontName), project.UserFontCharset);
        // The page opens on the first line, so the entry selected is the one it starts with:
        // the date box, the row boxes and the entry commands (invoice, copy, delete) act on
        // what the user sees, and no bounds of the old project's entry point into the new one.
        if (project.LastLine >= 0)
            project.NSelEntry(0);
    }
    s_.window.FillAccountLists(project.Chart);
    if (replaced) {
        s_.window.SetJournalScrollMax(project.LastLine);
        s_.window.SetJournalScrollValue(0);
    } else {
        // Refilled lists leave every row's account box on the first name: the page shows the
        // kept project's own accounts again where it stood.
        s_.window.SetJournalScrollValue(s_.window.JournalScrollValue());
    }
    s_.state.ChosenFileName.clear();
    if (replaced) {
        projectIsNew_ = false;
        ResetChanges();
        fileFontName_ = std::exchange(openedFontName_, std::nullopt);
    }
    // The window and the pointer are given back by the guard the read ran under.
    SetCaption(CaptionFor(project.ProjectPath));
}
