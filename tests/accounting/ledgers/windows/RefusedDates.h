#pragma once
// Dates a ledger or journal window refuses: a start or an end that is no date, and an end
// before the start. Each says why.
#include <QString>
#include <string>

struct RefusedDates {
    const char* start;
    const char* end;
    const char* said;

    QString Start() const { return QString::fromUtf8(start); }
    QString End() const { return QString::fromUtf8(end); }
    QString Said() const { return QString::fromUtf8(said); }
    std::string Name() const { return std::string(start) + " to " + end; }
};

inline const RefusedDates LedgerRefusals[] = {
    {"31/02/2026", "05/03/2026", "Start date is not a valid date"},
    {"", "05/03/2026", "Start date is not a valid date"},
    {"02/03/2026", "5/3", "End date is not a valid date"},
    {"05/03/2026", "02/03/2026", "Start date cannot be bigger than end date"},
};
