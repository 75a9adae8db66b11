#pragma once
// Watches the progress windows: whenever the event loop gets a turn while one shows, the width
// its bar is filled to is noted. A job that shows its progress and steps it leaves several.
#include "controls/WaitScreen.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <set>

struct ProgressWatch {
    std::set<int> widths;
    QTimer timer;
    ProgressWatch()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* screen = qobject_cast<WaitScreen*>(window); screen && screen->isVisible())
                    widths.insert(screen->Shape2()->width());
        });
        timer.start();
    }
};

// The user acting while a job runs: `input` runs once, at the first turn the event loop gets
// while a job's progress window shows, that is at one of the job's progress steps (not at
// once: the job is not running yet when this is made).
struct InputDuringJob {
    bool made = false;
    QTimer timer;
    explicit InputDuringJob(std::function<void()> input)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, input = std::move(input)] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* screen = qobject_cast<WaitScreen*>(window); screen && screen->isVisible() && !made) {
                    made = true;
                    timer.stop();
                    input();
                    return;
                }
        });
        timer.start();
    }
};

// Runs the event loop: `start` first (a key, say), then until `done` holds (a minute at most).
inline void RunInEventLoopUntil(const std::function<void()>& start, const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, start);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}
