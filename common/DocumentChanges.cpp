/*
 * Keeps a sticky changed mark by comparing the document's revision with the one recorded at Reset,
 * reporting each flip of the mark.
 */
#include "common/DocumentChanges.h"

DocumentChanges::DocumentChanges(Revision revision, std::function<void(bool)> markChanged)
    : revision_(std::move(revision)), markChanged_(std::move(markChanged))
{
}

void DocumentChanges::Reset()
{
    recorded_ = revision_();
    SetMark(false);
}

bool DocumentChanges::Check()
{
    // Once set, the mark is not recomputed, so only Reset clears it.
    if (!changed_)
        SetMark(revision_() != recorded_);
    return changed_;
}

void DocumentChanges::SetMark(bool changed)
{
    const bool was = changed_;
    changed_ = changed;
    if (was != changed && markChanged_)
        markChanged_(changed);
}
