/*
 * Generates benchmark journals and charts from seeded QRandomGenerators. GenerateJournal collects
 * the chart's positive folios, resizes the line array once to the line count plus the project's
 * spare lines, then walks it entry by entry: EntrySize picks each length from the lines still
 * left, credits get random amounts, the debits split their total, and NoteFor writes the note on
 * the entry's last line. GenerateChart numbers main accounts from 1001 with sub-accounts under
 * each and names them from a word list with Pick.
 */
#include "bench/generators/JournalGenerator.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

const QStringList Verbs = {QStringLiteral("Paid"), QStringLiteral("Received"), QStringLiteral("Invoiced"),
                           QStringLiteral("Transferred"), QStringLiteral("Accrued"), QStringLiteral("Refunded")};
const QStringList Objects = {QStringLiteral("electricity bill"), QStringLiteral("office rent"),
                             QStringLiteral("stationery order"), QStringLiteral("customer invoice"),
                             QStringLiteral("supplier account"), QStringLiteral("wages for the week"),
                             QStringLiteral("bank charges"), QStringLiteral("insurance premium"),
                             QStringLiteral("fuel for delivery van"), QStringLiteral("consulting fee")};
const QStringList Parties = {QStringLiteral("Hartley & Sons"), QStringLiteral("Northgate Supplies"),
                             QStringLiteral("City Power"), QStringLiteral("J. Okafor"),
                             QStringLiteral("Blue River Traders"), QStringLiteral("M. Lindqvist")};

template <typename T>
const T& Pick(QRandomGenerator& random, const QList<T>& list) {
    // A uniformly random element of the list.
    return list[random.bounded(static_cast<int>(list.size()))];
}

QString NoteFor(QRandomGenerator& random, int entryNumber) {
    QString note = Pick(random, Verbs) + u' ' + Pick(random, Objects) + QStringLiteral(" - ") + Pick(random, Parties);
    QString extended;
    // About one note in four gets a two-line extension joined by CR LF; the extension follows the
    // '_', so a note without one ends in '_'.
    if (random.bounded(4) == 0)
        extended = QStringLiteral("Ref %1, see folder %2\r\nChecked by accounts").arg(entryNumber).arg(random.bounded(1, 40));
    return note + u'_' + extended;
}

// Amounts between 1.00 and 5000.00 in whole cents.
Currency RandomAmount(QRandomGenerator& random) {
    return Currency::FromRaw(static_cast<int64_t>(random.bounded(100, 500001)) * 100);
}

int EntrySize(QRandomGenerator& random, int remaining) {
    int size = std::min(random.bounded(2, 7), remaining);
    // An entry needs at least two lines, so a draw that would leave exactly one line over is grown
    // by one, or shrunk when already 6. Example: 5 lines left and a draw of 4 give 5; 7 left and a
    // draw of 6 give 5, leaving 2.
    if (remaining - size == 1) size = size < 6 ? size + 1 : size - 1;  // never leave one line
    return size;
}

}  // namespace

