#pragma once
// Whether two drawings agree in their first columns, all rows: how a test tells that a box
// begins with what another, wider one shows from its start.
#include <QImage>

inline bool SameColumns(const QImage& a, const QImage& b, int columns)
{
    if (a.height() != b.height() || a.width() < columns || b.width() < columns) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < columns; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}
