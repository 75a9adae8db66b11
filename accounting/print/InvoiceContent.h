#pragma once
// What the invoice of the selected entry says, before it is placed on a page: who it is
// addressed to, the rows of the other side of the entry and their total.
//
// The counterpart is the entry's single account on the side with fewer lines: the last
// line's account when there are more debits than credits (a purchase lists its debits),
// else the first line's (a sale lists its credits).
#include "accounting/model/JournalLine.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"

#include <QStringList>
#include <vector>

struct InvoiceRow {
    QString folio;
    QString accountName;
    QString amount;
};

struct InvoiceContent {
    Currency counterpartFolio;
    uint8_t listedSide = LineSide::Credit;
    QStringList address;  // none when no account holds the counterpart's folio
    QString issueDate;
    QString reference;    // the entry ID, all 14 characters
    QString title;
    std::vector<InvoiceRow> rows;
    Currency total;       // of the amounts as rounded for printing
    QString totalText;    // "Total - " and the total
};

// Throws RuntimeError(9) when the selection lies outside the journal, and RuntimeError(6)
// when the total overflows.
InvoiceContent BuildInvoiceContent(const Project& project, const LocaleInfo& locale);

// An amount as the invoice shows it: the journal's decimals, grouped, no zero before the
// decimal separator below 1, negatives in parentheses.
QString InvoiceAmountText(Currency amount, int decimals, const LocaleInfo& locale);
