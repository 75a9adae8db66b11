#pragma once
// The chart as the editor copies it to the clipboard: a heading, an empty line, then one
// line per account 0..AccountLast with its number (never with "-"), name and type caption,
// separated by TAB, each line ending in CR LF.
#include "accounting/model/ChartOfAccounts.h"
#include <QChar>
#include <QString>

QString ChartClipboardText(const ChartOfAccounts& chart, QChar decimalSeparator);
