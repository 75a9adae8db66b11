/*
 * Builds each picture pixel by pixel in RGB32: a vertical gradient first, then shapes drawn over
 * it. Blend mixes two colours part by part, with t running from 0 (the first colour) to 1 (the
 * second).
 */
#include "controls/ScrollPictures.h"

#include "controls/ControlColour.h"

#include <cmath>

namespace ScrollPictures {

namespace {
QRgb Blend(QRgb from, QRgb to, double t)
{
    // For example, with t = 0.5, red 112 towards 58 gives 112 + (-54 * 0.5) = 85.
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}
}  // namespace

QImage UpArrow()
{
    const int width = 30, height = 22;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes row 0 exactly the first colour and row 21 exactly the
        // second.
        const QRgb row = Blend(qRgb(112, 124, 146), qRgb(58, 66, 84), y / double(height - 1));
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, row);
    }
    // The triangle points up, centred, from row 6 to row 15.
    const QRgb light = qRgb(236, 240, 246);
    // Row y spans x from 14 - half to 15 + half, so row 6 covers x 14..15 and row 15 covers x
    // 5..24, a triangle widening by one pixel per side per row.
    for (int y = 6; y <= 15; ++y) {
        const int half = y - 6;
        for (int x = 15 - half - 1; x <= 14 + half + 1; ++x)
            if (x >= 0 && x < width)
                picture.setPixel(x, y, light);
    }
    const QRgb magenta = ControlColour::Resolve(ControlColour::Magenta);
    // Gives the number of magenta pixels per row, from each top corner: 3 and 4 on row 0, 2 and 2
    // on row 1, 1 and 1 on row 2.
    const int cutLeft[3] = {3, 2, 1};
    const int cutRight[3] = {4, 2, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < cutLeft[y]; ++x)
            picture.setPixel(x, y, magenta);
        for (int x = 0; x < cutRight[y]; ++x)
            picture.setPixel(width - 1 - x, y, magenta);
    }
    return picture;
}

QImage Thumb(bool pressed)
{
    const int size = 30;
    QImage picture(size, size, QImage::Format_RGB32);
    const QRgb top = pressed ? qRgb(84, 96, 120) : qRgb(150, 162, 184);
    const QRgb bottom = pressed ? qRgb(48, 56, 74) : qRgb(90, 100, 122);
    for (int y = 0; y < size; ++y) {
        const QRgb row = Blend(top, bottom, y / double(size - 1));
        for (int x = 0; x < size; ++x)
            picture.setPixel(x, y, row);
    }
    // A one-pixel frame is drawn over the gradient on all four sides.
    const QRgb edge = pressed ? qRgb(30, 34, 46) : qRgb(62, 70, 88);
    for (int i = 0; i < size; ++i) {
        picture.setPixel(i, 0, edge);
        picture.setPixel(i, size - 1, edge);
        picture.setPixel(0, i, edge);
        picture.setPixel(size - 1, i, edge);
    }
    const QRgb grip = pressed ? qRgb(190, 200, 220) : qRgb(232, 236, 244);
    // Draws three grip lines on rows 11, 14 and 17, each running from x 8 to x 21.
    for (int line = 0; line < 3; ++line)
        for (int x = 8; x < size - 8; ++x)
            picture.setPixel(x, 11 + 3 * line, grip);
    return picture;
}

}  // namespace ScrollPictures
