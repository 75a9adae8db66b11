#include "controls/FontFit.h"

#include <algorithm>

namespace {
constexpr double SmallestPoints = 2;
constexpr int MostTries = 12;
// Text does not narrow exactly with its size; a little more each time ends the search sooner.
constexpr double Margin = 0.97;
}  // namespace

double FitFontSize(DrawingSurface& surface, double points, const std::function<double()>& plan)
{
    surface.SetFontSize(points);
    for (int tries = 1;; ++tries) {
        const double ratio = plan();
        if (ratio >= 1 || points <= SmallestPoints || tries >= MostTries)
            return points;
        points = std::max(SmallestPoints, points * std::clamp(ratio, 0.1, 1.0) * Margin);
        surface.SetFontSize(points);
    }
}
