#pragma once
// The system locale as the programs read it: the one source of its separators for every
// program, so that what one shows another takes. Passed by value so tests set their own.
#include "common/NumberSeparators.h"

#include <QChar>
#include <QString>
#include <QStringList>

class QLocale;

struct LocaleInfo {
    QChar decimalSeparator = u'.';
    QChar groupSeparator = u',';
    QString shortDateFormat = QStringLiteral("M/d/yyyy");  // Qt date format pattern, four-figure year
    QChar dateSeparator = u'/';
    // The locale's month names, January first; empty where only English names are read.
    QStringList monthNames;
    QStringList shortMonthNames;
    // The ANSI code page of the locale's language and territory (CodePage::ForLocale).
    int codePage = 1252;

    // The system's locale as the toolkit reads it: its dates, month names and separators, the
    // user's own settings where the system keeps them. Every program takes its separators
    // from here and from nowhere else, so that a figure one program shows, another takes
    // (Hungarian and Swedish group with the no-break space, French with the narrow one).
    // Reading a locale also chooses the code page every file reader and writer uses
    // (CodePage::Use): the page follows the locale the program, or a test, runs in.
    static LocaleInfo System();
    static LocaleInfo FromLocale(const QLocale& locale);
    static LocaleInfo MonthFirst();  // "M/d/yyyy", point decimals
    static LocaleInfo DayFirst();    // "dd/MM/yyyy", comma decimals, point grouping
    static LocaleInfo YearFirst();   // "yyyy-MM-dd", point decimals
    // The same locale with the decimal and group separators `decimal` and `group` (their first
    // characters); an empty one leaves the locale's own, and a group separator that would read
    // as the decimal one gives way to the other of point and comma.
    LocaleInfo WithSeparators(const QString& decimal, const QString& group) const;

    ::NumberSeparators Separators() const { return {decimalSeparator, groupSeparator}; }
};

// A date format with every year written in four figures ("M/d/yy" gives "M/d/yyyy"). The
// toolkit's short dates mostly carry two-figure years, and a date shown, typed back or written
// with two would come back in 1930..2029 whatever century it was in.
QString WithFourDigitYears(const QString& dateFormat);
