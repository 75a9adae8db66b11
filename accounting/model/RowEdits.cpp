/*
 * Writes the values from the journal rows' boxes into the project's JournalLines and calls
 * NoteJournalChange only when a stored value actually differs. Fields for a single line go through
 * LineAt, so a selection outside the journal changes nothing. Fields for a whole entry go through
 * PutInEntry, which clamps the entry's range and counts at most one change per call. LeaveDateBox
 * falls back to today on a missing day, then dates the selected line and after that the whole
 * entry.
 */
#include "accounting/model/RowEdits.h"

#include "platform/DateStyles.h"
#include "accounting/model/RowValueParsing.h"

#include <algorithm>

namespace {

// Null for a negative index or one past either LastLine or the array's upper bound.
JournalLine* LineAt(Project& project, int32_t index)
{
    if (index < 0 || index > project.LastLine || index > project.JournalUpperBound()) return nullptr;
    return &project.JournalLines[static_cast<size_t>(index)];
}

// A box left as it was writes nothing: the project counts a change only where one is made.
template <typename T>
bool Replaced(T& field, const T& value)
{
    if (field == value) return false;
    field = value;
    return true;
}

template <typename T>
void Put(Project& project, T& field, const T& value)
{
    if (Replaced(field, value)) project.NoteJournalChange();
}

// Every line of the selected entry takes `value` in `field`: one edit, counted once.
template <typename T>
void PutInEntry(Project& project, T JournalLine::*field, const T& value)
{
    // When the entry lies wholly outside the journal, first exceeds last and the loop writes
    // nothing.
    const int32_t first = std::max(project.EntryFirstLine, 0);
    const int32_t last = std::min({project.EntryLastLine, project.LastLine, project.JournalUpperBound()});
    bool changed = false;
    // Uses |= rather than || so every line is still written after the first difference; three
    // lines of which two differ give one NoteJournalChange.
    for (int32_t i = first; i <= last; ++i)
        changed |= Replaced(project.JournalLines[static_cast<size_t>(i)].*field, value);
    if (changed) project.NoteJournalChange();
}

}  // namespace

void WriteEntryId(Project& project, const QString& id)
{
    // The ID is padded before it is compared, so a shorter typed ID and its padded stored form
    // compare equal and count no change.
    const EntryIdText padded(id);
    PutInEntry(project, &JournalLine::EntryId, padded);
}

void WriteSelectedLineDate(Project& project, DateSerial date)
{
    if (JournalLine* line = LineAt(project, project.SelectedLine)) Put(project, line->EntryDate, date);
}

DateBoxLeave LeaveDateBox(Project& project, const QString& dateBoxText, int dateStyleIndex, const LocaleInfo& locale)
{
    // Hands the parsed day to the overload below, where 0 means no date.
    return LeaveDateBox(project, ParseDateByStyle(dateBoxText, dateStyleIndex, locale));
}

DateBoxLeave LeaveDateBox(Project& project, DateSerial boxDay)
{
    DateBoxLeave leave;
    leave.date = boxDay;
    if (leave.date == 0) {
        leave.invalid = true;
        leave.date = DateSerials::Today();
    }
    // Each of these two writes notes its own change, so this step can count two changes; a
    // selected line inside the entry compares equal on the second write.
    WriteSelectedLineDate(project, leave.date);
    PutInEntry(project, &JournalLine::EntryDate, leave.date);
    return leave;
}

void WriteFolio(Project& project, Currency folio)
{
    if (JournalLine* line = LineAt(project, project.SelectedLine)) Put(project, line->AccountFolio, folio);
}

void WriteAmount(Project& project, Currency amount)
{
    if (JournalLine* line = LineAt(project, project.SelectedLine)) Put(project, line->Amount, amount);
}

void WriteEntryNotes(Project& project, const QString& note, const QString& extendedNote)
{
    // Notes live only on the entry's last line; ExtendedNoteOf reads the extended part back from
    // the first "_".
    if (JournalLine* line = LineAt(project, project.EntryLastLine)) Put(project, line->Notes, JoinedNotes(note, extendedNote));
}
