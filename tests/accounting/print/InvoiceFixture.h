#pragma once
// A small project to invoice: a chart with addresses and three kinds of entry.
#include "common/DateSerial.h"
#include "accounting/model/Project.h"
#include "accounting/model/ProgramState.h"
#include "platform/LocaleInfo.h"

#include <QDate>

// Address lines are separated by CRLF, and the invoice test expects them back as three separate
// lines.
inline const QString SmithAddress = QStringLiteral("J. Smith\r\n12 High Street\r\nTownsville");

inline Project InvoiceProject()
{
    Project project;
    ChartOfAccounts& chart = project.Chart;
    // 14 slots with last index 13; only slots 0..6 are set below.
    chart.Clear(14);
    chart.SetAccountLast(13);
    // Account 0 has an address of its own: no entry may borrow it.
    chart.SetAccount(0, {QStringLiteral("Cash"), Currency::FromWhole(1000), 0, {}, QStringLiteral("Cash Drawer")});
    chart.SetAccount(1, {QStringLiteral("Debtors - Smith"), Currency::FromWhole(1200), 0, {}, SmithAddress});
    chart.SetAccount(2, {QStringLiteral("Sales"), Currency::FromWhole(4000), 5, {}, {}});
    chart.SetAccount(3, {QStringLiteral("Sales Tax"), Currency::FromWhole(2200), 1, {}, {}});
    chart.SetAccount(4, {QStringLiteral("Harbour Supplies"), Currency::FromWhole(2100), 1, {},
                         QStringLiteral("Harbour Supplies Ltd\r\nDock 4")});
    chart.SetAccount(5, {QStringLiteral("Purchases"), Currency::FromWhole(5000), 4, {}, {}});
    chart.SetAccount(6, {QStringLiteral("Petty Cash"), Currency::FromRaw(10201000), 0, {}, {}});  // 1020.1

    project.BusinessName = QStringLiteral("Morvane Traders");
    project.BusinessDetails = QStringLiteral("1 Quay Road\r\nHarbourtown");
    project.UserFontName = QStringLiteral("DejaVu Sans");
    project.DecimalsJournals = 2;
    project.DateStyleIndex = 2;  // dd/mm/yyyy
    // 20 lines, so index 20 and above lie outside the journal.
    project.JournalLines.resize(20);
    return project;
}

// One journal line in raw units. The side is 1 or 2, as the sale uses for its debit and credits.
// Folio and amount are in ten-thousandths, so 12000000 is 1200 and 11500000 is 1150.
struct EntryLineValues {
    uint8_t side;
    int64_t folioTenThousandths;
    int64_t amountTenThousandths;
};

// Writes the lines as one entry from line 0 and selects it.
inline void SetEntry(Project& project, std::initializer_list<EntryLineValues> lines,
                     const QString& id = QStringLiteral("INV-77"))
{
    int i = 0;
    for (const EntryLineValues& values : lines) {
        JournalLine& line = project.JournalLines[static_cast<size_t>(i)];
        // Each line starts from an empty JournalLine, so nothing of an earlier entry at that index
        // survives.
        line = JournalLine{};
        line.EntryId = id;
        line.EntryDate = *DateSerials::FromDate(QDate(2026, 3, 15));
        line.Side = values.side;
        line.AccountFolio = Currency::FromRaw(values.folioTenThousandths);
        line.Amount = Currency::FromRaw(values.amountTenThousandths);
        ++i;
    }
    // Only the last line gets the "_" note that ends the entry. Lines past it keep what an earlier
    // call wrote, and LastLine marks where the journal ends.
    project.JournalLines[static_cast<size_t>(i - 1)].Notes = QStringLiteral("_");
    project.LastLine = i - 1;
    project.EntryFirstLine = 0;
    project.EntryLastLine = i - 1;
    project.SelectedLine = 0;
}

// A sale to Smith: one debit, two credits.
inline void SetSale(Project& project)
{
    SetEntry(project, {{1, 12000000, 11500000}, {2, 40000000, 10000000}, {2, 22000000, 1500000}});
}
