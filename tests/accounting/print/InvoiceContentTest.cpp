/*
 * Tests BuildInvoiceContent on entries written by InvoiceFixture. It checks whose name and address
 * head the invoice, which lines become rows, and how amounts and the total are rounded and
 * written. It also checks that a selection outside the journal throws RuntimeError. RowTexts
 * flattens each row to "folio|name|amount", so each case compares as one list.
 */
#include "accounting/print/InvoiceContent.h"
#include "tests/accounting/print/InvoiceFixture.h"

#include "common/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

QStringList RowTexts(const InvoiceContent& content)
{
    QStringList texts;
    for (const InvoiceRow& row : content.rows)
        texts << row.folio + QLatin1Char('|') + row.accountName + QLatin1Char('|') + row.amount;
    return texts;
}

}  // namespace

TEST(InvoiceContent, AddressedToTheSingleAccountOfTheEntry)
{
    struct Case {
        const char* what;
        std::initializer_list<EntryLineValues> lines;
        QString title;
        QStringList address;
        QStringList rows;
        QString total;
    };
    // The invoice goes to the account that stands alone on its side, and the other side's lines
    // become rows. For the sale, the single debit to 1200 heads it and its two credits are listed.
    // For the purchase, the single credit to 2100 heads it and its two debits are listed. Amounts
    // are in ten-thousandths, so 11500000 is 1,150.00 and 5000 is .50, written with no leading
    // zero.
    const Case cases[] = {
        {"sale", {{1, 12000000, 11500000}, {2, 40000000, 10000000}, {2, 22000000, 1500000}},
         "Debtors - Smith   (1200)", {"J. Smith", "12 High Street", "Townsville"},
         {"4000|Sales|1,000.00", "2200|Sales Tax|150.00"}, "Total - 1,150.00"},
        {"purchase", {{1, 50000000, 2000000}, {1, 22000000, 300000}, {2, 21000000, 2300000}},
         "Harbour Supplies   (2100)", {"Harbour Supplies Ltd", "Dock 4"},
         {"5000|Purchases|200.00", "2200|Sales Tax|30.00"}, "Total - 230.00"},
        {"plain", {{1, 10201000, 5000}, {2, 40000000, 5000}},
         "Petty Cash   (1020.1)", {}, {"4000|Sales|.50"}, "Total - .50"},
        // Nobody holds 3333: no address, not account 0's.
        {"unknown", {{1, 33330000, 10000}, {2, 40000000, 10000}},
         "   (3333)", {}, {"4000|Sales|1.00"}, "Total - 1.00"},
    };
    for (const Case& c : cases) {
        Project project = InvoiceProject();
        SetEntry(project, c.lines);
        const InvoiceContent content = BuildInvoiceContent(project, LocaleInfo::MonthFirst());
        EXPECT_EQ(content.title, c.title) << c.what;
        EXPECT_EQ(content.address, c.address) << c.what;
        EXPECT_EQ(RowTexts(content), c.rows) << c.what;
        EXPECT_EQ(content.totalText, c.total) << c.what;
        // The issue date follows the project's dd/mm/yyyy style, not the month-first locale, and
        // the reference is the id padded to 14 characters.
        EXPECT_EQ(content.issueDate, QStringLiteral("15/03/2026")) << c.what;
        EXPECT_EQ(content.reference, QStringLiteral("INV-77        ")) << c.what;
    }
}

TEST(InvoiceContent, TotalIsTheSumOfTheRoundedAmounts)
{
    Project project = InvoiceProject();
    // 1.005 and 2.005 round half to even to 1.00 and 2.00; a negative amount shows in brackets.
    SetEntry(project, {{1, 12000000, 30000}, {2, 40000000, 10050}, {2, 22000000, 20050}, {2, 50000000, -12345}});
    const InvoiceContent content = BuildInvoiceContent(project, LocaleInfo::MonthFirst());
    // Raw 10050 (1.005) and 20050 (2.005) round to 1.00 and 2.00, and -12345 rounds to (1.23). The
    // total adds these rounded values, 1.00 + 2.00 - 1.23 = 1.77, whereas the unrounded sum 1.7755
    // would give 1.78.
    EXPECT_EQ(RowTexts(content),
              QStringList({"4000|Sales|1.00", "2200|Sales Tax|2.00", "5000|Purchases|(1.23)"}));
    EXPECT_EQ(content.total, Currency::FromRaw(17700));
    EXPECT_EQ(content.totalText, QStringLiteral("Total - 1.77"));

    project.DecimalsJournals = 0;
    SetEntry(project, {{1, 12000000, 10000000}, {2, 40000000, 12345000}});
    // With no decimals, 1234.5 rounds half to even to 1234, written with the day-first locale's
    // separators as 1.234.
    EXPECT_EQ(BuildInvoiceContent(project, LocaleInfo::DayFirst()).totalText, QStringLiteral("Total - 1.234"));
}

TEST(InvoiceContent, SelectionOutsideTheJournalFails)
{
    Project project = InvoiceProject();
    SetSale(project);
    project.EntryLastLine = 20;
    EXPECT_THROW(BuildInvoiceContent(project, LocaleInfo::MonthFirst()), RuntimeError);
    project.EntryFirstLine = -1;
    project.EntryLastLine = 1;
    EXPECT_THROW(BuildInvoiceContent(project, LocaleInfo::MonthFirst()), RuntimeError);
}
