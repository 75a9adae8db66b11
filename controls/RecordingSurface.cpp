/*
 * Records each filled box with its document index, page and normalized area after the printer
 * surface has drawn it.
 */
#include "controls/RecordingSurface.h"

RecordingSurface::RecordingSurface(int twipsPerPixel) : PrinterSurface(recorder_, twipsPerPixel) {}

void RecordingSurface::FilledBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    PrinterSurface::FilledBox(x1, y1, x2, y2, colour);
    // The document index is the last one in Documents(), or -1 when no document has begun yet.
    boxes_.push_back(RecordedBox{static_cast<int>(recorder_.Documents().size()) - 1, recorder_.Page(),
                                 QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), colour});
}
