#pragma once
// The general journal printout: the business and the title, then the listed lines in five
// columns (date, account, number, debit, credit) with each entry's note under its last line,
// every page headed by its number and the underlined date range. Page numbers run on across
// copies.
#include "accounting/ledgers/ReportTexts.h"
#include "controls/DrawingSurface.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Project;

struct GeneralJournalPrintout {
    const Project* project = nullptr;
    const std::vector<int32_t>* lineIndex = nullptr;
    QString businessName;
    QString startText;  // the date boxes as they read
    QString endText;
    int decimals = 2;
    NumberStyle style;
    std::function<QString(DateSerial)> dateText;
    QString fontName = QStringLiteral("Arial");
    int fontCharset = 0;
    double printScale = 1.0;
};

// One copy as one document; `pageCounter` carries the page numbers from copy to copy.
void DrawGeneralJournal(const GeneralJournalPrintout& printout, DrawingSurface& surface, int& pageCounter);
