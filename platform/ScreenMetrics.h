#pragma once
// Screen size and the twip (1/1440 inch) conversions; 15 twips per pixel at 96 dots per inch.
#include <QSize>

class ScreenMetrics {
public:
    // From the primary screen (800 x 600 at 15 twips per pixel when there is none).
    static ScreenMetrics Primary();
    ScreenMetrics(QSize pixels, int twipsPerPixel) : pixels_(pixels), twipsPerPixel_(twipsPerPixel) {}

    int TwipsPerPixel() const { return twipsPerPixel_; }
    QSize SizePixels() const { return pixels_; }
    int WidthTwips() const { return pixels_.width() * twipsPerPixel_; }
    int HeightTwips() const { return pixels_.height() * twipsPerPixel_; }
    int ToPixels(double twips) const;  // rounded half to even
    int ToTwips(int pixels) const { return pixels * twipsPerPixel_; }

private:
    QSize pixels_;
    int twipsPerPixel_;
};
