#pragma once
// What the ledger windows do alike around a build: the request their boxes make, and the build
// run as a job. The window is busy meanwhile (a second build, started by a focus change the
// build causes, is refused and its boxes' events pass untouched), the account box disabled too,
// the progress window shown from the start; the built value is shown unless the build found
// the journal busy, and the focus goes back to the box that had it however the build ends.
#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/LedgerOutcome.h"
#include "accounting/ledgers/LedgerRequest.h"
#include "accounting/ledgers/ReportDates.h"
#include "accounting/print/ProjectJob.h"

#include <QComboBox>
#include <functional>
#include <optional>

// The period of `dates` and the account box's text, with the brought-forward choice.
inline LedgerRequest LedgerRequestOf(const ReportDates& dates, const QComboBox& account, bool broughtForward, bool audit)
{
    LedgerRequest request;
    request.StartDate = dates.StartDate;
    request.EndDate = dates.EndDate;
    request.AccountName = account.currentText();
    request.BroughtForward = broughtForward;
    request.Audit = audit;
    return request;
}

struct LedgerBuildJob {
    QWidget& window;
    bool& building;
    Project& project;
    ProgramState& state;
    ScreenMetrics screen;
    QWidget* alsoDisabled = nullptr;  // the account box, which a build may not change meanwhile
};

// Nothing when the window was already building or the build found the journal busy.
template <class Built>
std::optional<Built> RunLedgerBuild(const LedgerBuildJob& job, const std::function<Built(ProgressHook&)>& build)
{
    const DisabledWhile busy(job.window, {.keepFocusIn = &job.window, .busyFlag = &job.building, .hourglass = true});
    if (!busy)
        return std::nullopt;
    std::optional<DisabledWhile> box;
    if (job.alsoDisabled)
        box.emplace(*job.alsoDisabled);
    Built built = RunJournalPass(job.window, job.project, job.state, job.screen, build);
    if (built.Outcome == BuildOutcome::Busy)
        return std::nullopt;
    return built;
}
