#pragma once
// The suite runs its window tests a second and a third time with every font a fifth smaller
// and a fifth larger (SUITE_FONT_SCALE=0.8 or 1.2, set by the build's test list), so that a test
// which assumes how tall a row or how wide a figure turns out fails here rather than on a
// machine with other fonts. Read once, before any window is made.
#include "controls/ArialFont.h"

#include <QApplication>
#include <QByteArray>

inline void ApplyFontScaleSetting()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("SUITE_FONT_SCALE").toDouble(&ok);
    if (!ok || scale <= 0 || scale == 1)
        return;
    SetFontScale(scale);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * scale);
    QApplication::setFont(font);
}
