#pragma once
// A report whose amounts do not stand whole inside its page or window, even once the names
// beside them have given way, draws them in a smaller font rather than cut or past the edge.
#include "controls/DrawingSurface.h"
#include <functional>

// Sets the surface's font to `points`, then asks `plan` (which measures in the surface's current
// font) how the columns fit: 1 or more when they fit, else about how much narrower they must
// become. The font is made smaller until they fit, or no smaller than a few points. Returns the
// size set.
double FitFontSize(DrawingSurface& surface, double points, const std::function<double()>& plan);
