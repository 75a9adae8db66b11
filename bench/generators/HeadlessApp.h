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
    static QApplication app(argc, argv);
    return app;
}
