#include "accounting/model/JournalLine.h"

bool EndsEntry(const JournalLine& line) {
    // Only blanks count as empty: a tab or any other character ends the entry.
    for (QChar c : line.Notes)
        if (c != u' ') return true;
    return false;
}
