#include "core/ui/StartupProjectOpen.h"
#include "common/RuntimeError.h"
#include "core/files/BinaryProjectFile.h"
#include "core/model/ReportFileError.h"
#include <memory>
#include <new>

QString CommandLinePath(const QString& commandLine)
{
    QString path = commandLine;
    path.remove(u'"');
    return path;
}

StartupOpenResult OpenProjectAtStartup(const QString& path, Project& project, ProgramState& state,
                                       ProjectOpenHost& host, Prompt& prompt, const QString& windowFontName)
{
    StartupOpenResult result;
    state.ChosenFileName = path;
    project.NewStart();
    state.Progress.Reset(project.LastLine);
    ProgressHook progress(state.Progress);
    try {
        // What the file does not carry keeps the value it had: read over a copy.
        auto fresh = std::make_unique<Project>(project);
        fresh->ProjectPath = path;
        const ProjectReadOutcome outcome = ReadBinaryProject(path, *fresh, host, progress);
        if (outcome == ProjectReadOutcome::Read || outcome == ProjectReadOutcome::VersionNotSupported) {
            if (fresh->Chart.ElementCount() < 14) fresh->Chart.Resize(14);
            if (TextOf(fresh->UserFontName).isEmpty()) fresh->UserFontName = windowFontName;
            project = std::move(*fresh);
            result.replaced = true;
        }
    } catch (const RuntimeError& e) {
        result.errorNumber = e.Number();
    } catch (const std::bad_alloc&) {
        result.errorNumber = RuntimeErrorNumber::OutOfMemory;
    }
    // The project was never touched by a failed or refused read: it is still the empty one,
    // without a path, so a later Save cannot write it over the file that was refused.
    if (result.errorNumber != 0) ReportFileError(result.errorNumber, prompt);
    state.ChosenFileName.clear();
    project.SelectedLine = project.LastLine;
    return result;
}
