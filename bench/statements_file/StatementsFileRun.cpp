/*
 * Reads a binary project file into a fresh project, with the password given in advance, and builds
 * its trial balance as at the given date. It returns that balance as the listing text. Every
 * failure comes back as exit code 1 with a message instead of an exception.
 */
#include "StatementsFileRun.h"

#include "TrialBalanceListing.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/model/Project.h"
#include "accounting/statements/TrialBalance.h"
#include "common/RuntimeError.h"

#include <memory>

namespace {

StatementsFileResult Failed(const QString& error) { return StatementsFileResult{1, {}, error}; }

}  // namespace

StatementsFileResult RunStatementsFile(const QString& path, const std::optional<QString>& password, DateSerial asAt) {
    auto project = std::make_unique<Project>();
    QuietProjectHost host;
    // The password, if any, is handed to the host before reading, so no prompt is needed during
    // the read.
    host.enteredPassword = password;
    ProgressCounters counters;
    ProgressHook progress(counters, [] {});
    try {
        const ProjectReadOutcome outcome = ReadBinaryProject(path, *project, host, progress);
        // A refused password and any other unsuccessful outcome give separate messages.
        if (outcome == ProjectReadOutcome::PasswordRefused) return Failed(QStringLiteral("wrong or missing password"));
        if (outcome != ProjectReadOutcome::Read) return Failed(QStringLiteral("not a readable project file"));
        const TrialBalance tb = BuildTrialBalance(*project, {asAt, true});
        return StatementsFileResult{0, TrialBalanceListing(tb, project->Chart), {}};
    } catch (const RuntimeError& error) {
        return Failed(QStringLiteral("error %1: %2").arg(error.Number()).arg(error.Detail()));
    }
}
