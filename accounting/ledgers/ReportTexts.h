#pragma once
// The number, folio and date texts that every ledger and statement shows, prints and
// exports, kept in one place so that a window, its printout and its files never disagree.
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <QChar>
#include <QLocale>
#include <QString>
#include <functional>

struct ProgramState;

// The locale's number settings as the reports use them.
struct NumberStyle {
    QChar DecimalSeparator = u'.';
    QChar GroupSeparator = u',';
    bool LeadingZero = true;  // the locale's own choice, where a text follows it

    // The separators the program read from the locale at start-up; "." and "," stand in for
    // separators that were never read.
    static NumberStyle Of(const ProgramState& state);
};

// "1,234.50", ".50", "(.50)", "(1,234.50)": no leading zero before the separator, negative
// values in parentheses, thousands grouped. A value that rounds to zero shows no sign.
QString AmountText(Currency amount, int decimals, const NumberStyle& style);

// "0.50", "(0.50)": as AmountText, with a leading zero.
QString AmountTextLeadingZero(Currency amount, int decimals, const NumberStyle& style);

// "1020.1", "1020", "-0.0001": the locale's separator, no grouping, no trailing zeros.
QString PlainNumberText(Currency value, QChar decimalSeparator);

// An account number as the folio boxes show it: the plain number, with "-" in place of the
// decimal separator when the project shows folios with a dash ("1020-1").
QString FolioText(Currency folio, QChar decimalSeparator, bool dashFolios);

// A running balance: its absolute value in the locale's own style (leading zero as the
// locale has it, grouped), a blank, and "Cr" below zero, "Dr" otherwise ("1,234.50 Dr").
QString BalanceText(Currency balance, int decimals, const NumberStyle& style);

// The least and the greatest of a run of amounts: the two whose texts are the widest a column
// of them shows, since a text grows with its amount's digits and a negative one adds its
// parentheses. Measuring these two spares formatting every row of a long ledger.
struct AmountSpan {
    Currency least;
    Currency most;
    void Take(Currency amount);
    // The wider of the two texts `text` gives them, as `width` measures it.
    double Widest(const std::function<QString(Currency)>& text, const std::function<double(const QString&)>& width) const;
};

// True when an amount cell stays blank: the amount rounds to zero at the shown decimals.
bool BlankWhenZero(Currency amount, int decimals);

// "05 January 2026": two-digit day, the locale's full month name, four-digit year. "" for a
// day outside years 100..9999.
QString LongDateText(DateSerial day, const QLocale& locale = QLocale::system());
// "5 January 2026": the same without the day's leading zero.
QString LongDateTextShortDay(DateSerial day, const QLocale& locale = QLocale::system());
// The same for a file whose 8-bit code page is fixed (the worksheet's): where the code page
// lacks a character of the month's name, the month's number stands in for it ("29 02 2024"),
// so that the date never reads "29 ?? 2024".
QString LongDateTextInCodePage(DateSerial day, const QLocale& locale);
QString LongDateTextShortDayInCodePage(DateSerial day, const QLocale& locale);
// One of the long date texts above.
using LongDateFormat = QString (*)(DateSerial day, const QLocale& locale);
