/*
 * Writes a journal entry's lines as tab-separated clipboard text and reads such text back into
 * lines appended to the journal as a new entry. Copying walks the line range and writes each folio
 * in a column set by its side, then the account name, amount and notes, with tabs and line breaks
 * in the notes replaced by markers. Pasting splits on CR LF and checks the end marker. It then
 * reads each element's fields by position, makes room in the journal and fills new lines after
 * LastLine.
 */
#include "accounting/model/ClipboardEntryText.h"

#include "accounting/model/EntryRecording.h"
#include "accounting/model/RowValueParsing.h"

namespace {

const QString LineEnd = QStringLiteral("\r\n");
constexpr QChar Tab = u'\t';

QString NotesForClipboard(QString notes)
{
    notes.replace(Tab, ClipboardEntry::TabMarker);
    notes.replace(LineEnd, ClipboardEntry::LineBreakMarker);
    return notes;
}

void AppendLine(QString& text, const JournalLine& line, const ChartOfAccounts& chart)
{
    const QString folio = line.AccountFolio.ToPlainText(u'.');
    if (line.Side == LineSide::Debit) {
        text += folio + Tab + Tab;
    } else if (line.Side == LineSide::Credit) {
        text += Tab + folio + Tab;
    }
    QString name = chart.AccountNameOfFolio(line.AccountFolio);
    // Tabs are stripped from the name so it cannot push the amount out of the fourth field the
    // paste reads.
    name.remove(Tab);
    text += name + Tab + line.Amount.ToPlainText(u'.') + Tab + NotesForClipboard(line.Notes) + LineEnd;
}

QString Field(const QStringList& fields, int number)
{
    // Fields are numbered from 1. A number past the split's count gives an empty field instead of
    // an out-of-range read.
    return number <= fields.size() ? fields[number - 1] : QString();
}

PastedLine ReadLine(const QString& element)
{
    const QStringList fields = element.split(Tab);
    PastedLine line;
    const QString first = Field(fields, 1);
    // An empty first field marks a credit line, whose folio is the second field. Any non-empty
    // first field is read as a debit folio.
    if (first.isEmpty()) {
        line.side = LineSide::Credit;
        line.folio = LeadingNumber(Field(fields, 2));
    } else {
        line.side = LineSide::Debit;
        line.folio = LeadingNumber(first);
    }
    line.amount = LeadingNumber(Field(fields, 4));
    line.notes = Field(fields, 5).replace(ClipboardEntry::LineBreakMarker, LineEnd);
    return line;
}

}  // namespace

QString ClipboardEntryText(const Project& project, int32_t first, int32_t last)
{
    QString text;
    // Clamps the range to 0..JournalUpperBound, so a range past the journal copies only existing
    // lines. A first beyond the end gives just the end marker.
    const int32_t end = std::min(last, project.JournalUpperBound());
    for (int32_t i = std::max(first, 0); i <= end; ++i) AppendLine(text, project.JournalLines[static_cast<size_t>(i)], project.Chart);
    return text + ClipboardEntry::EndMarker;
}

std::optional<QString> CopyTheEntry(const Project& project)
{
    if (project.EntryFirstLine == 0 && project.EntryLastLine == 0) return std::nullopt;
    return ClipboardEntryText(project, project.EntryFirstLine, project.EntryLastLine);
}

std::optional<std::vector<PastedLine>> ReadClipboardEntry(const QString& text)
{
    const QStringList elements = text.split(LineEnd);
    // An entry of no lines would leave a selection that describes no entry.
    if (elements.size() < 2 || elements.last() != ClipboardEntry::EndMarker) return std::nullopt;
    std::vector<PastedLine> lines;
    lines.reserve(static_cast<size_t>(elements.size()) - 1);
    // The last element is the end marker and is not read as a line. For example, "a\r\nb\r\nQX"
    // gives two lines.
    for (qsizetype i = 0; i + 1 < elements.size(); ++i) lines.push_back(ReadLine(elements[i]));
    return lines;
}

PasteOutcome PasteEntry(Project& project, const QString& clipboardText, DateSerial today)
{
    const std::optional<std::vector<PastedLine>> lines = ReadClipboardEntry(clipboardText);
    if (!lines) return PasteOutcome::NoClipboardEntry;
    // Room is checked before anything changes, so a too-large paste leaves the journal untouched.
    if (!JournalRoom::Fits(project.LastLine, static_cast<int64_t>(lines->size()))) return PasteOutcome::TooLarge;
    JournalRoom::Ensure(project, project.LastLine + static_cast<int32_t>(lines->size()));

    project.NoteJournalChange();
    project.EntryFirstLine = project.LastLine + 1;
    const QString id = project.NextEntryId();
    for (const PastedLine& pasted : *lines) {
        ++project.LastLine;
        JournalLine& line = project.JournalLines[static_cast<size_t>(project.LastLine)];
        // Each slot is reset first, so fields the paste does not set carry nothing over from an
        // earlier line in that slot.
        line = JournalLine{};
        if (project.AutoIncrementId == 1) line.EntryId = id;
        line.EntryDate = today;
        line.Side = pasted.side;
        line.AccountFolio = pasted.folio;
        line.Amount = pasted.amount;
        line.Notes = pasted.notes;
    }
    project.EntryLastLine = project.LastLine;
    return PasteOutcome::Pasted;
}
