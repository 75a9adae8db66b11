#pragma once
// The wheel over a list against the arrows of its bar: a notch down, then a notch up, over
// `turned.over` in one window, and in a twin window as many clicks on the bar's lower, then
// upper, arrow as a notch makes by the desktop's wheel setting. After each, both windows show
// the same, and the turned list has moved.
#include "controls/QelVerticalScroll.h"
#include "tests/support/WindowSystemInput.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

struct WheelTwin {
    QWidget* over = nullptr;  // where the pointer is (the twin's is not used)
    QelVerticalScroll* bar = nullptr;
    std::function<QString()> shows;  // what the window shows of its list
};

inline void ExpectNotchesAsArrowClicks(const WheelTwin& turned, const WheelTwin& clicked)
{
    const int clicks = QApplication::wheelScrollLines();
    ASSERT_GT(clicks, 0);
    for (const int notch : {-120, 120}) {
        SCOPED_TRACE(notch < 0 ? "a notch down" : "a notch up");
        const QString before = turned.shows();
        WindowSystemInput::QueueWheel(turned.over, notch);
        WindowSystemInput::Deliver();
        const QPoint arrow(clicked.bar->width() / 2, notch < 0 ? clicked.bar->height() - 5 : 5);
        for (int k = 0; k < clicks; ++k)
            QTest::mouseClick(clicked.bar, Qt::LeftButton, Qt::NoModifier, arrow);
        EXPECT_NE(turned.shows(), before) << "the list did not move";
        EXPECT_EQ(turned.bar->Value(), clicked.bar->Value());
        EXPECT_EQ(turned.shows(), clicked.shows());
    }
}
