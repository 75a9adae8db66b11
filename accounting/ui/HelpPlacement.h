#pragma once
// Where the help pop-up opens beside the mouse pointer: right of and below it, flipped to
// the left or above when it would leave the screen.
#include <QPoint>
#include <QSize>

struct HelpPlacementInput {
    QPoint pointerPixels;  // pointer on the screen
    QSize popupTwips;      // the pop-up's outer size
    QSize screenTwips;
    int twipsPerPixel = 15;
};

// Top-left corner of the pop-up on the screen, in twips.
QPoint HelpPopupPosition(const HelpPlacementInput& input);
