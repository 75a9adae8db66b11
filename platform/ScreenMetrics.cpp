/*
 * Derives twips per pixel from the primary screen's logical dots per inch, rounded half to even:
 * 96 gives 15 and 120 gives 12. With no application or screen, or a result of zero, it falls back
 * to 15.
 */
#include "platform/ScreenMetrics.h"

#include "common/Rounding.h"

#include <QGuiApplication>
#include <QScreen>

ScreenMetrics ScreenMetrics::Primary()
{
    constexpr int DefaultTwipsPerPixel = 15;
    QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return ScreenMetrics(QSize(800, 600), DefaultTwipsPerPixel);
    const double dpi = screen->logicalDotsPerInchX();
    const int twipsPerPixel = dpi > 0 ? static_cast<int>(RoundHalfEven(1440.0 / dpi)) : DefaultTwipsPerPixel;
    return ScreenMetrics(screen->size(), twipsPerPixel > 0 ? twipsPerPixel : DefaultTwipsPerPixel);
}

int ScreenMetrics::ToPixels(double twips) const
{
    // Rounds half to even, so 7.5 twips at 15 per pixel gives 0 pixels, and 22.5 gives 2.
    return static_cast<int>(RoundHalfEven(twips / twipsPerPixel_));
}
