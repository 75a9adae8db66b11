#pragma once
// Dates of the grid: a day number since 30 December 1899 with the time of day as fraction.
// Read in the order of the locale's short date (a four-figure first part reads year first),
// or with the month written as a name, with an optional time (day and month alone fall in the
// current year); written as the short date with the time after it.
#include "platform/LocaleInfo.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

std::optional<double> ReadLocaleDate(QStringView text, const LocaleInfo& locale);
std::optional<double> ReadLocaleDate(std::string_view text, const LocaleInfo& locale);

// The short date; the time follows when there is one; a day part of zero shows the time alone.
QString LocaleDateText(double serial, const LocaleInfo& locale);
