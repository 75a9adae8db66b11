#pragma once
// The dates a ledger or statement window's date boxes hold, read in the project's style, and
// whether a report can be made of them. A box whose text is no date, or an end before the
// start, refuses the report: the window says so and shows, prints and sends nothing, rather
// than a report of 30 December 1899 or of a period that ends before it starts.
#include "accounting/ledgers/LedgerOutcome.h"
#include "common/DateSerial.h"
#include <QString>
#include <optional>

struct ReportDates {
    DateSerial StartDate = 0;
    DateSerial EndDate = 0;
    BuildOutcome Outcome = BuildOutcome::Built;  // Built, DateUnreadable or DatesReversed
    QString Refusal;                             // what the window says; "" when Built

    bool Refused() const { return Outcome != BuildOutcome::Built; }
};

// A period from two boxes' days; nullopt is a box whose text is no date.
ReportDates ReadReportPeriod(std::optional<DateSerial> start, std::optional<DateSerial> end);
// The one date of an as-at report; StartDate and EndDate are that day.
ReportDates ReadReportDay(std::optional<DateSerial> day);
