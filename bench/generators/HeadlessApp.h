#pragma once
// Window benchmarks run without a screen: one application for the whole run, on the offscreen
// platform. It is the programs' own application object, so that every event a bench sends costs
// what it costs the user: the rules of input see it before any window does.
#include "platform/GuardedApplication.h"

#include <QApplication>

inline QApplication& HeadlessApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed either: Qt's own statics go first at exit, and tearing down the windows
    // still open after them crashes the run's last line.
    static QApplication* app = new GuardedApplication(argc, argv);
    return *app;
}
