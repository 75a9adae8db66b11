#pragma once
// The arithmetic of the push button's faces, apart from any drawing: the gradient rows, the
// edge colours the borders use, and where the caption goes.
#include "controls/ControlColour.h"

#include <QPoint>
#include <QRgb>
#include <vector>

class Surface;

struct ButtonGradient {
    std::vector<QRgb> rows;  // rows 0..scaleHeight; the last lies below the surface
    QRgb light = 0;          // LightEdgeColor after the pass
    QRgb dark = 0;           // DarkEdgeColor after the pass
};

// The hover face starts 60 levels above the render colour, the normal face at it; every row
// is 2 levels darker than the one above, never below 0.
ButtonGradient HoverGradient(ControlColour::Parts base, int scaleHeight);
ButtonGradient NormalGradient(ControlColour::Parts base, int scaleHeight);

// The caption's top-left corner, centred, halves rounded to even.
QPoint CaptionPosition(int scaleWidth, int scaleHeight, int textWidth, int textHeight);

// The border of one face and the extra lines of the pressed look, for border styles 0..3;
// other styles draw nothing.
enum class ButtonFaceKind { Hover, Normal, Pressed };
void DrawButtonBorder(Surface& surface, int border, ButtonFaceKind kind, QRgb light, QRgb dark);

// The 20 corner pixels that border style 3 cuts out of the button's shape.
std::vector<QPoint> RoundedCornerPixels(int scaleWidth, int scaleHeight);
