// The main of every test program that needs a QApplication.
#include "controls/WaitScreen.h"
#include "platform/GuardedApplication.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The build lists the tests by running the program outside the test environment, and no
    // test may open a window on, or read the settings of, the user's own desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    GuardedApplication app(argc, argv);
    // Any test in which a job steps without its progress window shown fails.
    ProgressWindowCheck::SetHandler([](const QString& caption) {
        ADD_FAILURE() << "a job stepped without its progress window shown: " << caption.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
