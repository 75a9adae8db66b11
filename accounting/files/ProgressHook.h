#pragma once
// How a file job drives the progress bar: it tests the counters itself and calls the step
// routine of the window that shows them. Without a window the counters still advance, so
// tests can follow them.
#include "common/ProgressCounters.h"
#include <cstdint>
#include <functional>

class ProgressHook {
public:
    // `step` is the window's StepProgress, which advances the counters and repaints.
    explicit ProgressHook(ProgressCounters& counters, std::function<void()> step = {})
        : counters_(counters), step_(std::move(step)) {}

    ProgressCounters& Counters() { return counters_; }
    void SetStep(int32_t itemsPerStep) { counters_.ProgressStep = itemsPerStep; }

    // Before item `index` of a loop that steps once it passes ProgressNext.
    void StepWhenPassed(int64_t index)
    {
        if (index > counters_.ProgressNext)
            Step();
    }
    // Before item `index` of a loop that steps at every multiple of ProgressStep.
    void StepAtMultiple(int64_t index)
    {
        const int64_t every = counters_.ProgressStep > 0 ? counters_.ProgressStep : 1;
        if (index % every == 0)
            Step();
    }
    void Step()
    {
        if (step_)
            step_();
        else
            counters_.StepProgress(BarWidth);
    }

    // Twips of the progress window's track.
    static constexpr double BarWidth = 3000;

private:
    ProgressCounters& counters_;
    std::function<void()> step_;
};
