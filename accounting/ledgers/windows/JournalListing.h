#pragma once
// The general journal listing as the window draws it: a header band with the column titles,
// a white body with column lines, and the listed journal lines from a first row on, each
// entry's note in bold italic under its last line. Layout is in pixels scaled by a column
// unit of 1/719 of the width, so a wider window spreads the columns.
#include "accounting/ledgers/ReportTexts.h"
#include "controls/DrawingSurface.h"
#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

class Project;

struct JournalListingView {
    const Project* project = nullptr;
    const std::vector<int32_t>* lineIndex = nullptr;  // the listed journal lines
    const AmountSpan* amounts = nullptr;  // ListedAmountSpan of them, when the window keeps it
    int32_t firstRow = 0;   // the scroll bar's value
    int32_t lastRow = 0;    // the scroll bar's maximum
    bool audit = false;     // the unreconciled entries' band colour
    double mouseY = -1;     // pointer height over the listing, pixels; below every row when away
    int decimals = 2;
    NumberStyle style;
    bool dashFolios = false;
    std::function<QString(DateSerial)> dateText;
    QString fontName = QStringLiteral("Arial");
    int fontCharset = 0;
    QColor backColor = QColor(0xF0, 0xF0, 0xF0);
    QImage background;      // the tool-bar picture at the top left
};

struct JournalListingDrawn {
    int32_t PageRows = 0;     // rows a keyboard page moves
    int32_t VisibleRows = 0;  // rows that ended above the bottom edge
    int32_t HoverLine = -1;   // journal line under the pointer, -1 for none
    double Unit = 1;          // the column unit, pixels
};

// The column unit of a listing `widthPixels` wide: never below 1.
double ListingUnit(double widthPixels);
// Where the scroll bar stands, pixels.
double ListingScrollLeft(double widthPixels);

// The least and greatest amounts of the listed lines the journal still holds, which size the
// amount columns. A pass over the whole listing: a window keeps it while neither the listing
// nor the journal changes, rather than taking it per drawing.
AmountSpan ListedAmountSpan(const Project& project, const std::vector<int32_t>& lineIndex);

JournalListingDrawn DrawJournalListing(const JournalListingView& view, DrawingSurface& surface);

// Band colours: the unreconciled entries' own, else the listing's.
QColor ListingBandColour(bool audit);
