/*
 * Turns a window's parsed date boxes into ReportDates, refusing an unreadable box or a reversed
 * period with the text the window shows.
 */
#include "accounting/ledgers/ReportDates.h"

#include <optional>

namespace {
// Only Outcome and Refusal are set; both dates stay 0.
ReportDates Unreadable(const QString& refusal)
{
    ReportDates dates;
    dates.Outcome = BuildOutcome::DateUnreadable;
    dates.Refusal = refusal;
    return dates;
}
}  // namespace

ReportDates ReadReportPeriod(std::optional<DateSerial> start, std::optional<DateSerial> end)
{
    // The start box is checked first, so when both are unreadable only the start is named.
    if (!start)
        return Unreadable(QStringLiteral("Start date is not a valid date"));
    if (!end)
        return Unreadable(QStringLiteral("End date is not a valid date"));
    ReportDates dates;
    dates.StartDate = *start;
    dates.EndDate = *end;
    // Equal dates pass, so a one-day period is allowed.
    if (*end < *start) {
        dates.Outcome = BuildOutcome::DatesReversed;
        dates.Refusal = LedgerMessage(dates.Outcome);
    }
    return dates;
}

ReportDates ReadReportDay(std::optional<DateSerial> day)
{
    // A single day cannot be reversed, only unreadable.
    if (!day)
        return Unreadable(LedgerMessage(BuildOutcome::DateUnreadable));
    ReportDates dates;
    dates.StartDate = *day;
    dates.EndDate = *day;
    return dates;
}
