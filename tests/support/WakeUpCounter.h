#pragma once
// Counts the timer and posted-call events delivered anywhere while it lives: an idle event loop
// delivers a few, one that keeps re-posting work delivers one at every turn.
#include <QApplication>
#include <QEvent>
#include <QObject>

struct WakeUpCounter : QObject {
    int count = 0;
    WakeUpCounter() { qApp->installEventFilter(this); }
    ~WakeUpCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer || event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};
