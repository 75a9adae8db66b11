#pragma once
// The running-balance printout: the business header and the holder's details once, then per
// copy the account, the period and "Page n", the column headings and one line per row, the
// balance marked Dr or Cr. The page count and the marker run on from copy to copy.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/RunningBalanceLedger.h"
#include "controls/DrawingSurface.h"
#include <QString>
#include <QStringList>
#include <functional>

class Project;

struct RunningBalancePrintout {
    const RunningBalanceLedger* ledger = nullptr;
    const Project* project = nullptr;
    QString accountName;  // the boxes as they read
    QString folioText;
    QString startText;
    QString endText;
    QStringList holderDetails;  // the account holder's name and address lines
    double paperWidth = 0;      // the whole sheet's, in twips
    int decimals = 2;
    NumberStyle style;
    std::function<QString(DateSerial)> dateText;
    double printScale = 1.0;
    // The business name and details at the top of the first copy.
    std::function<void(DrawingSurface&)> printHeader;
};

// What one print job carries from copy to copy.
struct RunningBalancePrintRun {
    int page = 0;
    QString marker;  // "Dr", "Cr" or "" before any balance that was not zero
    bool headerPrinted = false;
};

// One copy as one document.
void DrawRunningBalanceCopy(const RunningBalancePrintout& printout, RunningBalancePrintRun& run, DrawingSurface& surface);
