#pragma once
// Whether a document changed since it was opened, made anew or saved. The document counts its
// own changes where they are made; this compares its count with the one recorded at the open,
// New or save, so knowing costs the same on a document of a million lines as on one of ten.
// Once changed, the document stays changed until the next open, New or save, as the user
// expects of an editor (an edit typed and undone still asks).
#include <cstdint>
#include <functional>

class DocumentChanges {
public:
    // The document's count of its changes: any change gives a value not seen before.
    using Revision = std::function<uint64_t()>;
    // `markChanged` hears each change of the mark (the caption shows it).
    explicit DocumentChanges(Revision revision, std::function<void(bool changed)> markChanged = {});

    // The document now holds what its file holds (opened, saved) or it is new.
    void Reset();
    // Compares the count with the recorded one; gives the mark.
    bool Check();
    // The user typed into the document before it stored the text: changed already.
    void Edited() { SetMark(true); }
    // The mark as last seen.
    bool Marked() const { return changed_; }

private:
    void SetMark(bool changed);

    Revision revision_;
    std::function<void(bool)> markChanged_;
    uint64_t recorded_ = 0;
    bool changed_ = false;
};
