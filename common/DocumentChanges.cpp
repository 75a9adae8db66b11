#include "common/DocumentChanges.h"

DocumentChanges::DocumentChanges(Fingerprint fingerprint, std::function<void(bool)> markChanged)
    : fingerprint_(std::move(fingerprint)), markChanged_(std::move(markChanged))
{
}

void DocumentChanges::Reset()
{
    saved_ = fingerprint_();
    SetMark(false);
}

bool DocumentChanges::Check()
{
    // Only the first change costs a look at the whole document.
    if (!changed_)
        SetMark(fingerprint_() != saved_);
    return changed_;
}

void DocumentChanges::SetMark(bool changed)
{
    const bool was = changed_;
    changed_ = changed;
    if (was != changed && markChanged_)
        markChanged_(changed);
}
