#include "accounting/model/RowEdits.h"

#include "platform/DateStyles.h"
#include "accounting/model/RowValueParsing.h"

#include <algorithm>

namespace {

JournalLine* LineAt(Project& project, int32_t index)
{
    if (index < 0 || index > project.LastLine || index > project.JournalUpperBound()) return nullptr;
    return &project.JournalLines[static_cast<size_t>(index)];
}

// A box left as it was writes nothing: the project counts a change only where one is made.
template <typename T>
void Put(Project& project, T& field, const T& value)
{
    if (field == value) return;
    field = value;
    project.NoteJournalChange();
}

template <typename Write>
void ForEachEntryLine(Project& project, Write write)
{
    const int32_t first = std::max(project.EntryFirstLine, 0);
    const int32_t last = std::min({project.EntryLastLine, project.LastLine, project.JournalUpperBound()});
    for (int32_t i = first; i <= last; ++i) write(project.JournalLines[static_cast<size_t>(i)]);
}

}  // namespace

void WriteEntryId(Project& project, const QString& id)
{
    const EntryIdText padded(id);
    ForEachEntryLine(project, [&](JournalLine& line) { Put(project, line.EntryId, padded); });
}

void WriteSelectedLineDate(Project& project, DateSerial date)
{
    if (JournalLine* line = LineAt(project, project.SelectedLine)) Put(project, line->EntryDate, date);
}

DateBoxLeave LeaveDateBox(Project& project, const QString& dateBoxText, int dateStyleIndex, const LocaleInfo& locale)
{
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
    WriteSelectedLineDate(project, leave.date);
    ForEachEntryLine(project, [&](JournalLine& line) { Put(project, line.EntryDate, leave.date); });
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
    if (JournalLine* line = LineAt(project, project.EntryLastLine)) Put(project, line->Notes, JoinedNotes(note, extendedNote));
}
