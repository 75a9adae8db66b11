#pragma once
// A journal counted in entries rather than lines, shaped like a small business's books: most
// entries two or three lines (2.6 on average), a short note on each entry's last line, dates
// in order over the past years. For the whole-process timing of a project file.
#include "accounting/model/Project.h"

#include <cstdint>

// Replaces the journal by `entryCount` balanced entries posted to the chart's accounts
// (folios above 0) and dated from 1 January 2015 to 31 December 2024. The same seed gives
// the same journal.
void GenerateEntryJournal(Project& project, int32_t entryCount, uint32_t seed = 1);
