/*
 * Builds the CSV export of a project. CodePageKeepsAll first looks at every account name, note,
 * entry ID and date text to choose between the code page and UTF-8 with a mark. WriteCsv then
 * writes an empty line, one line per account, an empty line and one line for each journal index up
 * to LastLine. An index past the held lines is written as a default JournalLine. CsvProjectBytes
 * returns these bytes in memory, and WriteCsvProject saves them through SaveAtomically.
 */
#include "accounting/files/CsvProjectExport.h"

#include "accounting/files/AtomicSave.h"
#include "accounting/files/DateTextCache.h"
#include "accounting/files/LineSink.h"
#include "accounting/files/NoteParts.h"
#include "accounting/files/PlainNumbers.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

// Fields are not quoted, so a comma inside a name is dropped instead of splitting the field:
// "Smith, J" becomes "Smith J".
QString WithoutCommas(QString text)
{
    return text.remove(u',');
}

QString CsvEntryId(const EntryIdText& id)
{
    // NUL characters are removed before the blanks are trimmed.
    return NoteParts::TrimBlanks(id.ToQString().remove(QChar(u'\0'))).toString();
}

void WriteAccounts(LineSink& out, const ChartOfAccounts& chart)
{
    // The last row is the lower of AccountLast and UpperBound: AccountLast 120 with UpperBound 99
    // writes rows 0 to 99, and -1 writes none.
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    for (int k = 0; k <= last; ++k) {
        out.Line(PlainNumbers::FromCurrency(chart.AccountFolio(k)) + u',' +
                 WithoutCommas(chart.AccountName(k)) + u',' + QString::number(chart.AccountType(k) + 1));
    }
}

void AppendJournalLine(QString& text, const JournalLine& line, const ChartOfAccounts& chart, const QString& date)
{
    text += date;
    text += u',';
    text += CsvEntryId(line.EntryId);
    text += u',';
    text += PlainNumbers::FromCurrency(line.AccountFolio);
    text += u',';
    text += WithoutCommas(chart.AccountNameOfFolio(line.AccountFolio));
    text += u',';
    NoteParts::AppendAmountFields(text, line.Side, PlainNumbers::FromCurrency(line.Amount));
    // A line without a note ends after the amount fields.
    if (!line.Notes.isEmpty())
        text += NoteParts::NotePart(line.Notes);
}

// Whether every text of the file is kept by the code page; one look at each text, no line built.
bool CodePageKeepsAll(const Project& project, const LocaleInfo& locale)
{
    const ChartOfAccounts& chart = project.Chart;
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    for (int k = 0; k <= last; ++k) {
        if (!CodePage::Keeps(chart.AccountName(k)))
            return false;
    }
    const auto held = static_cast<int64_t>(project.JournalLines.size());
    const int64_t lines = std::min<int64_t>(held, project.LastLine + 1);
    DateTextCache dates(project.DateStyleIndex, locale);
    // Only the default line's date is tested for the lines past the held ones, and only when
    // LastLine reaches them.
    if (project.LastLine >= held && !CodePage::Keeps(dates.Text(JournalLine().EntryDate)))
        return false;
    for (int64_t i = 0; i < lines; ++i) {
        const JournalLine& line = project.JournalLines[static_cast<size_t>(i)];
        if (!CodePage::Keeps(line.Notes) || !CodePage::Keeps(line.EntryId.ToQString()) ||
            !CodePage::Keeps(dates.Text(line.EntryDate)))
            return false;
    }
    return true;
}

void WriteCsv(QIODevice& device, const Project& project, const LocaleInfo& locale, ProgressHook& progress)
{
    // A character the code page keeps not switches the whole file to UTF-8, as the report
    // exports do, rather than lose it.
    LineSink out(device, CodePageKeepsAll(project, locale) ? LineSink::Encoding::CodePage
                                                           : LineSink::Encoding::Utf8WithMark);
    out.Line(QString());
    WriteAccounts(out, project.Chart);
    out.Line(QString());
    const JournalLine cleared;
    const auto held = static_cast<int64_t>(project.JournalLines.size());
    DateTextCache dates(project.DateStyleIndex, locale);
    // LastLine, not the held count, bounds the loop, as in CodePageKeepsAll; a LastLine of -1
    // writes no journal line.
    for (int64_t i = 0; i <= project.LastLine; ++i) {
        progress.StepWhenPassed(i);
        const JournalLine& line = i < held ? project.JournalLines[static_cast<size_t>(i)] : cleared;
        // The line is built straight into the sink's pending text, so no separate string is made
        // for each line.
        AppendJournalLine(out.Pending(), line, project.Chart, dates.Text(line.EntryDate));
        out.EndLine();
    }
    out.Flush();
}

}  // namespace

QByteArray CsvProjectBytes(const Project& project, const LocaleInfo& locale, ProgressHook& progress)
{
    return BytesWrittenBy([&](QIODevice& device) { WriteCsv(device, project, locale, progress); });
}

void WriteCsvProject(const QString& path, const Project& project, const LocaleInfo& locale,
                     ProgressHook& progress)
{
    SaveAtomically(path, [&](QIODevice& device) { WriteCsv(device, project, locale, progress); });
}
