#pragma once
// What the chart editor does to the chart and checks before it lets the chart go back to the
// journal: names trimmed, at least 14 accounts, and no account without a number or a name,
// no number or name held twice.
#include "accounting/model/ChartOfAccounts.h"
#include "platform/Prompt.h"
#include <QChar>
#include <QString>
#include <optional>

// The least AccountLast the journal window's lists and the editor's 14 rows expect.
inline constexpr int16_t LeastAccountLast = 13;

// Leading and trailing blanks (spaces only) removed.
QString TrimNameBlanks(const QString& text);

// Trims every name 0..AccountLast, unless `trimNames` is false, and raises AccountLast to 13
// when below.
void PrepareChartForClose(ChartOfAccounts& chart, bool trimNames = true);

struct ChartCheckFailure {
    QString message;
    MessageIcon icon = MessageIcon::None;
    QString title;       // "" = the program's default title
    int flagged = -1;    // the account drawn in red
};

// The first failure in the order the user is told of them: an account without a number or a
// name, then two accounts with one number, then two with one name (exact comparison). Of a
// pair, the earlier account that has a name and a number is listed first and the other one is
// flagged; each pair is found through maps from number and from name to positions, and is
// the pair a scan over every (i, j) in chart order would meet first.
std::optional<ChartCheckFailure> CheckChartOnClose(const ChartOfAccounts& chart, QChar decimalSeparator);
