/*
 * Text placement helpers for any DrawingSurface: each sets the current x before printing, so the
 * text ends at an edge, is centred across the drawable width, or is cut to fit before a limit.
 */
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

QString CutToWidth(const QString& text, double room, const std::function<double(const QString&)>& width)
{
    if (width(text) <= room)
        return text;
    // The longest start of the text that still fits.
    qsizetype fits = 0;
    qsizetype over = text.size();
    // The first fits characters fit and the first over do not, so a longer start must never
    // measure narrower; with ten characters of which four fit, middle goes 5 (too wide), 2, 3, 4,
    // ending at fits 4, over 5.
    while (over - fits > 1) {
        const qsizetype middle = fits + (over - fits) / 2;
        (width(text.left(middle)) <= room ? fits : over) = middle;
    }
    return text.left(fits);
}

void PrintCutBefore(DrawingSurface& surface, const QString& text, double x, double limit)
{
    surface.SetCurrentX(x);
    const QString shown = CutToWidth(text, limit - x, [&](const QString& t) { return surface.TextWidth(t); });
    if (!shown.isEmpty())
        surface.Print(shown, false);
}
