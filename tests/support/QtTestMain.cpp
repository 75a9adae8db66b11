// The main of every test program that needs a QApplication.
#include "tests/support/FontScaleSetting.h"
#include "controls/WaitScreen.h"
#include "platform/GuardedApplication.h"
#include "tests/support/ModalGuard.h"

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
    ApplyFontScaleSetting();
    // Any test in which a job steps without its progress window shown fails.
    ProgressWindowCheck::SetHandler([](const QString& caption) {
        ADD_FAILURE() << "a job stepped without its progress window shown: " << caption.toStdString();
    });
    // A test that leaves a dialog or menu unanswered fails and goes on, instead of hanging until
    // the runner's timeout. A window any test answers on purpose is down within a second or two
    // even with the whole suite running under the sanitizers at once; twenty seconds of the event
    // loop is ten times that, yet lets a test that waits on several such windows fail within a
    // minute (after its first, those left in the same test are closed within two seconds).
    const ModalGuard modalGuard(std::chrono::seconds(1), 20, 2);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
