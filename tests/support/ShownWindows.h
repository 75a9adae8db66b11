#pragma once
// Counts the windows of type T shown while it lives: a job shows its progress window once per
// run, so counting them counts the runs.
#include <QApplication>
#include <QEvent>
#include <QObject>

template <typename T>
struct Shown : QObject {
    int count = 0;
    Shown() { QApplication::instance()->installEventFilter(this); }
    ~Shown() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<T*>(watched))
            ++count;
        return false;
    }
};
