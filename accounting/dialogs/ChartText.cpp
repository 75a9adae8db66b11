/*
 * Builds the text for each account as the editor shows and copies it. The name is trimmed and
 * indented for a sub-account, and the clipboard listing joins number, name and type with tabs.
 */
#include "accounting/dialogs/ChartText.h"

#include "accounting/dialogs/ChartCloseChecks.h"
#include "accounting/dialogs/FolioText.h"
#include "accounting/model/AccountType.h"

#include <algorithm>

QString ShownAccountName(const ChartOfAccounts& chart, int k)
{
    const QString trimmed = TrimNameBlanks(chart.AccountName(k));
    // A number with a fraction marks a sub-account; a whole number shows the name without the
    // indent.
    return chart.AccountFolio(k).HasFraction() ? SubAccountIndent + trimmed : trimmed;
}

QString ChartClipboardText(const ChartOfAccounts& chart, QChar decimalSeparator)
{
    QString text = QStringLiteral("Folio\tAccount Name\tAccount Type\r\n\r\n");
    // The min with UpperBound keeps the loop inside the arrays when AccountLast is above them.
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    for (int k = 0; k <= last; ++k)
        text += FolioNumberText(chart.AccountFolio(k), decimalSeparator) + u'\t' + ShownAccountName(chart, k) + u'\t' +
                AccountTypeCaption(chart.AccountType(k)) + QStringLiteral("\r\n");
    return text;
}
