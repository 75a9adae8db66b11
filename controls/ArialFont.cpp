/*
 * Keeps one process-wide font scale in a function-local static, reached through Scale(), and
 * multiplies each requested point size by it.
 */
#include "controls/ArialFont.h"

namespace {
double& Scale()
{
    static double scale = 1;
    return scale;
}
}  // namespace

double FontScale() { return Scale(); }

// A scale that is zero, negative or NaN fails the test and becomes 1.
void SetFontScale(double scale) { Scale() = scale > 0 ? scale : 1; }

double ScaledPoints(double points) { return points * Scale(); }

QFont ScaledFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(ScaledPoints(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont ArialFont(double points, bool bold, bool italic)
{
    return ScaledFont(QStringLiteral("Arial"), points, bold, italic);
}
