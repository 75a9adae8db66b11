#pragma once
// What one page of the journal shows, computed from the journal and the scroll value alone:
// per visible row which controls show, their texts, colours and places, the captions drawn
// around them and the box that frames the selected entry. The window applies it; only the
// page's rows are visited, so a page costs the same for any journal length.
//
// Invariant: rows 0 .. shownRows - 1 are the rows shown; every box of theirs lies above the
// page's shown height, the part of the page the window does not cover. Every row after them
// shows nothing, so no box the user cannot see is laid out to take the focus or a click, and
// the selection, which the window keeps on the rows shown, is always an entry the user sees.
#include "accounting/model/ChartOfAccounts.h"
#include "accounting/model/JournalLine.h"
#include <QColor>
#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace JournalPageColours {
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor DarkGrey{51, 51, 51};
inline const QColor Green{0, 128, 0};
inline const QColor Black{0, 0, 0};
inline const QColor CreditTint{255, 240, 240};
inline const QColor SelectionGrey{224, 224, 224};
inline const QColor SelectionPink{255, 192, 192};
}  // namespace JournalPageColours

// Sizes and places that the window's layout decides, in twips of the page.
struct JournalPageMetrics {
    int pageWidth = 13065;
    int pageHeight = 3165;
    int dateBoxHeight = 450;
    int folioHeight = 375;
    int noteHeight = 375;
    int folioWidth = 1215;
    int accountNameWidth = 7185;
    int amountWidth = 1515;
    int markLeft = 5640;
    int markWidth = 375;
    // How far down the page the window shows it: below, the window's edge or the buttons
    // along its foot cover the page. A row that would reach past it is not shown.
    int shownHeight = std::numeric_limits<int>::max();
};

struct JournalPageInput {
    std::span<const JournalLine> journal;  // lines 0 .. LastLine
    const ChartOfAccounts* chart = nullptr;
    std::function<QString(DateSerial)> formatDate;
    QChar decimalSeparator = u'.';
    QString currencyLabel;
    int scrollValue = 0;
    int lastJournalRow = 0;
    int entryFirstLine = -1;  // the selected entry
    int entryLastLine = -1;
    bool editingEntry = false;
    JournalPageMetrics metrics;
};

// A caption label: either its right edge or its left edge is given.
struct PageCaption {
    QString text;
    QColor colour;
    bool anchoredRight = true;
    int x = 0;
    int top = 0;
};

// Places of the three line boxes for a debit or a credit line; a line of another side keeps
// whatever the row had before.
struct PageLineLayout {
    int folioLeft = 0;
    int accountNameLeft = 0;
    int amountLeft = 0;
    bool credit = false;  // back colour: credit tint, else the window background
};

struct PageRow {
    int line = -1;       // journal line shown, -1 for an empty row
    bool header = false; // ID box, date label, reconcile mark and its caption
    int headerTop = 0;
    QString entryId;
    QString dateText;
    bool excluded = false;   // ID and date in red
    int reconcileState = 0;  // picture of the mark
    QColor reconcileCaptionColour;
    int reconcileCaptionLeft = 0;
    int boxesTop = 0;
    std::optional<PageLineLayout> layout;
    QString folioText;
    QString accountName;
    QString amountText;
    bool note = false;
    int noteTop = 0;
    QString noteText;

    bool Shown() const { return line >= 0; }
};

struct SelectionFrame {
    int left = 120;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool failedCheck = false;  // pink with a red border after a refused New Entry
};

struct JournalPage {
    std::vector<PageRow> rows;  // 0 .. LastJournalRow
    int shownRows = 0;          // the rows before this one show lines; no row after it does
    std::vector<PageCaption> captions;
    std::optional<SelectionFrame> selection;
};

JournalPage BuildJournalPage(const JournalPageInput& input);

// How many rows the page of `input` shows, without the texts, which take no room of their own.
int ShownRowCount(JournalPageInput input);

// The selection box around the entry of a freshly selected row, found from what the page
// shows: up to the nearest header at or above the row, down to the nearest note at or below.
SelectionFrame SelectionFrameForRow(const JournalPage& page, int row, const JournalPageMetrics& metrics);

// Bottom edge of the etched frame on the page, where an entry cut off by the page ends.
int PageFrameBottom(const JournalPageMetrics& metrics);

// An entry ID as its box shows it: without the blanks and NULs that fill the field.
QString ShownEntryId(const EntryIdText& id);

// The note box shows the note without the extended part after the first "_".
QString VisibleNote(const QString& notes);
