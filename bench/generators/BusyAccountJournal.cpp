#include "bench/generators/BusyAccountJournal.h"

#include "bench/generators/JournalGenerator.h"

#include <QRandomGenerator>

BusyAccountProject GenerateBusyAccountProject(int32_t lineCount, int accountCount, double busyShare, uint32_t seed)
{
    BusyAccountProject data;
    GenerateChart(data.project.Chart, accountCount, seed);
    GenerateJournal(data.project, lineCount, seed);

    // The first main account of the chart's middle, so that look-ups by name and folio are
    // not the cheap first entries.
    int busy = accountCount / 2;
    while (busy < accountCount - 1 && data.project.Chart.AccountFolio(busy).HasFraction())
        ++busy;
    data.busyFolio = data.project.Chart.AccountFolio(busy);
    data.busyAccountName = data.project.Chart.AccountName(busy);

    QRandomGenerator random(seed + 1);
    for (int32_t i = 0; i <= data.project.LastLine; ++i)
        if (random.generateDouble() < busyShare)
            data.project.JournalLines[static_cast<size_t>(i)].AccountFolio = data.busyFolio;
    return data;
}
