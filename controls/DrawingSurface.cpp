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

void PrintCutBefore(DrawingSurface& surface, const QString& text, double x, double limit)
{
    surface.SetCurrentX(x);
    const double room = limit - x;
    if (surface.TextWidth(text) <= room) {
        surface.Print(text, false);
        return;
    }
    // The longest start of the text that still fits.
    qsizetype fits = 0;
    qsizetype over = text.size();
    while (over - fits > 1) {
        const qsizetype middle = fits + (over - fits) / 2;
        (surface.TextWidth(text.left(middle)) <= room ? fits : over) = middle;
    }
    if (fits > 0)
        surface.Print(text.left(fits), false);
}
