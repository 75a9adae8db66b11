#pragma once
// A document's count of its own changes, kept where the changes are made. Every change takes
// a number no change in the program has taken before, so a document put in place of another
// (a table loaded over the open one, a project assigned anew) never shows a number that was
// recorded for the other. A copy holds what its original holds and keeps its number; an
// assignment replaces the content and takes a new one.
#include <cstdint>

class RevisionCount {
public:
    RevisionCount();
    RevisionCount(const RevisionCount&) = default;
    RevisionCount& operator=(const RevisionCount&);
    RevisionCount(RevisionCount&&) = default;
    RevisionCount& operator=(RevisionCount&&);

    uint64_t Value() const { return value_; }
    void Count();

private:
    uint64_t value_;
};
