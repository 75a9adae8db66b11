#include "controls/DrawingSurface.h"

DrawingSurface::~DrawingSurface() = default;

void PrintEndingAt(DrawingSurface& surface, const QString& text, double edge, bool lineEnd)
{
    surface.SetCurrentX(edge - surface.TextWidth(text));
    surface.Print(text, lineEnd);
}

void PrintCentred(DrawingSurface& surface, const QString& text, bool lineEnd)
{
    surface.SetCurrentX((surface.ScaleWidth() - surface.TextWidth(text)) / 2);
    surface.Print(text, lineEnd);
}
