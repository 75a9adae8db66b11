/*
 * Builds the projects the file tests use and reads fixture files. SmallProject fills a project
 * field by field with a six-slot chart and eight journal lines in three entries. DefaultProject
 * puts the default chart and start-up settings on an empty journal. Fixture reads a named file
 * from the suite's fixture folder.
 */
#include "SmallProject.h"

#include "accounting/model/StartupDefaults.h"

#include <QDate>
#include <QFile>

namespace {

// Folio and amount texts are parsed and dereferenced without a check, so each text passed here
// must parse.
JournalLine Line(const char* id, int day, uint8_t side, const char* folio, const char* amount,
                 const QString& notes = {})
{
    JournalLine line;
    line.EntryId = QString::fromLatin1(id);
    line.EntryDate = *DateSerials::FromDate(QDate(2017, 3, day));
    line.Side = side;
    line.AccountFolio = *Currency::Parse(QString::fromLatin1(folio));
    line.Amount = *Currency::Parse(QString::fromLatin1(amount));
    line.Notes = notes;
    return line;
}

void SetAccount(ChartOfAccounts& chart, int k, const char* folio, const QString& name, uint8_t type)
{
    chart.SetAccount(k, ChartAccount{name, *Currency::Parse(QString::fromLatin1(folio)), type, {}, {}});
}

}  // namespace

Project SmallProject()
{
    Project p;
    p.BusinessName = QStringLiteral("Acme Pty Ltd");
    p.BusinessDetails = QStringLiteral("1 Main St\r\nSpringfield");
    p.DecimalsJournals = 2;
    p.DecimalsTAccounts = 2;
    p.DateStyleIndex = 2;
    p.AutoIncrementId = 1;
    p.UserFontName = QStringLiteral("Arial");
    p.DashFolios = 0;
    p.NextEntryNumber = 4;

    p.Chart.Clear(6);
    // Slot 5 is made the last one, so the free slot 4 lies inside the used range.
    p.Chart.SetAccountLast(5);
    SetAccount(p.Chart, 0, "1020", QStringLiteral("Cash at Bank"), 0);
    SetAccount(p.Chart, 1, "4000", QStringLiteral("Sales"), 5);
    SetAccount(p.Chart, 2, "1230.1", QStringLiteral("Debtors, Smith"), 0);
    SetAccount(p.Chart, 3, "2100", QStringLiteral("Creditors"), 1);
    // slot 4 stays free
    SetAccount(p.Chart, 5, "6100", QStringLiteral("Rent"), 6);
    p.Chart.SetAccountNote(0, QStringLiteral("Main account"));
    p.Chart.SetAccountDetail(3, QStringLiteral("Supplier Co"));

    // Every entry group gets its own copy of the same template; only the first is named.
    const EntryGroup group = EntryGroupTemplate();
    for (EntryGroup& g : p.EntryGroups)
        g = group;
    p.EntryGroupNames[0] = QStringLiteral("Rent");

    p.JournalLines = {
        Line("1", 5, 1, "6100", "1000"),
        Line("1", 5, 1, "1230.1", "234.5"),
        Line("1", 5, 2, "1020", "1234.5", QStringLiteral("Paid rent")),
        Line("2", 6, 1, "1020", "100"),
        Line("2", 6, 2, "4000", "150"),
        Line("2", 6, 2, "2100", "-50", QStringLiteral("Sale, less deposit")),
        Line("3", 7, 1, "2100", "75.25"),
        Line("3", 7, 2, "1020", "75.25", QStringLiteral("Paid supplier_Invoice 42_")),
        JournalLine(),
        JournalLine(),
    };
    // Two lines carry reconcile states 1 and 2, which a text file does not keep.
    p.JournalLines[2].ReconcileState = 1;
    p.JournalLines[7].ReconcileState = 2;
    // LastLine is the index of the last used line, 7, not the vector's size of 10.
    p.LastLine = 7;
    return p;
}

LocaleInfo SmallProjectLocale()
{
    return LocaleInfo::MonthFirst();
}

QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(SUITE_FIXTURES "/project/") + name);
    // A missing or unreadable file gives an empty array, so a test comparing against it fails
    // rather than crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Project DefaultProject()
{
    Project p;
    p.DecimalsJournals = 2;
    p.DecimalsTAccounts = 2;
    p.AutoIncrementId = 1;
    LoadDefaultChart(p.Chart);
    const EntryGroup group = EntryGroupTemplate();
    for (EntryGroup& g : p.EntryGroups)
        g = group;
    p.NewStart();
    return p;
}
