#pragma once
// The system locale as the programs read it. Passed by value so tests set their own.
#include <QChar>
#include <QString>
#include <QStringList>

class QLocale;

struct LocaleInfo {
    QChar decimalSeparator = u'.';
    QChar groupSeparator = u',';
    QString shortDateFormat = QStringLiteral("M/d/yyyy");  // Qt date format pattern
    QChar dateSeparator = u'/';
    // The locale's month names, January first; empty where only English names are read.
    QStringList monthNames;
    QStringList shortMonthNames;

    static LocaleInfo System();
    static LocaleInfo FromLocale(const QLocale& locale);
    static LocaleInfo MonthFirst();  // "M/d/yyyy", point decimals
    static LocaleInfo DayFirst();    // "dd/MM/yyyy", comma decimals, point grouping
    static LocaleInfo YearFirst();   // "yyyy-MM-dd", point decimals
};
