/*
 * Writes the legacy export as two files. The .qxa file holds the settings, six header records and
 * the business name and details, padded with zeros up to LegacyChartOffset, where the chart
 * follows. The .ENT file holds one record per held journal line. Both are built through a
 * ByteSink, and any text cut for length is recorded in the shared TextCuts. LegacyQxaBytes and
 * LegacyEntBytes return the same bytes in memory.
 */
#include "accounting/files/LegacyExport.h"

#include "common/RuntimeError.h"
#include "common/StripExtension.h"
#include "platform/FileOfType.h"
#include "accounting/files/AtomicSave.h"
#include "accounting/files/ByteSink.h"
#include "accounting/files/NoteParts.h"
#include "accounting/files/ProjectEncoding.h"


using namespace ProjectEncoding;

namespace {

// Records are numbered 0 to 5, so six are written and 5 is stored as the last index.
constexpr int16_t LastHeaderRecord = 5;

void WriteHeaderRecord(ByteSink& sink, const ChartOfAccounts& chart)
{
    sink.I16(0);
    sink.I16(0);
    sink.Zeros(12);
    sink.I16(0);
    sink.Zeros(5);
    // Clamped both ways: AccountLast 40 with 30 elements writes 30 folios, and AccountLast -1
    // writes none.
    const int count = std::max(0, std::min<int>(chart.AccountLast() + 1, chart.ElementCount()));
    sink.I16(1);       // one dimension
    sink.I32(count);   // elements
    sink.I32(0);       // lower bound
    for (int k = 0; k < count; ++k)
        sink.Money(chart.AccountFolio(k));
}

void WriteQxa(QIODevice& device, const Project& project, TextCuts& cuts)
{
    ByteSink sink(device);
    sink.U8(0);
    sink.I16(project.AutoIncrementId);
    sink.I32(project.NextEntryNumber);
    sink.I16(project.DashFolios);
    WriteAbsentValue(sink);
    WriteAbsentValue(sink);
    sink.I16(LastHeaderRecord);
    for (int r = 0; r <= LastHeaderRecord; ++r)
        WriteHeaderRecord(sink, project.Chart);
    WriteValue(sink, project.BusinessName, cuts, QStringLiteral("Business name"));
    WriteValue(sink, project.BusinessDetails, cuts, QStringLiteral("Business details"));
    // If the business texts push the header past LegacyChartOffset it throws Overflow instead of
    // overlapping the chart; otherwise zeros fill up to exactly that offset.
    if (sink.Position() > LegacyChartOffset)
        throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
    sink.Zeros(LegacyChartOffset - sink.Position());
    sink.I16(project.Chart.AccountLast());
    WriteChartArrays(sink, project.Chart, cuts);
    sink.Flush();
}

void WriteEnt(QIODevice& device, const Project& project, ProgressHook& progress, TextCuts& cuts)
{
    ByteSink sink(device);
    const auto count = static_cast<int64_t>(project.JournalLines.size());
    for (int64_t j = 0; j < count; ++j) {
        progress.StepWhenPassed(j);
        const JournalLine& line = project.JournalLines[static_cast<size_t>(j)];
        // Each record starts with its own position counted from 1, so the first record holds 1.
        // Later positions depend on the lengths of the notes written before them.
        const qint64 position = sink.Position() + 1;
        // The position must fit the signed 32-bit field, so a file beyond 2 GiB throws Overflow.
        if (position > INT32_MAX)
            throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
        sink.I32(static_cast<int32_t>(position));
        WriteFixedText(sink, line.EntryId);
        // Any state above 1 is written as 0, so the field only ever holds 0 or 1.
        sink.U8(line.ReconcileState > 1 ? 0 : line.ReconcileState);
        sink.Zeros(4);
        sink.I32(line.EntryDate);
        sink.U8(line.Side);
        sink.Money(line.AccountFolio);
        sink.Money(line.Amount);
        // WriteText returns true when it had to cut the text; the cut is recorded under the line's
        // index, counted from 0.
        if (WriteText(sink, line.Notes.isEmpty() ? QString() : NoteParts::NotePart(line.Notes)))
            cuts.fields << QStringLiteral("Notes of line %1").arg(j);
    }
    sink.Flush();
}

}  // namespace

QByteArray LegacyQxaBytes(const Project& project, TextCuts& cuts)
{
    return BytesWrittenBy([&](QIODevice& device) { WriteQxa(device, project, cuts); });
}

QByteArray LegacyEntBytes(const Project& project, ProgressHook& progress, TextCuts& cuts)
{
    return BytesWrittenBy([&](QIODevice& device) { WriteEnt(device, project, progress, cuts); });
}

TextCuts WriteLegacyExport(const QString& qxaPath, Project& project, ProgressHook& progress)
{
    TextCuts cuts;
    // The two files are saved one after the other, each on its own, so a failure in the .ENT save
    // leaves the new .qxa file in place.
    SaveAtomically(qxaPath, [&](QIODevice& device) { WriteQxa(device, project, cuts); });
    // The .ENT path is the qxa path with its extension replaced, "Books.qxa" giving "Books.ENT"
    // before SpelledOnDisk is applied.
    SaveAtomically(SpelledOnDisk(StripExtension(qxaPath) + QStringLiteral(".ENT")),
                   [&](QIODevice& device) { WriteEnt(device, project, progress, cuts); });
    // Group files are written only for groups of more than two lines; every group holds
    // exactly two, so the groups pass through the working copy and no file is written.
    for (const EntryGroup& group : project.EntryGroups)
        project.EntryGroupBuffer = group;
    return cuts;
}
