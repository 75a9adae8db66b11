/*
 * Collects the selected entry's lines into invoice text. It counts the debit and credit lines to
 * pick the counterpart account and the side to list. It reads the address from the chart, and the
 * date and ID from the entry's first line. Then it rounds and formats each listed line's amount
 * and sums the rounded amounts. Rows and total share InvoiceAmountText, so both use the journal's
 * decimals.
 */
#include "accounting/print/InvoiceContent.h"

#include "common/RuntimeError.h"
#include "platform/DateStyles.h"
#include "accounting/model/StringTable.h"
#include "accounting/print/PrintText.h"

namespace {
constexpr int SubscriptOutOfRange = 9;
}

QString InvoiceAmountText(Currency amount, int decimals, const LocaleInfo& locale)
{
    Currency::Format format;
    format.decimals = decimals;
    format.grouping = true;
    format.leadingZero = false;
    format.negative = Currency::Negative::Parentheses;
    format.decimalSeparator = locale.decimalSeparator;
    format.groupSeparator = locale.groupSeparator;
    return amount.ToFormattedText(format);
}

InvoiceContent BuildInvoiceContent(const Project& project, const LocaleInfo& locale)
{
    const int first = project.EntryFirstLine;
    const int last = project.EntryLastLine;
    // The whole range is checked before any line is read, so every index below is in bounds; a
    // selection whose last line lies before its first is refused too.
    if (first < 0 || last < first || last > project.JournalUpperBound())
        throw RuntimeError(SubscriptOutOfRange, QStringLiteral("selection outside the journal"));
    const auto& lines = project.JournalLines;
    const ChartOfAccounts& chart = project.Chart;

    int debits = 0, others = 0;
    for (int i = first; i <= last; ++i)
        (lines[static_cast<size_t>(i)].Side == LineSide::Debit ? debits : others) += 1;

    InvoiceContent content;
    // A tie counts as a sale: 2 debits and 2 credits list the credits and take the first line's
    // account.
    const bool purchase = debits > others;
    content.counterpartFolio = lines[static_cast<size_t>(purchase ? last : first)].AccountFolio;
    content.listedSide = purchase ? LineSide::Debit : LineSide::Credit;

    // An entry to an account that is not in the chart is addressed to no one.
    const int holder = chart.FirstIndexOfFolio(content.counterpartFolio);
    // A negative index means no account holds the folio, and the address stays empty.
    if (holder >= 0)
        content.address = CrLfLines(chart.AccountDetail(holder));

    const JournalLine& head = lines[static_cast<size_t>(first)];
    content.issueDate = FormatDateByStyle(head.EntryDate, project.DateStyleIndex, locale);
    content.reference = head.EntryId.ToQString();
    content.title = chart.AccountNameOfFolio(content.counterpartFolio) + QStringLiteral("   (") +
                    content.counterpartFolio.ToPlainText(locale.decimalSeparator) + QLatin1Char(')');

    const int decimals = project.DecimalsJournals;
    for (int i = first; i <= last; ++i) {
        const JournalLine& line = lines[static_cast<size_t>(i)];
        if (line.Side != content.listedSide)
            continue;
        // Each amount is rounded before it is added, so the total is the sum of the printed
        // figures rather than the rounded sum of the exact ones.
        const Currency amount = line.Amount.RoundedTo(decimals);
        content.total += amount;
        content.rows.push_back(InvoiceRow{line.AccountFolio.ToPlainText(locale.decimalSeparator),
                                          chart.AccountNameOfFolio(line.AccountFolio),
                                          InvoiceAmountText(amount, decimals, locale)});
    }
    content.totalText = LoadResString(168) + QStringLiteral(" - ") + InvoiceAmountText(content.total, decimals, locale);
    return content;
}
