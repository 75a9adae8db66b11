#pragma once
// A window laid out by its own resize rule may be made no smaller than the size at which every
// control it shows still lies whole inside it. That size depends on the fonts and on the
// screen's twips per pixel the window was made with, so it is found on the window itself,
// once its controls are made, rather than kept as a figure per window: the window is laid out
// at smaller and smaller sizes, still hidden, until one step less would cut a control.
//
// A control is a shown widget none of whose own children shows (a button, a box, a label, a
// scroll bar) or a composite control that draws its parts itself (a list box with its line).
#include <QSize>
#include <vector>

class QWidget;

namespace HoldingSize {

// The shown controls that do not lie whole inside the window and inside each widget holding it,
// and the scroll bars too short to draw their arrows and thumb.
std::vector<const QWidget*> ControlsCut(const QWidget& window);

// The smallest inner size, not above the window's present one, that holds every control: the
// width searched at the present height, then the height at that width. The window is left laid
// out at its present size. A window that does not hold its controls even at its present size
// gets its present size.
QSize Smallest(QWidget& window);

// Makes Smallest(window) the window's minimum size, or the minimum it already keeps for reasons
// of its own where that is larger.
void KeepControlsInside(QWidget& window);

}  // namespace HoldingSize
