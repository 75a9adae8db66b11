/*
 * Holds the journal edits that add, reshape or remove entries, and the growth of the line array
 * they rely on. Each edit reads the selection that NSelEntry set in the project. Before changing
 * any line, each edit calls NoteJournalChange. Anything that appends or inserts lines calls
 * JournalRoom::Ensure first, so the target index lies inside JournalLines. Lines past LastLine
 * stay blank throughout.
 */
#include "accounting/model/EntryRecording.h"

#include "accounting/model/JournalMemory.h"
#include "common/RuntimeError.h"
#include "platform/DateStyles.h"

#include <algorithm>

namespace {

bool SelectedLineInJournal(const Project& project)
{
    return project.SelectedLine >= 0 && project.SelectedLine <= project.LastLine;
}

JournalLine EmptyLine(DateSerial date, uint8_t side, const QString& notes)
{
    JournalLine line;
    line.EntryDate = date;
    line.Side = side;
    line.Notes = notes;
    return line;
}

}  // namespace

bool JournalRoom::Fits(int32_t lastLine, int64_t moreLines)
{
    // The sum is taken in 64 bits so it cannot wrap. With lastLine = MaxLastLine - 1, one more
    // line fits and two do not.
    return moreLines >= 0 && static_cast<int64_t>(lastLine) + moreLines <= MaxLastLine;
}

void JournalRoom::Ensure(Project& project, int32_t lastLineNeeded)
{
    // A line already inside the array needs no growth, since spare room is used before anything is
    // allocated.
    if (lastLineNeeded <= project.JournalUpperBound()) return;
    if (lastLineNeeded > MaxLastLine) throw RuntimeError(RuntimeErrorNumber::OutOfMemory, QStringLiteral("Out of memory"));
    const int64_t upper = std::min<int64_t>(static_cast<int64_t>(lastLineNeeded) + Project::SpareLines, MaxLastLine);
    // Room for twice the lines when the array moves, as the array itself would take: a journal
    // typed past its room again and again moves now and then, not at every spare room's end.
    JournalMemory::Extend(project.JournalLines, static_cast<size_t>(upper) + 1, 2 * project.JournalLines.size());
}

DateSerial NewEntryDate(const QString& dateBoxText, int dateStyleIndex, const LocaleInfo& locale)
{
    return NewEntryDate(ParseDateByStyle(dateBoxText, dateStyleIndex, locale));
}

DateSerial NewEntryDate(DateSerial boxDay)
{
    // Zero means the box held no readable date.
    return boxDay != 0 ? boxDay : DateSerials::Today();
}

EntryCheckResult RecordNewEntry(Project& project, DateSerial date, const LineSteps& steps)
{
    // This is set before the check so that a failing check leaves EditingEntry at 1. It is reset
    // only after a pass.
    project.EditingEntry = 1;
    EntryCheckResult check = CheckEntries(project, steps);
    if (!check.Passed()) {
        project.NSelEntry(check.line);
        return check;
    }
    project.EditingEntry = 0;
    project.NoteJournalChange();
    // The new entry goes directly after the journal's last line. Ensure is given first + 1 so that
    // both of its lines exist.
    const int32_t first = project.LastLine + 1;
    JournalRoom::Ensure(project, first + 1);
    project.SelectedLine = project.EntryFirstLine = first;
    project.LastLine = project.EntryLastLine = first + 1;
    JournalLine& debit = project.JournalLines[static_cast<size_t>(first)];
    JournalLine& credit = project.JournalLines[static_cast<size_t>(first) + 1];
    debit = EmptyLine(date, LineSide::Debit, QString());
    // The "_" note on the credit line makes EndsEntry treat it as the entry's end. The debit
    // line's empty note lets the entry continue onto the credit line.
    credit = EmptyLine(date, LineSide::Credit, QStringLiteral("_"));
    // NextEntryId is called once, so both lines share one ID and the counter advances by one.
    if (project.AutoIncrementId == 1) {
        debit.EntryId = project.NextEntryId();
        credit.EntryId = debit.EntryId;
    }
    return check;
}

bool InsertCompoundLine(Project& project, uint8_t side)
{
    if (!SelectedLineInJournal(project)) return false;
    JournalRoom::Ensure(project, project.LastLine + 1);
    project.NoteJournalChange();
    auto lines = project.JournalLines.begin();
    const int32_t selected = project.SelectedLine;
    std::move_backward(lines + selected, lines + project.LastLine + 1, lines + project.LastLine + 2);
    ++project.LastLine;
    // The entry's last line moved up with the rest, so its bound follows.
    ++project.EntryLastLine;
    // The former selected line now sits one below the gap, and the new line copies its date and
    // ID.
    const JournalLine& moved = project.JournalLines[static_cast<size_t>(selected) + 1];
    JournalLine inserted = EmptyLine(moved.EntryDate, side, QString());
    inserted.EntryId = moved.EntryId;
    project.JournalLines[static_cast<size_t>(selected)] = std::move(inserted);
    return true;
}

Currency CalcCompound(Project& project)
{
    if (!SelectedLineInJournal(project)) return {};
    JournalLine& selected = project.JournalLines[static_cast<size_t>(project.SelectedLine)];
    const Currency original = selected.Amount;
    // This gives the amount that balances the other lines, with the selected line excluded from
    // the sums.
    selected.Amount = Currency();  // the sum below reads the selected line as zero
    // The raw values are summed in 128 bits, so even many lines near Currency's limits cannot wrap
    // the sum.
    __int128 debit = 0;
    __int128 credit = 0;
    const int32_t first = std::max(project.EntryFirstLine, 0);
    const int32_t last = std::min(project.EntryLastLine, project.LastLine);
    for (int32_t i = first; i <= last; ++i) {
        const JournalLine& line = project.JournalLines[static_cast<size_t>(i)];
        if (line.Side == LineSide::Debit) debit += line.Amount.Raw();
        if (line.Side == LineSide::Credit) credit += line.Amount.Raw();
    }
    // If the other lines hold debits of 100 and credits of 250, a selected debit line gets 150. A
    // selected credit line would get -150.
    const __int128 balancing = selected.Side == LineSide::Debit ? credit - debit : debit - credit;
    if (balancing > Currency::Max().Raw() || balancing < Currency::Min().Raw()) {
        // At this point the line already holds zero. If it held something else before, that is a
        // change, and it is counted even though the call throws.
        if (original != selected.Amount) project.NoteJournalChange();
        throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
    }
    selected.Amount = Currency::FromRaw(static_cast<int64_t>(balancing));
    if (selected.Amount != original) project.NoteJournalChange();
    return selected.Amount;
}

void DelEntry(Project& project)
{
    const int32_t first = project.EntryFirstLine;
    const int32_t last = project.EntryLastLine;
    // A selection that does not lie inside the journal deletes nothing and only reselects.
    if (first >= 0 && first <= last && last <= project.LastLine) {
        project.NoteJournalChange();
        auto lines = project.JournalLines.begin();
        const int32_t count = last - first + 1;
        std::move(lines + last + 1, lines + project.LastLine + 1, lines + first);
        std::fill(lines + project.LastLine - count + 1, lines + project.LastLine + 1, JournalLine{});
        project.LastLine -= count;
        // A journal left with fewer than two lines is replaced by a fresh one-entry journal.
        if (project.LastLine < 1) project.NewStart();
    }
    // The clamp keeps the selection inside the shortened journal.
    project.NSelEntry(std::clamp(first, 0, project.LastLine));
}
