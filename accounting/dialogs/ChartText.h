#pragma once
// The chart as the editor shows, copies and prints it.
#include "accounting/model/ChartOfAccounts.h"
#include <QChar>
#include <QString>

// The blanks a sub-account's name is shown indented by. The editor draws them; the chart never
// holds them.
inline const QString SubAccountIndent(8, u' ');

// Account k's name as the editor shows it: trimmed, and after the indent for a sub-account
// (a number with a fraction).
QString ShownAccountName(const ChartOfAccounts& chart, int k);

// The clipboard's text: a heading, an empty line, then one line per account 0..AccountLast
// with its number (never with "-"), its name as shown and its type caption, separated by TAB,
// each line ending in CR LF.
QString ChartClipboardText(const ChartOfAccounts& chart, QChar decimalSeparator);
