#pragma once
// A window made as small as its minimum size allows must still show every control whole. The
// controls are the window's own widget tree (controls/HoldingSize.h tells which widgets are
// controls); the window is shown and resized as a user would make it, so the check runs the
// window's own resize rule on a window on screen.
#include "controls/ArialFont.h"
#include "controls/HoldingSize.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// A description of each control the window cuts at its minimum size (none when it holds them),
// and of the window when it could not be made that small.
inline std::vector<std::string> ControlsCutAtMinimum(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    window.resize(window.minimumSize());
    QApplication::processEvents();
    std::vector<std::string> cut;
    if (window.size() != window.minimumSize())
        cut.push_back("the window stands at " + std::to_string(window.width()) + "x" + std::to_string(window.height()));
    for (const QWidget* control : HoldingSize::ControlsCut(window)) {
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        QString name = control->toolTip();
        if (name.isEmpty()) name = control->objectName();
        cut.push_back(std::string(control->metaObject()->className()) + " \"" + name.toStdString() + "\" at " +
                      std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(control->width()) +
                      "x" + std::to_string(control->height()) + " in " + std::to_string(window.width()) + "x" +
                      std::to_string(window.height()));
    }
    return cut;
}

// A screen of 144 dots per inch, as far as the window tests can have one without a display:
// the windows are made with 10 twips to the pixel and every font half as large again in
// pixels, as the same point sizes come out there. The fonts are as before once it ends.
class Screen144Dpi {
public:
    static constexpr int TwipsPerPixel = 10;
    Screen144Dpi() : scale_(FontScale()), font_(QApplication::font())
    {
        SetFontScale(scale_ * 1.5);
        QFont larger = font_;
        larger.setPointSizeF(font_.pointSizeF() * 1.5);
        QApplication::setFont(larger);
    }
    ~Screen144Dpi()
    {
        SetFontScale(scale_);
        QApplication::setFont(font_);
    }
    Screen144Dpi(const Screen144Dpi&) = delete;
    Screen144Dpi& operator=(const Screen144Dpi&) = delete;

private:
    double scale_;
    QFont font_;
};

// Runs `check` with the screen of the given size in pixels at 96 dots per inch, then with the
// same screen at 144.
template <typename Check>
void OnScreensOf96And144Dpi(QSize pixelsAt96, Check check)
{
    {
        SCOPED_TRACE("96 dots per inch");
        check(ScreenMetrics(pixelsAt96, 15));
    }
    SCOPED_TRACE("144 dots per inch");
    const Screen144Dpi dpi;
    check(ScreenMetrics(pixelsAt96 * 3 / 2, Screen144Dpi::TwipsPerPixel));
}