void GenerateJournal(Project& project, int32_t lineCount, uint32_t seed, int years) {
    // At least two lines, since the smallest entry is two lines long.
    lineCount = std::max(lineCount, 2);
    QRandomGenerator random(seed);
    std::vector<Currency> folios;
    for (int k = 0; k <= project.Chart.AccountLast() && k <= project.Chart.UpperBound(); ++k)
        if (project.Chart.AccountFolio(k) > Currency()) folios.push_back(project.Chart.AccountFolio(k));
    if (folios.empty()) folios.push_back(Currency::FromWhole(1000));

    std::vector<JournalLine>(static_cast<size_t>(lineCount) + Project::SpareLines).swap(project.JournalLines);
    project.LastLine = lineCount - 1;

    const DateSerial firstDay = *DateSerials::FromDate(QDate(2019, 1, 1));
    // Days per line rather than per entry, so an entry is dated by the index of its first line: 5
    // years over 1,826,250 lines advance 0.001 days a line.
    const double daysPerLine = 365.25 * std::max(years, 1) / lineCount;
    int entryNumber = 1;
    for (int line = 0; line < lineCount; ++entryNumber) {
        const int size = EntrySize(random, lineCount - line);
        const int debits = random.bounded(1, size);  // 1 .. size-1, the rest are credits
        const EntryIdText id(QString::number(entryNumber));
        const DateSerial date = firstDay + static_cast<DateSerial>(line * daysPerLine);
        // One entry in three is marked reconciled, and all its lines share that state.
        const uint8_t reconciled = random.bounded(3) == 0 ? ReconcileStates::Reconciled : ReconcileStates::NotReconciled;

        Currency creditTotal;
        std::vector<Currency> amounts(static_cast<size_t>(size));
        // Credit lines (indices debits to size-1) draw their amounts first; creditTotal is their
        // sum.
        for (int i = debits; i < size; ++i) creditTotal += amounts[i] = RandomAmount(random);
        // Debits share the credit total; the last debit takes what is left so the entry balances.
        Currency left = creditTotal;
        for (int i = 0; i < debits - 1; ++i) {
            // Each debit but the last takes an even share of what is left, rounded down to a
            // multiple of 100 raw units. Example: left 100100 over 3 debits gives 33300, then
            // 66800 / 2 = 33400, and the last takes 33400.
            amounts[i] = Currency::FromRaw(left.Raw() / (debits - i) / 100 * 100);
            left -= amounts[i];
        }
        amounts[debits - 1] = left;

        for (int i = 0; i < size; ++i) {
            JournalLine& l = project.JournalLines[static_cast<size_t>(line + i)];
            l.EntryId = id;
            l.EntryDate = date;
            l.Side = i < debits ? LineSide::Debit : LineSide::Credit;
            l.AccountFolio = folios[random.bounded(static_cast<quint32>(folios.size()))];
            l.Amount = amounts[i];
            l.ReconcileState = reconciled;
        }
        // Only an entry's last line carries a note.
        project.JournalLines[static_cast<size_t>(line + size - 1)].Notes = NoteFor(random, entryNumber);
        line += size;
    }
    // The loop has already advanced entryNumber past the last entry, so it is the next ID.
    project.NextEntryNumber = entryNumber;
    project.SelectedLine = project.LastLine;
}

void GenerateChart(ChartOfAccounts& chart, int accountCount, uint32_t seed) {
    static const QStringList words = {QStringLiteral("Sales"), QStringLiteral("Stock"), QStringLiteral("Loan"),
                                      QStringLiteral("Wages"), QStringLiteral("Freight"), QStringLiteral("Rent"),
                                      QStringLiteral("Deposit"), QStringLiteral("Supplies")};
    QRandomGenerator random(seed);
    chart.Clear(accountCount);
    int main = 1000;
    int sub = 0;
    for (int k = 0; k < accountCount; ++k) {
        // A main account followed by up to four sub-accounts of it, as charts are kept.
        if (sub == 0 || sub > 4 || random.bounded(3) == 0) {
            ++main;
            sub = 0;
        }
        // Main number in whole units plus sub times 1000 raw units: main 1001, sub 2 gives 1001 ×
        // Scale + 2000, so folios stay distinct.
        const Currency folio = Currency::FromRaw(static_cast<int64_t>(main) * Currency::Scale + sub * 1000);
        const QString name = QStringLiteral("%1 %2 %3").arg(Pick(random, words)).arg(main).arg(sub);
        chart.SetAccount(k, ChartAccount{name, folio, static_cast<uint8_t>(random.bounded(9)), {}, {}});
        ++sub;
    }
    // AccountLast becomes the last index written, accountCount - 1.
    chart.SetAccountLast(static_cast<int16_t>(accountCount - 1));
}
