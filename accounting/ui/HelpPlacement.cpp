/*
 * Places the help pop-up beside the mouse pointer, in twips.
 */
#include "accounting/ui/HelpPlacement.h"

QPoint HelpPopupPosition(const HelpPlacementInput& in)
{
    const int tpp = in.twipsPerPixel;
    const int x = in.pointerPixels.x();
    const int y = in.pointerPixels.y();
    const int w = in.popupTwips.width();
    const int h = in.popupTwips.height();
    // With x 100 and 15 twips per pixel: left is 1740, or the right edge is at 1425.
    const int left = (w + (x + 16) * tpp > in.screenTwips.width()) ? (x - 5) * tpp - w : (x + 16) * tpp;
    const int top = (h + (y + 20) * tpp > in.screenTwips.height()) ? (y - 5) * tpp - h : (y + 20) * tpp;
    return {left, top};
}
