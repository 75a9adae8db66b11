#pragma once
// Account numbers as the chart editor shows, reads, copies and prints them.
#include "common/Currency.h"
#include <QChar>
#include <QString>

// The number in the locale's format: the locale's decimal separator, no grouping.
QString FolioNumberText(Currency folio, QChar decimalSeparator);

// What an account-number box shows: "" for 0, and "-" for the decimal separator when the
// project shows sub-account numbers with a dash.
QString ChartFolioBoxText(Currency folio, QChar decimalSeparator, bool dashFolios);

// What an account-number box holds, read as the journal's boxes read it (FolioOfTypedText);
// 0, no account, for a text that is no account number.
Currency ReadFolioBox(const QString& text, QChar decimalSeparator);

// A number as the printer prints one: a blank in place of a plus sign, a blank after.
QString PrintedFolio(Currency folio, QChar decimalSeparator);
