#pragma once
// A tape command that may run over tens of thousands of rows (Paste Numbers, Sort Numbers, the
// Mean and Mode totals) runs as the programs' other long jobs do: the progress window shows over
// the calculator window from the job's start and steps as it goes, and the user's input made
// meanwhile, with what the window system held back, is dropped when the job ends.
#include "calculator/engine/JobProgress.h"
#include "common/ProgressCounters.h"
#include "platform/ScreenMetrics.h"

#include <QString>
#include <memory>

class QWidget;
class WaitScreen;

class TapeJob {
public:
    TapeJob(QWidget* owner, const QString& caption, ScreenMetrics metrics);
    ~TapeJob();
    TapeJob(const TapeJob&) = delete;
    TapeJob& operator=(const TapeJob&) = delete;

    // Steps the bar up to the hundredth that `done` of `total` items reach.
    void Step(size_t done, size_t total);
    // The hook the job's loop steps, asked for as the loop is about to run: the window paints,
    // and input already waiting is dropped, before its first item (never from a constructor).
    JobProgress Progress();

private:
    ProgressCounters counters_;
    std::unique_ptr<WaitScreen> screen_;
};
