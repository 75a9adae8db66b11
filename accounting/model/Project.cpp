/*
 * Carries the project's journal-wide operations: starting an empty journal, locating the bounds of
 * the selected entry, issuing entry IDs and counting changes. NoteJournalChange advances the
 * journal revision and calls the listener. Revision combines that count with the chart's count and
 * a settings count, which it advances when a snapshot comparison finds a difference.
 */
#include "accounting/model/Project.h"

#include "accounting/model/JournalMemory.h"
#include "common/RuntimeError.h"

#include <algorithm>
#include <limits>

namespace {
// The number of lines NSelEntry looks at in each direction when searching for an entry's bounds.
constexpr int32_t EntryScanLimit = 100;
}

void Project::NewStart() {
    NoteJournalChange();
    NextEntryNumber = 1;
    ProjectPath.clear();
    LastLine = 1;
    EntryLastLine = 1;
    EditingEntry = 0;

    JournalMemory::MakeBlank(JournalLines, static_cast<std::size_t>(SpareLines) + 1);

    JournalLine& first = JournalLines[0];
    JournalLine& second = JournalLines[1];
    // NextEntryNumber was just set to 1, so the ID is "1" and the counter moves on to 2.
    first.EntryId = NextEntryId();
    second.EntryId = first.EntryId;
    first.EntryDate = DateSerials::Today();
    first.Side = LineSide::Debit;
    second.EntryDate = DateSerials::Today();
    second.Side = LineSide::Credit;
    second.Notes = QStringLiteral("_");
}

void Project::NSelEntry(int32_t entrySelected) {
    SelectedLine = entrySelected;
    const int64_t upper = JournalUpperBound();
    // Lines outside the allocated array hold no note: the scan passes over them instead of
    // reading past the journal when asked about a line beyond it.
    const auto endsEntryAt = [&](int64_t i) { return i >= 0 && i <= upper && EndsEntry(JournalLines[static_cast<std::size_t>(i)]); };

    // Walks down from the line below the selection. The first line found that ends an entry closes
    // the previous entry, so the selected entry begins on the line above it.
    for (int32_t i = 1; i <= EntryScanLimit; ++i) {
        const int64_t line = static_cast<int64_t>(SelectedLine) - i;
        if (line < 0) {
            EntryFirstLine = 0;
            break;
        }
        if (endsEntryAt(line)) {
            EntryFirstLine = static_cast<int32_t>(line + 1);
            break;
        }
    }
    for (int32_t i = 0; i <= EntryScanLimit; ++i) {
        const int64_t line = static_cast<int64_t>(SelectedLine) + i;
        // LastLine ends the journal whether or not its note ends an entry.
        if (line == LastLine) {
            EntryLastLine = LastLine;
            break;
        }
        if (endsEntryAt(line)) {
            EntryLastLine = static_cast<int32_t>(line);
            break;
        }
    }
}

QString Project::NextEntryId() {
    // Throws instead of letting the increment past the largest int32 wrap around.
    if (NextEntryNumber == std::numeric_limits<int32_t>::max())
        throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
    NoteJournalChange();
    const QString id = QString::number(NextEntryNumber);
    ++NextEntryNumber;
    return id;
}

uint64_t Project::Revision() const {
    ProjectSettings now = ProjectSettings::Of(*this);
    // Settings changes are found by comparing a new snapshot with the last one seen, which is then
    // replaced.
    if (!(now == settingsSeen_)) {
        settingsSeen_ = std::move(now);
        settingsRevision_.Count();
    }
    // Returns the largest of the three counts.
    return std::max({journalRevision_.Value(), Chart.Revision(), settingsRevision_.Value()});
}

void Project::NoteJournalChange() {
    journalRevision_.Count();
    if (listener_.heard) listener_.heard();
}
