/*
 * Reads and writes the binary project file as one fixed sequence: version byte, business name,
 * encoded password, last line index, report decimals, chart, entry groups, settings, font,
 * business details, then one record per journal line. The writer emits fields in the order the
 * reader takes them, with absent values where the reader skips. ReadProject asks the host for the
 * password before reading on, and can stop early on a refused password or an old version.
 * ReadBinaryProject turns a failed allocation into an out-of-memory error, and the path overloads
 * open the file or save it atomically.
 */
#include "accounting/files/BinaryProjectFile.h"

#include "common/RuntimeError.h"
#include "accounting/files/AtomicSave.h"
#include "accounting/files/ByteSink.h"
#include "accounting/files/ByteSource.h"
#include "accounting/files/PasswordEncoding.h"
#include "accounting/files/ProjectEncoding.h"
#include "accounting/model/JournalMemory.h"
#include "platform/ReadOnlyFile.h"
#include "platform/FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <cstring>
#include <new>

using namespace ProjectEncoding;

namespace {

// Shown for a file older than version 9, after its settings have been read.
const QString NotSupportedMessage = QStringLiteral("File is not supported Calvorn File");

// Version 8 and older files have another layout; the first byte is the only check of kind.
constexpr uint8_t OldestReadableVersion = 9;

// Writes every group name, then two line records per group. A cut note is reported with its group
// counted from 1 and its line from 0.
void WriteGroups(ByteSink& sink, const Project& project, TextCuts& cuts)
{
    for (const EntryGroupName& name : project.EntryGroupNames)
        WriteFixedText(sink, name);
    for (size_t g = 0; g < project.EntryGroups.size(); ++g) {
        for (size_t i = 0; i < 2; ++i) {
            if (WriteLineRecord(sink, project.EntryGroups[g][i]))
                cuts.fields << QStringLiteral("Notes of group %1 line %2").arg(g + 1).arg(i);
        }
    }
}

// Mirrors WriteGroups: names first, then each group's lines, each reset to a default line before
// it is read.
void ReadGroups(ByteSource& source, Project& project)
{
    for (EntryGroupName& name : project.EntryGroupNames)
        ReadFixedText(source, name);
    for (EntryGroup& group : project.EntryGroups) {
        for (JournalLine& line : group) {
            line = JournalLine();
            ReadLineRecord(source, line);
        }
    }
}

// Empty names are skipped; the host fills its account lists from the rest in chart order.
QStringList NamedAccounts(const ChartOfAccounts& chart)
{
    QStringList names;
    for (const QString& name : chart.AccountNames()) {
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// The characters of the 8-bit code page by byte, for the entry IDs of a million lines; in a
// double-byte code page an ID's bytes are read together instead.
std::optional<std::array<QChar, 256>> CodePageChars()
{
    if (CodePage::IsDoubleByte())
        return std::nullopt;
    // Decoding all 256 bytes once turns each ID character into a table lookup.
    std::array<QChar, 256> table;
    for (int b = 0; b < 256; ++b)
        table[static_cast<size_t>(b)] = CodePage::DecodeByte(static_cast<unsigned char>(b));
    return table;
}

// One line record taken from the buffer in one piece, field for field as ReadLineRecord
// reads it: the journal is most of the file and this is most of the open.
void ReadJournalLine(ByteSource& source, JournalLine& line, const std::optional<std::array<QChar, 256>>& chars)
{
    // Record layout: ID from offset 0, date at 14, side at 18, folio at 19, amount at 27, notes
    // length at 35, notes from 37, and the reconcile byte right after the notes.
    constexpr qsizetype notesLengthAt = 35;
    // The fixed part is peeked first to learn the notes length, then the whole record. With 10
    // bytes of notes the record is LineRecordMinimum + 10 bytes, and the reconcile byte sits at
    // offset 47.
    const char* p = source.Peek(LineRecordMinimum);
    const qsizetype notesLength = qFromLittleEndian<uint16_t>(p + notesLengthAt);
    const qsizetype recordSize = LineRecordMinimum + notesLength;
    p = source.Peek(recordSize);
    if (chars) {
        for (int i = 0; i < EntryIdText::Length; ++i)
            line.EntryId.Set(i, (*chars)[static_cast<unsigned char>(p[i])]);
    } else {
        // In a double-byte code page the ID's bytes are decoded together, not one by one.
        QChar id[EntryIdText::Length];
        DecodeFixed(QByteArrayView(p, EntryIdText::Length), id);
        for (int i = 0; i < EntryIdText::Length; ++i)
            line.EntryId.Set(i, id[i]);
    }
    line.EntryDate = qFromLittleEndian<int32_t>(p + 14);
    line.Side = static_cast<uint8_t>(p[18]);
    line.AccountFolio = Currency::FromRaw(qFromLittleEndian<int64_t>(p + 19));
    line.Amount = Currency::FromRaw(qFromLittleEndian<int64_t>(p + 27));
    // Empty notes leave the line's default notes.
    if (notesLength > 0)
        line.Notes = CodePage::Decode(QByteArrayView(p + notesLengthAt + 2, notesLength));
    line.ReconcileState = static_cast<uint8_t>(p[notesLengthAt + 2 + notesLength]);
    // The source advances only after every field of the record has been taken.
    source.Advance(recordSize);
}

void ReadJournal(ByteSource& source, Project& project, ProgressHook& progress)
{
    // LastLine is the index of the last line, so LastLine 99 means 100 records.
    const int64_t lineCount = int64_t(project.LastLine) + 1;
    // The same bound ReadProject checks, applied before any memory is reserved.
    source.Require(lineCount * LineRecordMinimum);
    // One allocation with the spare room; lines are built only as they are read, so a file
    // that ends early costs no more than what it held.
    std::vector<JournalLine> lines;
    JournalMemory::Reserve(lines, static_cast<size_t>(lineCount + Project::SpareLines));
    const auto chars = CodePageChars();
    for (int64_t i = 0; i < lineCount; ++i) {
        // Reports progress to the hook with each line index.
        progress.StepAtMultiple(i);
        ReadJournalLine(source, lines.emplace_back(), chars);
    }
    // The spare lines are appended as default lines after the lines read.
    lines.resize(static_cast<size_t>(lineCount + Project::SpareLines));
    project.JournalLines = std::move(lines);
}

ProjectReadOutcome ReadProject(ByteSource& source, Project& project, ProjectOpenHost& host,
                               ProgressHook& progress)
{
    // Read first; an old version still continues through the settings before stopping.
    project.FileVersion = source.U8();
    const bool readable = project.FileVersion >= OldestReadableVersion;
    project.BusinessName = ReadValue(source);
    const std::optional<QString> stored = ReadValue(source);
    // An absent stored value stays absent; a present one is decoded.
    project.UserPassword = stored ? std::optional<QString>(DecodePassword(*stored)) : std::nullopt;

    // Only a non-empty password prompts, and the answer must equal it exactly. On a refusal the
    // password is cleared to an empty string and nothing more is read.
    if (!TextOf(project.UserPassword).isEmpty()) {
        const std::optional<QString> entered = host.AskPassword(*project.UserPassword);
        if (entered != project.UserPassword) {
            project.UserPassword = QString();
            return ProjectReadOutcome::PasswordRefused;
        }
    }
    // Set only after the password is accepted.
    host.SetBusy(true);

    project.LastLine = source.I32();
    if (readable) {
        // Every line takes at least a fixed record, so the file's size bounds the journal.
        if (project.LastLine < 0)
            throw RuntimeError(RuntimeErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
        source.Require((int64_t(project.LastLine) + 1) * LineRecordMinimum);
    }
    // The step is derived from the line count, whether or not the version is readable.
    progress.SetStep(ProgressCounters::StepFor(project.LastLine));

    project.DecimalsJournals = source.I16();
    project.DecimalsTAccounts = source.I16();
    project.DecimalsTrialBalance = source.I16();
    project.DecimalsIncomeStatement = source.I16();
    project.DecimalsBalanceSheet = source.I16();
    // Passed on to ReadChartArrays; the writer takes the same value from the chart.
    const int16_t accountLast = source.I16();
    project.DateStyleIndex = source.I16();
    // The callback lets the host process pending events while the chart is read.
    ReadChartArrays(source, project.Chart, accountLast, [&host] { host.ProcessPendingEvents(); });
    host.FillAccountLists(NamedAccounts(project.Chart));

    ReadGroups(source, project);

    project.NextEntryNumber = source.I32();
    project.AutoIncrementId = source.I16();
    // Any value above 1 becomes 0; lower values stay as read.
    if (project.AutoIncrementId > 1)
        project.AutoIncrementId = 0;
    project.UserFontName = ReadValue(source);
    // Read only to pass over it; the writer puts an absent value in this place.
    ReadValue(source);
    project.UserFontCharset = source.I16();
    ReadValue(source);
    project.DashFolios = source.I16();
    project.BusinessDetails = ReadValue(source);
    ReadValue(source);

    const QString requested = TextOf(project.UserFontName);
    // The host applies the font and returns the family it used. If that differs, the project keeps
    // the used name.
    const QString chosen = host.ApplyFont(requested, project.UserFontCharset);
    if (chosen != requested)
        project.UserFontName = chosen;

    // An old file is reset by NewStart after its settings were applied, and its journal is never
    // read.
    if (!readable) {
        project.NewStart();
        host.ShowMessage(NotSupportedMessage);
        return ProjectReadOutcome::VersionNotSupported;
    }
    ReadJournal(source, project, progress);
    return ProjectReadOutcome::Read;
}

}  // namespace

void WriteBinaryProject(QIODevice& device, const Project& project, ProgressHook& progress, TextCuts& cuts)
{
    // Saves the project's own font name.
    WriteBinaryProject(device, project, project.UserFontName, progress, cuts);
}

// Lets the caller save a font name other than the project's.
void WriteBinaryProject(QIODevice& device, const Project& project, const std::optional<QString>& fontName,
                        ProgressHook& progress, TextCuts& cuts)
{
    ByteSink sink(device);
    sink.U8(Project::CurrentFileVersion);
    WriteValue(sink, project.BusinessName, cuts, QStringLiteral("Business name"));
    // Together with WriteText below, this forms the value that ReadProject reads back with
    // ReadValue.
    sink.I16(ValueText);
    WriteText(sink, EncodePassword(TextOf(project.UserPassword)), cuts, QStringLiteral("Password"));
    sink.I32(project.LastLine);
    sink.I16(project.DecimalsJournals);
    sink.I16(project.DecimalsTAccounts);
    sink.I16(project.DecimalsTrialBalance);
    sink.I16(project.DecimalsIncomeStatement);
    sink.I16(project.DecimalsBalanceSheet);

    sink.I16(project.Chart.AccountLast());
    sink.I16(project.DateStyleIndex);
    WriteChartArrays(sink, project.Chart, cuts);
    WriteGroups(sink, project, cuts);
    sink.I32(project.NextEntryNumber);
    sink.I16(project.AutoIncrementId);
    WriteValue(sink, fontName, cuts, QStringLiteral("Font name"));
    WriteAbsentValue(sink);
    sink.I16(project.UserFontCharset);
    WriteAbsentValue(sink);
    sink.I16(project.DashFolios);
    WriteValue(sink, project.BusinessDetails, cuts, QStringLiteral("Business details"));
    WriteAbsentValue(sink);

    // Lines beyond the vector's size are written as default lines, so LastLine alone decides the
    // record count.
    const JournalLine cleared;
    const auto held = static_cast<int64_t>(project.JournalLines.size());
    for (int64_t i = 0; i <= project.LastLine; ++i) {
        progress.StepWhenPassed(i);
        const JournalLine& line = i < held ? project.JournalLines[static_cast<size_t>(i)] : cleared;
        // A cut note is reported with its line index counted from 0.
        if (WriteLineRecord(sink, line))
            cuts.fields << QStringLiteral("Notes of line %1").arg(i);
    }
    // Pushes out any bytes still buffered in the sink.
    sink.Flush();
}

TextCuts WriteBinaryProject(const QString& path, const Project& project, ProgressHook& progress)
{
    TextCuts cuts;
    // cuts is filled as the write runs; a failure throws instead and the target keeps its old
    // content.
    SaveAtomically(path, [&](QIODevice& device) { WriteBinaryProject(device, project, progress, cuts); });
    return cuts;
}

ProjectReadOutcome ReadBinaryProject(QIODevice& device, qint64 size, Project& project,
                                     ProjectOpenHost& host, ProgressHook& progress)
{
    ByteSource source(device, size);
    try {
        return ReadProject(source, project, host, progress);
    } catch (const std::bad_alloc&) {
        throw RuntimeError(RuntimeErrorNumber::OutOfMemory, QStringLiteral("Out of memory"));
    }
}

ProjectReadOutcome ReadBinaryProject(const QString& path, Project& project, ProjectOpenHost& host,
                                     ProgressHook& progress)
{
    // Told before the file is opened: the invoice button shows only for a writable file.
    host.ShowInvoiceButton(!IsReadOnlyFile(QFileInfo(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FileErrors::Throw(file);
    // The size at open bounds what the source may read.
    return ReadBinaryProject(file, file.size(), project, host, progress);
}
