/*
 * Sets up the process for the control tests: the offscreen platform unless QT_QPA_PLATFORM is
 * already set, US English as the default locale, one GuardedApplication and the font scale
 * setting, then runs every registered test.
 */
#include "platform/GuardedApplication.h"
#include "tests/support/FontScaleSetting.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    GuardedApplication app(argc, argv);
    ApplyFontScaleSetting();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
