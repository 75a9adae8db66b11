#include "accounting/model/JournalMemory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace JournalMemory {

namespace {

// Room for `capacity` lines in an empty array, of which the first `used` are prepared.
std::vector<JournalLine> RoomFor(size_t capacity, size_t used)
{
    std::vector<JournalLine> room;
    room.reserve(capacity);
    Prepare(room.data(), std::min(used, capacity) * sizeof(JournalLine));
    return room;
}

}  // namespace

// Faulting a fresh block in a small page at a time costs more than building the lines in it, and
// far more again on a virtual machine, where each fault leaves the guest; asking for large pages
// and taking the whole block in one call avoids most of that.
void Prepare(void* begin, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t page = 4096;
    constexpr uintptr_t largePage = uintptr_t{2} << 20;
    constexpr size_t worthIt = size_t{4} << 20;
    if (bytes < worthIt)
        return;
    const auto first = reinterpret_cast<uintptr_t>(begin);
    const uintptr_t last = first + bytes;
    const uintptr_t largeFirst = (first + largePage - 1) & ~(largePage - 1);
    const uintptr_t largeLast = last & ~(largePage - 1);
    if (largeLast > largeFirst)
        madvise(reinterpret_cast<void*>(largeFirst), largeLast - largeFirst, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    const uintptr_t pagesFirst = (first + page - 1) & ~(page - 1);
    const uintptr_t pagesLast = last & ~(page - 1);
    if (pagesLast > pagesFirst)
        madvise(reinterpret_cast<void*>(pagesFirst), pagesLast - pagesFirst, MADV_POPULATE_WRITE);
#endif
#else
    (void)begin;
    (void)bytes;
#endif
}

void Reserve(std::vector<JournalLine>& lines, size_t size)
{
    RoomFor(size, size).swap(lines);
}

void MakeBlank(std::vector<JournalLine>& lines, size_t size)
{
    // The memory at hand is written already: building the lines again there costs no fresh
    // pages, and the system gets none back that it would hand out again moments later.
    if (lines.capacity() >= size && lines.capacity() / 2 <= size) {
        lines.clear();
        lines.resize(size);
        return;
    }
    std::vector<JournalLine> blank = RoomFor(size, size);
    blank.resize(size);
    lines.swap(blank);
}

void Extend(std::vector<JournalLine>& lines, size_t size, size_t room)
{
    if (size <= lines.size())
        return;
    if (size > lines.capacity()) {
        std::vector<JournalLine> moved = RoomFor(std::max(size, room), size);
        moved.insert(moved.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        lines.swap(moved);
    }
    lines.resize(size);
}

}  // namespace JournalMemory
