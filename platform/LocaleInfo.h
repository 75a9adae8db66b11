#pragma once
// The system locale as the programs read it. Passed by value so tests set their own.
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

    // The system's locale: the language's dates and month names, with the separators the
    // system itself writes numbers with, which its settings may have made differ from the
    // language's usual ones.
    static LocaleInfo System();
    static LocaleInfo FromLocale(const QLocale& locale);
    static LocaleInfo MonthFirst();  // "M/d/yyyy", point decimals
    static LocaleInfo DayFirst();    // "dd/MM/yyyy", comma decimals, point grouping
    static LocaleInfo YearFirst();   // "yyyy-MM-dd", point decimals
    // The same locale with the decimal and group separators `decimal` and `group` (their first
    // characters); an empty one leaves the locale's own, and a group separator that would read
    // as the decimal one gives way to the other of point and comma.
    LocaleInfo WithSeparators(const QString& decimal, const QString& group) const;
};

// A date format with every year written in four figures ("M/d/yy" gives "M/d/yyyy"). The
// toolkit's short dates mostly carry two-figure years, and a date shown, typed back or written
// with two would come back in 1930..2029 whatever century it was in.
QString WithFourDigitYears(const QString& dateFormat);
