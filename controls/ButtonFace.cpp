/*
 * Computes the push button's face colours and caption position, and draws its border styles onto a
 * Surface. The gradient helpers return one colour per row plus two edge colours, which
 * DrawButtonBorder takes as its light and dark arguments. RoundedCornerPixels gives the pixels
 * that style 3 paints in the resolved magenta on a normal face.
 */
#include "controls/ButtonFace.h"

#include "common/Rounding.h"
#include "controls/Surface.h"

#include <algorithm>

namespace {
// Each row is darkened by 2 before it is stored, so row 0 is already 2 below the start, and a
// negative height still yields one row. Base 100 at height 2 gives rows 98, 96 and 94, with dark
// 94; light is 98 when taken from the first row, and otherwise the undarkened 100.
ButtonGradient Gradient(int r, int g, int b, int scaleHeight, bool lightFromFirstRow)
{
    ButtonGradient gradient;
    gradient.light = ControlColour::Rgb(r, g, b);
    for (int y = 0; y <= std::max(scaleHeight, 0); ++y) {
        r = std::max(r - 2, 0);
        g = std::max(g - 2, 0);
        b = std::max(b - 2, 0);
        gradient.rows.push_back(ControlColour::Rgb(r, g, b));
    }
    if (lightFromFirstRow)
        gradient.light = gradient.rows.front();
    gradient.dark = ControlColour::Rgb(r, g, b);
    return gradient;
}
}  // namespace

ButtonGradient HoverGradient(ControlColour::Parts base, int scaleHeight)
{
    return Gradient(base.red + 60, base.green + 60, base.blue + 60, scaleHeight, false);
}

ButtonGradient NormalGradient(ControlColour::Parts base, int scaleHeight)
{
    return Gradient(base.red, base.green, base.blue, scaleHeight, true);
}

QPoint CaptionPosition(int scaleWidth, int scaleHeight, int textWidth, int textHeight)
{
    // Width 75 with text 40 gives 17.5, rounded to 18; width 73 gives 16.5, rounded to 16; text
    // wider than the surface gives a negative offset.
    return QPoint(static_cast<int>(RoundHalfEven((scaleWidth - textWidth) / 2.0)),
                  static_cast<int>(RoundHalfEven((scaleHeight - textHeight) / 2.0)));
}

void DrawButtonBorder(Surface& s, int border, ButtonFaceKind kind, QRgb light, QRgb dark)
{
    const int sw = s.ScaleWidth();
    const int sh = s.ScaleHeight();
    const QRgb white = qRgb(255, 255, 255);
    switch (border) {
    case 0:
        s.Line(sw - 2, 0, sw - 2, sh, dark);
        s.Line(sw - 1, 0, sw - 1, sh, light);
        break;
    case 1:
        if (kind == ButtonFaceKind::Pressed)
            break;
        s.Box(1, 1, sw - 2, sh - 2, light);
        s.Box(2, 2, sw - 3, sh - 3, dark);
        break;
    case 2:
        // Style 2's outer box starts at -1, so its top and left edges lie outside the surface's
        // 0-based coordinates.
        if (kind == ButtonFaceKind::Hover) {
            s.Box(-1, -1, sw - 1, sh - 1, white);
            s.Box(0, 0, sw - 2, sh - 2, light);
        } else if (kind == ButtonFaceKind::Normal) {
            s.Box(-1, -1, sw - 1, sh - 1, light);
            s.Box(0, 0, sw - 2, sh - 2, dark);
        } else {
            s.Box(-1, -1, sw - 1, sh - 1, dark);
            s.Box(0, 0, sw - 2, sh - 2, dark);
        }
        break;
    case 3:
        if (kind == ButtonFaceKind::Normal) {
            for (const QPoint& p : RoundedCornerPixels(sw, sh))
                s.Pixel(p.x(), p.y(), ControlColour::Resolve(ControlColour::Magenta));
        } else if (kind == ButtonFaceKind::Pressed) {
            s.Box(0, 0, sw - 1, sh - 1, light);
            s.Box(-1, -1, sw - 1, sh - 1, light);
        }
        break;
    default:
        break;
    }
}

std::vector<QPoint> RoundedCornerPixels(int sw, int sh)
{
    return {{0, 0},           {1, 0},           {2, 0},           {0, 1},           {0, 2},
            {sw - 1, 0},      {sw - 2, 0},      {sw - 3, 0},      {sw - 1, 1},      {sw - 1, 2},
            {sw - 1, sh - 1}, {sw - 2, sh - 1}, {sw - 3, sh - 1}, {sw - 1, sh - 2}, {sw - 1, sh - 3},
            {0, sh - 1},      {1, sh - 1},      {2, sh - 1},      {0, sh - 2},      {0, sh - 3}};
}
