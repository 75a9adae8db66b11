#pragma once
// The dates of the text project file. They are written year first ("2031-08-05"), a form no
// date style and no system reads another way, so a file reopens on the same days whatever the
// style and the system were when it was written and when it is read.
//
// Files of earlier versions and files made by hand hold dates in a style the file does not
// name. A date whose first two numbers only fit one order (14/07/1987) shows the order of the
// whole file; a date that fits both (05/08/2031) is read in that order. A file that shows both
// orders is refused naming its line. Where no date shows the order, the user is asked once,
// the project's style's order first: earlier versions wrote in that style, which the file does
// not name and which may have changed since. Other forms read as the system and the project's
// style read them.
#include "common/DateSerial.h"
#include "accounting/files/ProjectOpenHost.h"
#include "platform/LocaleInfo.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// The date text of an entry line.
QString TextProjectDateText(DateSerial day);

class TextProjectDates {
public:
    TextProjectDates(int dateStyleIndex, const LocaleInfo& locale) : style_(dateStyleIndex), locale_(locale) {}

    // Keeps the date text of the entry on line `fileLine` (counted from 1) and gives the key
    // that stands for it until Resolve.
    int32_t Note(QStringView text, int64_t fileLine);

    struct Verdict {
        std::vector<DateSerial> days;  // by key
        QString refusal;               // names the first line whose date cannot be placed; "" when none
        bool cancelled = false;        // the question on the order was cancelled
    };
    // Places every date noted; asks `host` when the file does not tell the order of its dates.
    Verdict Resolve(ProjectOpenHost& host) const;

private:
    struct Noted {
        QString text;
        int64_t firstLine;
    };

    int style_;
    const LocaleInfo& locale_;
    std::vector<Noted> noted_;
    QHash<QString, int32_t> keys_;
    int32_t lastKey_ = -1;
};
