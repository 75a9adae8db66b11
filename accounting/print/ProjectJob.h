#pragma once
// The accounting program's long jobs: every pass over the whole journal (a build, a check, a
// search, an output, a print) runs as one. The window that starts it is disabled, its focused
// box keeps the focus and the hourglass shows; the progress window, in the project's shades and
// font, shows and paints before the first line, and the input made meanwhile is dropped. All of
// it is given back however the work ends, also when it throws.
//
// It lives with the printing because that is the lowest layer of the program that has the
// controls: the journal, ledger and statement windows above all reach it.
#include "accounting/files/ProgressHook.h"
#include "accounting/model/LineSteps.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/model/StringTable.h"
#include "controls/DisabledWhile.h"
#include "controls/WaitScreen.h"

#include <utility>

// What the progress window reads unless the job names itself otherwise.
inline QString ProcessingCaption() { return LoadResString(338); }

inline ProgressLook ProjectProgressLook(Project& project, ScreenMetrics screen)
{
    return ProgressLook{project.GreyShades, ProgramFont{&project.UserFontName, &project.UserFontCharset}, screen};
}

template <class Work>
decltype(auto) RunProjectJob(QWidget& window, const JobTitle& title, Project& project, ProgramState& state,
                             ScreenMetrics screen, Work&& work)
{
    const DisabledWhile busy(window, {.keepFocusIn = &window, .hourglass = true});
    return RunAsJob(&window, title, state.Progress, project.LastLine, ProjectProgressLook(project, screen),
                    std::forward<Work>(work));
}

// A pass over the whole journal as a job named "Processing": `work` steps the progress window
// through the hook it is given.
template <class Work>
decltype(auto) RunJournalPass(QWidget& window, Project& project, ProgramState& state, ScreenMetrics screen, Work&& work)
{
    return RunProjectJob(window, ProcessingCaption(), project, state, screen, [&](WaitScreen& wait) {
        ProgressHook progress(state.Progress, [&wait] { StepProgress(wait); });
        return work(progress);
    });
}

// The model's passes step the hook as their line index passes the next step.
inline LineSteps StepsOf(ProgressHook& progress)
{
    return [&progress](int64_t line) { progress.StepWhenPassed(line); };
}
