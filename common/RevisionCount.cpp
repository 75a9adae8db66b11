/*
 * Each revision comes from one atomic process-wide counter starting at 1, taken on construction,
 * either assignment and Count; copy and move construction keep the source's number.
 */
#include "common/RevisionCount.h"

#include <atomic>

namespace {
uint64_t NextRevision()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}
}  // namespace

RevisionCount::RevisionCount() : value_(NextRevision()) {}

RevisionCount& RevisionCount::operator=(const RevisionCount&)
{
    Count();
    return *this;
}

RevisionCount& RevisionCount::operator=(RevisionCount&&)
{
    Count();
    return *this;
}

void RevisionCount::Count() { value_ = NextRevision(); }
