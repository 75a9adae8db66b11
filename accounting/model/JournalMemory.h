#pragma once
// The memory of the journal's array. Every project starts with Project::SpareLines blank lines
// above its journal, a block of over 13 MB made at each start and open and released with the
// project: what it costs is mostly the system handing out fresh pages one by one, not the lines.
// These routines size the array as the project and its readers always have; they only choose
// where its lines are built.
#include "accounting/model/JournalLine.h"
#include <cstddef>
#include <vector>

namespace JournalMemory {

// Asks the system to hand out the memory from `begin` for `bytes` in large pages and all in one
// call, before the lines are built in it. Hints only: where refused, the pages come as they are
// written. Does nothing for a block too small to gain from it.
void Prepare(void* begin, size_t bytes);

// Empties `lines` and gives it room for `size` lines in prepared memory.
void Reserve(std::vector<JournalLine>& lines, size_t size);

// Makes `lines` exactly `size` blank lines, the lines it held dropped. An array whose memory
// holds them and not more than twice as many is cleared and built again where it lies; any
// other (the larger journal of an earlier project too) is released for fresh memory.
void MakeBlank(std::vector<JournalLine>& lines, size_t size);

// Lengthens `lines` to `size` lines (never shortens it): the lines it holds are kept, the new
// ones blank. When the array must move, it moves to prepared memory with room for at least
// `room` lines.
void Extend(std::vector<JournalLine>& lines, size_t size, size_t room);

}  // namespace JournalMemory
