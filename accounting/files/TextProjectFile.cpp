/*
 * Writes and reads the text project file. It is a caption line starting with 'm', then blocks
 * divided by separator lines: the business name, the type legend, the accounts, the column header
 * and the entry lines, with a separator at the end. The reader counts separators to know which
 * block a line is in. It gathers accounts and lines into local vectors and keeps each date as a
 * key until the whole file has been seen. It changes the caller's project only after every check
 * has passed. Malformed fields and counts too large throw RuntimeError.
 */
#include "accounting/files/TextProjectFile.h"

#include "common/RuntimeError.h"
#include "accounting/files/AtomicSave.h"
#include "accounting/files/LineSink.h"
#include "accounting/files/NoteParts.h"
#include "accounting/files/PlainNumbers.h"
#include "accounting/files/TextProjectDates.h"
#include "accounting/model/JournalMemory.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <new>
#include <vector>

namespace {

// The reader compares whole lines to this, so a separator must be exactly 80 dashes with nothing
// else on the line.
const QString Separator = QString(80, u'-');
const QString ColumnHeader = QStringLiteral("ID,Date,Account,Debit,Credit,Details");
const QString NotOursMessage = QStringLiteral("Cannot load a non Calvorn text file...");
const QString TooBigMessage = QStringLiteral("Stopping, a compound entry was too big to load...");
// The reader skips the block these stand in (section 2), so only the writer uses them.
const char* const TypeLegend[] = {"1-Current Asset", "2-Current Liabilitie", "3-Non Current Asset",
                                  "4-Non Current Liabilitie", "5-COGS", "6-Revenue",
                                  "7-Expense", "8-Capital", "9-Other"};
constexpr int AccountTypeCount = 9;
// An entry of more than this many lines with no note line stops the read in ReadLines.
constexpr int RunWithoutNoteLimit = 30;

// ------------------------------------------------------------------------------- writer

void WriteAccounts(LineSink& out, const ChartOfAccounts& chart)
{
    // Capping at UpperBound keeps k inside the chart's arrays. Accounts come out grouped by type 0
    // to 8, and each type is written as its digit plus one, which ParseAccountLine turns back.
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    for (int type = 0; type < AccountTypeCount; ++type) {
        for (int k = 0; k <= last; ++k) {
            // Accounts with a zero folio are not written, so they do not reopen.
            if (chart.AccountType(k) != type || chart.AccountFolio(k).IsZero())
                continue;
            out.Line(QString::number(type + 1) + u'-' + PlainNumbers::FromDouble(chart.AccountFolio(k)) +
                     u',' + chart.AccountName(k));
        }
    }
}

// Every line of an entry shares its date: its text is made once per entry.
class DateTexts {
public:
    const QString& Text(DateSerial day)
    {
        // Consecutive lines of an entry share a date, so the text is rebuilt only when the day
        // changes.
        if (!valid_ || day != day_) {
            text_ = TextProjectDateText(day);
            day_ = day;
            valid_ = true;
        }
        return text_;
    }

private:
    bool valid_ = false;
    DateSerial day_ = 0;
    QString text_;
};

void AppendEntryLine(QString& text, const JournalLine& line, DateTexts& dates)
{
    text += NoteParts::TextFileEntryId(line.EntryId.ToQString());
    text += u',';
    text += dates.Text(line.EntryDate);
    text += u',';
    text += PlainNumbers::FromDouble(line.AccountFolio);
    text += u',';
    NoteParts::AppendAmountFields(text, line.Side, PlainNumbers::FromDouble(line.Amount));
    // Only the last line of an entry carries a note, and the reader takes a non-empty note field
    // as the end of an entry.
    if (EndsEntry(line)) {
        // A note part that is empty or only blanks would read back as a line inside an entry
        // and merge two entries.
        const QString note = NoteParts::NotePart(line.Notes);
        text += NoteParts::TrimBlanks(note).isEmpty() ? QStringLiteral("_") : note;
    }
}

void WriteText(QIODevice& device, const Project& project, const QString& caption, ProgressHook& progress)
{
    LineSink out(device);
    out.Line(u'm' + caption);
    out.Line(Separator);
    out.Line(TextOf(project.BusinessName));
    out.Line(Separator);
    for (const char* legend : TypeLegend)
        out.Line(QString::fromLatin1(legend));
    out.Line(Separator);
    WriteAccounts(out, project.Chart);
    out.Line(Separator);
    out.Line(ColumnHeader);
    out.Line(Separator);
    DateTexts dates;
    const JournalLine cleared;
    // Lines up to LastLine that the vector does not hold are written as default lines.
    const auto held = static_cast<int64_t>(project.JournalLines.size());
    for (int64_t i = 0; i <= project.LastLine; ++i) {
        progress.StepWhenPassed(i);
        AppendEntryLine(out.Pending(), i < held ? project.JournalLines[static_cast<size_t>(i)] : cleared, dates);
        out.EndLine();
    }
    out.Line(Separator);
    out.Flush();
}

// ------------------------------------------------------------------------------- reader

[[noreturn]] void ThrowMalformed()
{
    throw RuntimeError(RuntimeErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}

// The lines of the decoded file, one at a time; CR LF, LF and CR all end a line. One
// character per byte, so positions are byte positions.
class LineCursor {
public:
    explicit LineCursor(const QString& text) : text_(text) {}
    bool AtEnd() const { return position_ >= text_.size(); }
    qsizetype Position() const { return position_; }
    QStringView Next()
    {
        const QChar* data = text_.constData();
        const qsizetype size = text_.size();
        qsizetype end = position_;
        while (end < size && data[end] != u'\r' && data[end] != u'\n')
            ++end;
        const QStringView line(data + position_, end - position_);
        // A CR followed by an LF is taken as one line end, not as an empty line between them.
        if (end < size && data[end] == u'\r')
            ++end;
        if (end < size && data[end] == u'\n')
            ++end;
        position_ = end;
        return line;
    }

private:
    // Only a reference is held, so the decoded text must outlive the cursor, as it does in
    // ReadLines.
    const QString& text_;
    qsizetype position_ = 0;
};

Currency CurrencyOf(double value)
{
    return Currency::FromDouble(value);  // throws 6 when out of range
}

struct AccountLine {
    uint8_t type;
    Currency folio;
    QString name;
};

AccountLine ParseAccountLine(QStringView line)
{
    // The type digit's value minus 1 must fit a type code.
    if (line.isEmpty() || line[0] < u'1' || line[0] > u'9')
        throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
    const qsizetype comma = line.indexOf(u',');
    // A comma before position 2 leaves no room for the digit and its mark.
    if (comma < 2)
        ThrowMalformed();
    return AccountLine{static_cast<uint8_t>(line[0].unicode() - u'1'),
                       CurrencyOf(PlainNumbers::NumberValue(line.mid(2, comma - 2))),
                       line.mid(comma + 1).toString()};
}

// Up to seven fields; the seventh keeps any further commas.
int SplitFields(QStringView view, std::array<QStringView, 7>& fields)
{
    int count = 0;
    qsizetype start = 0;
    // At most six commas split fields. For example "a,b,c,d,e,f,g,h" gives seven fields, the last
    // "g,h", and a line with five commas gives six.
    while (count < 6) {
        const qsizetype comma = view.indexOf(u',', start);
        if (comma < 0)
            break;
        fields[count++] = view.mid(start, comma - start);
        start = comma + 1;
    }
    fields[count++] = view.mid(start);
    return count;
}

// Lines inside an entry are ordered debit before credit; equal sides keep their order. The
// note line that ends the entry is not moved.
void OrderBySide(std::vector<JournalLine>& lines, size_t first, size_t endExclusive)
{
    // The range is [first, endExclusive), and callers leave the note line out of it by passing its
    // index as the end.
    if (endExclusive > first + 1)
        std::stable_sort(lines.begin() + first, lines.begin() + endExclusive,
                         [](const JournalLine& a, const JournalLine& b) { return a.Side < b.Side; });
}

// The date is noted: its key stands in EntryDate until the whole file has been seen.
void ReadEntryFields(const std::array<QStringView, 7>& fields, JournalLine& line, TextProjectDates& dates,
                     int64_t fileLine)
{
    // Cut to 14 characters or filled up with blanks, without a text in between.
    for (int i = 0; i < EntryIdText::Length; ++i)
        line.EntryId.Set(i, i < fields[0].size() ? fields[0][i] : QChar(u' '));
    // The key stands in EntryDate until Resolve has placed every date.
    line.EntryDate = dates.Note(fields[1], fileLine);
    line.AccountFolio = CurrencyOf(PlainNumbers::NumberValue(fields[2]));
    // A field that holds a number sets the amount and the side, whatever its sign; a line
    // with neither keeps side 0.
    if (const auto debit = PlainNumbers::LeadingNumber(fields[3])) {
        line.Amount = CurrencyOf(*debit);
        line.Side = LineSide::Debit;
    }
    // Credit is checked after debit, so when both fields hold a number the credit sets the amount
    // and the side.
    if (const auto credit = PlainNumbers::LeadingNumber(fields[4])) {
        line.Amount = CurrencyOf(*credit);
        line.Side = LineSide::Credit;
    }
    line.Notes = fields[5].toString();
}

void StoreChart(Project& project, const std::vector<AccountLine>& accounts)
{
    const int count = static_cast<int>(accounts.size());
    // Callers pass at least one account, so AccountLast is never negative.
    project.Chart.Clear(count);
    project.Chart.SetAccountLast(static_cast<int16_t>(count - 1));
    for (int k = 0; k < count; ++k) {
        project.Chart.SetAccountType(k, accounts[k].type);
        project.Chart.SetAccountFolio(k, accounts[k].folio);
        project.Chart.SetAccountName(k, accounts[k].name);
    }
}

ProjectReadOutcome ReadLines(const QByteArray& bytes, Project& project, const LocaleInfo& locale,
                             ProjectOpenHost& host, ProgressHook& progress)
{
    progress.SetStep(ProgressCounters::StepFor(static_cast<double>(bytes.size())));
    host.ProcessPendingEvents();
    // Each byte decodes to one character, which lets LineCursor positions drive progress by byte
    // count.
    const QString text = CodePage::Decode(bytes);
    LineCursor cursor(text);
    // Any file whose first line lacks this marker is refused before anything is read.
    if (!cursor.Next().startsWith(QLatin1String("mCal"))) {
        host.ShowMessage(NotOursMessage);
        return ProjectReadOutcome::NotTextProject;
    }

    // If the file has no business-name line, the project's present name is kept.
    std::optional<QString> businessName = project.BusinessName;
    std::vector<AccountLine> accounts;
    std::vector<JournalLine> lines;
    TextProjectDates dates(project.DateStyleIndex, locale);
    int64_t fileLine = 1;
    size_t entryFirst = 0;
    int run = 0;
    int section = 0;
    bool stopped = false;
    std::array<QStringView, 7> fields;

    while (!cursor.AtEnd()) {
        progress.StepAtMultiple(cursor.Position() + 1);
        const QStringView line = cursor.Next();
        ++fileLine;
        if (line == Separator) {
            ++section;
            continue;
        }
        if (section == 1) {
            businessName = line.toString();
        } else if (section == 3) {
            // AccountLast, which is the count minus one, must fit a 16-bit number, so a 32769th
            // account throws.
            if (accounts.size() >= 32768)  // AccountLast is a 16-bit number
                throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
            accounts.push_back(ParseAccountLine(line));
        } else if (section == 5) {
            if (SplitFields(line, fields) < 6)
                ThrowMalformed();
            // This leaves room for Project::SpareLines after the lines read without passing
            // INT32_MAX.
            if (lines.size() >= size_t(INT32_MAX) - Project::SpareLines)
                throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
            lines.emplace_back();
            ReadEntryFields(fields, lines.back(), dates, fileLine);
            // A non-empty note field closes the entry. For example, with entryFirst 4 and the note
            // line at index 7, indices 4 to 6 are sorted and entryFirst becomes 8.
            if (!fields[5].isEmpty()) {
                OrderBySide(lines, entryFirst, lines.size() - 1);
                entryFirst = lines.size();
                run = 0;
            } else if (++run > RunWithoutNoteLimit) {
                OrderBySide(lines, entryFirst, lines.size());
                lines.back().Notes = QStringLiteral("_");
                host.ShowMessage(TooBigMessage);
                stopped = true;
                break;
            }
        }
    }

    // A project without accounts cannot be used; the caller's project stays as it was.
    if (accounts.empty()) {
        host.ShowMessage(NotOursMessage);
        return ProjectReadOutcome::NotTextProject;
    }
    // Lines after the last note still get sorted; a stopped read has already sorted its run.
    if (!stopped)
        OrderBySide(lines, entryFirst, lines.size());
    // Resolve may ask the host about the order of day and month. A refusal is shown before a
    // cancel is considered.
    const TextProjectDates::Verdict verdict = dates.Resolve(host);
    if (!verdict.refusal.isEmpty()) {
        host.ShowMessage(verdict.refusal);
        return ProjectReadOutcome::DateRefused;
    }
    if (verdict.cancelled)
        return ProjectReadOutcome::Cancelled;
    // Each key is replaced by its day, the keys being indexes into verdict.days.
    for (JournalLine& line : lines)
        line.EntryDate = verdict.days[static_cast<size_t>(line.EntryDate)];

    // Every earlier return and throw leaves the caller's project untouched; from here on it is
    // overwritten.
    project.BusinessName = businessName;
    StoreChart(project, accounts);
    host.FillAccountLists(QStringList(project.Chart.AccountNames().begin(), project.Chart.AccountNames().end()));
    if (lines.empty()) {
        project.NewStart();  // the empty entry every journal starts with
        project.EntryFirstLine = 0;
        project.EntryLastLine = 0;
        return ProjectReadOutcome::Read;
    }
    project.LastLine = static_cast<int32_t>(lines.size()) - 1;
    // This is the line after the last entry closed by a note, or the first line of the entry the
    // read stopped in.
    project.EntryFirstLine = static_cast<int32_t>(entryFirst);
    project.EntryLastLine = 0;
    // Spare room is added after the lines read.
    const size_t withSpare = lines.size() + Project::SpareLines;
    JournalMemory::Extend(lines, withSpare, withSpare);
    project.JournalLines = std::move(lines);
    return ProjectReadOutcome::Read;
}

}  // namespace

QByteArray TextProjectBytes(const Project& project, const QString& caption, ProgressHook& progress)
{
    // The same bytes as WriteTextProject, kept in memory instead of written to a file.
    return BytesWrittenBy([&](QIODevice& device) { WriteText(device, project, caption, progress); });
}

void WriteTextProject(const QString& path, const Project& project, const QString& caption,
                      ProgressHook& progress)
{
    SaveAtomically(path, [&](QIODevice& device) { WriteText(device, project, caption, progress); });
}

ProjectReadOutcome ReadTextProject(const QByteArray& bytes, Project& project, const LocaleInfo& locale,
                                   ProjectOpenHost& host, ProgressHook& progress)
{
    try {
        return ReadLines(bytes, project, locale, host, progress);
    } catch (const std::bad_alloc&) {
        throw RuntimeError(RuntimeErrorNumber::OutOfMemory, QStringLiteral("Out of memory"));
    }
}

ProjectReadOutcome ReadTextProject(const QString& path, Project& project, const LocaleInfo& locale,
                                   ProjectOpenHost& host, ProgressHook& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FileErrors::Throw(file);
    const QByteArray bytes = file.readAll();
    // A read that fails partway throws rather than parsing a truncated file.
    if (file.error() != QFileDevice::NoError)
        FileErrors::Throw(file);
    return ReadTextProject(bytes, project, locale, host, progress);
}
