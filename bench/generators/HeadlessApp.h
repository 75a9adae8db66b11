#pragma once
// Window benchmarks run without a screen: one application for the whole run, on the offscreen
// platform.
#include <QApplication>

inline QApplication& HeadlessApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed either: Qt's own statics go first at exit, and tearing down the windows
    // still open after them crashes the run's last line.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
