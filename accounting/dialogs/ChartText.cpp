#include "accounting/dialogs/ChartText.h"

#include "accounting/dialogs/FolioText.h"
#include "accounting/model/AccountType.h"

#include <algorithm>

QString ChartClipboardText(const ChartOfAccounts& chart, QChar decimalSeparator)
{
    QString text = QStringLiteral("Folio\tAccount Name\tAccount Type\r\n\r\n");
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    for (int k = 0; k <= last; ++k)
        text += FolioNumberText(chart.AccountFolio(k), decimalSeparator) + u'\t' + chart.AccountName(k) + u'\t' +
                AccountTypeCaption(chart.AccountType(k)) + QStringLiteral("\r\n");
    return text;
}
