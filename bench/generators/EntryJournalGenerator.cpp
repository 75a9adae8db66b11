/*
 * Fills a project's journal with `entryCount` entries of two or three lines, all drawn from one
 * seeded QRandomGenerator so a seed repeats the journal. The chart's positive folios are collected
 * first, then every entry's size is drawn so the line array can be sized once, with the project's
 * spare lines, before any line is written. Lines are then written entry by entry: random amounts
 * on all but the last line, and the last line balances the entry.
 */
#include "bench/generators/EntryJournalGenerator.h"

#include <QRandomGenerator>

#include <vector>

namespace {

// Two lines in two entries of five, three lines in the other three: 2.6 on average.
int LinesOfEntry(QRandomGenerator& random) { return random.bounded(5) < 2 ? 2 : 3; }

Currency Cents(QRandomGenerator& random) { return Currency::FromRaw(static_cast<int64_t>(random.bounded(100, 2000001)) * 100); }

}  // namespace

void GenerateEntryJournal(Project& project, int32_t entryCount, uint32_t seed) {
    QRandomGenerator random(seed);
    std::vector<Currency> folios;
    // Only accounts with a folio above zero take lines; with none, every line goes to a folio of
    // 1000.
    for (int k = 0; k <= project.Chart.AccountLast() && k <= project.Chart.UpperBound(); ++k)
        if (project.Chart.AccountFolio(k) > Currency()) folios.push_back(project.Chart.AccountFolio(k));
    if (folios.empty()) folios.push_back(Currency::FromWhole(1000));

    std::vector<int> sizes(static_cast<size_t>(entryCount));
    int64_t lineCount = 0;
    for (int& size : sizes) lineCount += size = LinesOfEntry(random);
    std::vector<JournalLine>(static_cast<size_t>(lineCount) + Project::SpareLines).swap(project.JournalLines);
    project.LastLine = static_cast<int32_t>(lineCount - 1);

    const DateSerial firstDay = *DateSerials::FromDate(QDate(2015, 1, 1));
    // Entry dates spread evenly over 3652 days, entry e at e times the share; max keeps the
    // division defined when entryCount is 0.
    const double daysPerEntry = 3652.0 / std::max(entryCount, 1);
    size_t line = 0;
    for (int32_t e = 0; e < entryCount; ++e) {
        const int size = sizes[static_cast<size_t>(e)];
        const EntryIdText id(QString::number(e + 1));
        const DateSerial date = firstDay + static_cast<DateSerial>(e * daysPerEntry);
        // One debit against one or two credits, or two debits against one credit.
        const int debits = size == 3 && random.bounded(2) == 0 ? 2 : 1;
        std::vector<Currency> amounts(static_cast<size_t>(size));
        for (int i = 0; i < size - 1; ++i) amounts[static_cast<size_t>(i)] = Cents(random);
        Currency rest;
        // rest is debits minus credits over the drawn lines. Example: one debit of 50 and a credit
        // of 80 give rest = -30, so the last line becomes a debit of 30 and both sides total 80; a
        // rest of exactly zero gives a zero debit.
        for (int i = 0; i < size - 1; ++i) rest += i < debits ? amounts[static_cast<size_t>(i)] : -amounts[static_cast<size_t>(i)];
        // The last line takes what balances the entry, on whichever side that falls.
        const bool lastIsCredit = rest > Currency();
        amounts[static_cast<size_t>(size - 1)] = lastIsCredit ? rest : -rest;
        for (int i = 0; i < size; ++i) {
            JournalLine& l = project.JournalLines[line + static_cast<size_t>(i)];
            l.EntryId = id;
            l.EntryDate = date;
            const bool debit = i < size - 1 ? i < debits : !lastIsCredit;
            l.Side = debit ? LineSide::Debit : LineSide::Credit;
            l.AccountFolio = folios[random.bounded(static_cast<quint32>(folios.size()))];
            l.Amount = amounts[static_cast<size_t>(i)];
        }
        // Only each entry's last line carries a note, numbered from 1 like the entry ID.
        project.JournalLines[line + static_cast<size_t>(size - 1)].Notes = QStringLiteral("Invoice %1_").arg(e + 1);
        line += static_cast<size_t>(size);
    }
    // The next entry number follows the last ID, and the selection is put on the journal's last
    // line.
    project.NextEntryNumber = entryCount + 1;
    project.SelectedLine = project.LastLine;
}
