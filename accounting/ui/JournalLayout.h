#pragma once
// The journal window's geometry for a given inner size, in twips. The window applies it on
// every resize; keeping it apart lets the numbers be checked without a screen.
#include <QSize>

namespace JournalLayout {

// Outer size below which the window snaps back: every button stays inside it, the tool bar's
// last (the help button, whose right edge is at 13200) and the panel's lowest (whose foot is
// at 5895), each with the margin the tool bar leaves before its first tool.
inline constexpr int MinimumWidth = 13320;
inline constexpr int MinimumHeight = 6015;
// Designed outer size.
inline constexpr int DesignWidth = 20475;
inline constexpr int DesignHeight = 8955;

// Places of the page's own children that never move.
inline constexpr int PageLeft = 60;
inline constexpr int PageTop = 620;
inline constexpr int NoteLeft = 1175;  // where the page drawing puts every note box

struct Geometry {
    int userOpsTop = 0;
    int bottomHelpTop = 0;
    int command1Top = 0;
    int pageHeight = 0;
    int pageShownHeight = 0;  // the page above the New Entry and Settings buttons
    int scrollHeight = 0;
    int folioWidth = 0;
    int accountNameWidth = 0;
    int amountWidth = 0;
    int noteWidth = 0;
    int pageWidth = 0;
    int scrollLeft = 0;
    int command1Left = 0;
    int bottomHelpWidth = 0;
    int panelLeft = 0;
};

// scaleTwips: the window's inner width and height.
Geometry ForInnerSize(QSize scaleTwips);
// The outer size with the minimum applied (height first, then width, each on its own).
QSize ClampOuter(QSize outerTwips);

}  // namespace JournalLayout
