/*
 * Finds the first journal line whose entry ID equals the text typed in the ID box and can select
 * that line's entry. The typed text is padded or cut to the field's length before the search.
 */
#include "accounting/model/EntryIdSearch.h"

#include "accounting/model/StringTable.h"

#include <algorithm>

std::optional<int32_t> FindEntryIdLine(const Project& project, const QString& typedId, const LineSteps& steps)
{
    // Padding with 13 blanks and keeping 14 characters matches the stored blank-padded IDs: "42"
    // becomes "42" plus 12 blanks, and a longer entry is cut to its first 14 characters.
    const EntryIdText key((typedId + QString(13, u' ')).left(EntryIdText::Length));
    // Stops at whichever comes first, LastLine or the array's last element, so the scan never
    // indexes past the array.
    const int32_t last = std::min(project.LastLine, project.JournalUpperBound());
    for (int32_t i = 0; i <= last; ++i) {
        if (steps) steps(i);
        if (project.JournalLines[static_cast<size_t>(i)].EntryId == key) return i;
    }
    return std::nullopt;
}

std::optional<int32_t> GoToEntryId(Project& project, const QString& typedId, const LineSteps& steps)
{
    const std::optional<int32_t> line = FindEntryIdLine(project, typedId, steps);
    // The entry is selected only on a hit. A miss leaves the selection as it was.
    if (line) project.NSelEntry(*line);
    return line;
}

QString EntryIdNotFoundNotice(const QString& typedId) { return LoadResString(286).replace(u'?', typedId); }
