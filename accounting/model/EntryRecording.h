#pragma once
// The operations that change the shape of the journal: recording a new entry after the New
// Entry check, inserting a compound line, the balancing amount and deleting an entry.
// Each acts on the journal window's selection kept in the project.
#include "accounting/model/EntryChecks.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include <QString>
#include <cstdint>
#include <limits>

namespace JournalRoom {
// The highest LastLine the journal may reach: an opened journal adds its spare room to it and
// must stay within 32-bit line numbers.
inline constexpr int32_t MaxLastLine = std::numeric_limits<int32_t>::max() - Project::SpareLines;

// Whether `moreLines` lines may follow line `lastLine`.
bool Fits(int32_t lastLine, int64_t moreLines);
// Makes line `lastLineNeeded` part of the allocated array; when the spare room is used up
// the array grows, keeping its lines, to lastLineNeeded + SpareLines. Throws RuntimeError(7)
// past MaxLastLine.
void Ensure(Project& project, int32_t lastLineNeeded);
}  // namespace JournalRoom

// The date box's text read in the project's date style; today when it holds no date.
DateSerial NewEntryDate(const QString& dateBoxText, int dateStyleIndex, const LocaleInfo& locale);
// The same with the day the box holds already read (0 = none).
DateSerial NewEntryDate(DateSerial boxDay);

// The New Entry button: checks every entry; a failure selects the failing entry (with
// EditingEntry left at 1) and is returned. When all is sound, appends an empty two-line entry
// dated `date`, selects it, and gives it the next entry ID when automatic IDs are on.
EntryCheckResult RecordNewEntry(Project& project, DateSerial date, const LineSteps& steps = {});

// Inserts a line of `side` (1 debit, 2 credit) before the selected line, within the selected
// entry; the new line takes the entry's ID and date. False when the selection lies outside
// the journal.
bool InsertCompoundLine(Project& project, uint8_t side);

// Gives the selected line the amount that balances its entry and returns it; 0 or negative
// when the line's own side is already the larger. Throws RuntimeError(6) when the amount lies
// beyond a Currency.
Currency CalcCompound(Project& project);

// Removes the selected entry; the only entry left gives an empty journal. The entry that now
// stands where the deleted one began (or the last one) is selected afresh.
void DelEntry(Project& project);
