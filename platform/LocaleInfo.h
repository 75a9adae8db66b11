#pragma once
// The system locale as the programs read it. Passed by value so tests set their own.
#include <QChar>
#include <QString>

struct LocaleInfo {
    QChar decimalSeparator = u'.';
    QChar groupSeparator = u',';
    QString shortDateFormat = QStringLiteral("M/d/yyyy");  // Qt date format pattern
    QChar dateSeparator = u'/';

    static LocaleInfo System();
    static LocaleInfo MonthFirst();  // "M/d/yyyy", point decimals
    static LocaleInfo DayFirst();    // "dd/MM/yyyy", comma decimals, point grouping
    static LocaleInfo YearFirst();   // "yyyy-MM-dd", point decimals
};
