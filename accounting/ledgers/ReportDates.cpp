#include "accounting/ledgers/ReportDates.h"

#include "platform/DateStyles.h"

#include <optional>

namespace {
ReportDates Unreadable(const QString& refusal)
{
    ReportDates dates;
    dates.Outcome = BuildOutcome::DateUnreadable;
    dates.Refusal = refusal;
    return dates;
}
}  // namespace

ReportDates ReadReportPeriod(const QString& startText, const QString& endText, int dateStyleIndex,
                             const LocaleInfo& locale)
{
    const std::optional<DateSerial> start = ReadDateByStyle(startText, dateStyleIndex, locale);
    if (!start)
        return Unreadable(QStringLiteral("Start date is not a valid date"));
    const std::optional<DateSerial> end = ReadDateByStyle(endText, dateStyleIndex, locale);
    if (!end)
        return Unreadable(QStringLiteral("End date is not a valid date"));
    ReportDates dates;
    dates.StartDate = *start;
    dates.EndDate = *end;
    if (*end < *start) {
        dates.Outcome = BuildOutcome::DatesReversed;
        dates.Refusal = LedgerMessage(dates.Outcome);
    }
    return dates;
}

ReportDates ReadReportDay(const QString& text, int dateStyleIndex, const LocaleInfo& locale)
{
    const std::optional<DateSerial> day = ReadDateByStyle(text, dateStyleIndex, locale);
    if (!day)
        return Unreadable(LedgerMessage(BuildOutcome::DateUnreadable));
    ReportDates dates;
    dates.StartDate = *day;
    dates.EndDate = *day;
    return dates;
}
