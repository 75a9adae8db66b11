#pragma once
// A long job of the test's own, run as the programs run theirs: from the event loop, its
// progress window over `owner` stepped a hundred times. `midway` runs halfway through, as the
// user acting while the job runs. Once the job is over, the event loop runs a while, as it
// would before the user's next move: longer than a double click lasts, so that a click made
// next is a click of its own.
#include "common/GreyShades.h"
#include "common/ProgressCounters.h"
#include "controls/WaitScreen.h"
#include "tests/support/RunInEventLoop.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <functional>

inline void RunJobWithProgress(QWidget* owner, const std::function<void()>& midway)
{
    constexpr int32_t Items = 1000;
    ProgressCounters counters;
    const GreyShadeTable shades{};
    RunInEventLoop([&] {
        WaitScreen screen(owner, counters, Items, shades);
        screen.show();
        for (int32_t item = 0; item <= Items; ++item) {
            if (item == Items / 2)
                midway();
            if (item > counters.ProgressNext)
                StepProgress(screen);
        }
    });
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
}
