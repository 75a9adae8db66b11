#include "controls/PrinterSurface.h"

#include <algorithm>

PrinterSurface::PrinterSurface(PrinterDevice& printer, int twipsPerPixel)
    : printer_(printer), twipsPerPixel_(twipsPerPixel)
{
}

void PrinterSurface::FilledBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    // The printer paints pictures only: one dot of the colour, stretched over the box. A box
    // of no width still covers a hairline, as a printer fills it.
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(colour);
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const double width = std::max(std::abs(x2 - x1), 1.0), height = std::max(std::abs(y2 - y1), 1.0);
    printer_.PaintPicture(dot, QRectF(left, top, width, height));
    printer_.SetCurrentX(x2);
    printer_.SetCurrentY(y2);
}
