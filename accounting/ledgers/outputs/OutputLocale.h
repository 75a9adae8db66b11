#pragma once
// What the report outputs read of the system besides the project: the number settings, the
// short date (dates in the project's style, the issue date), the language of month names
// and the screen's twips per pixel (worksheet column widths). The program passes the
// system's; tests pass their own.
#include "accounting/ledgers/ReportTexts.h"
#include "common/DateSerial.h"
#include "platform/LocaleInfo.h"
#include <QLocale>

struct OutputLocale {
    LocaleInfo system;
    NumberStyle numbers;
    QLocale language = QLocale::system();
    double twipsPerPixel = 15.0;
    DateSerial today = 0;  // the issue date of the running-balance page
};
