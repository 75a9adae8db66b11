#pragma once
// Whether a document changed since it was opened, made anew or saved. What counts is what a
// save would write: the fingerprint of the save's bytes is compared with the one taken then,
// so every edit counts, by whichever path it came, and nothing a save does not write
// (scrolling, selecting, a report window) ever does. Once changed, the document stays changed
// until the next open, new or save, as the user expects of an editor.
#include <QByteArray>
#include <functional>

class DocumentChanges {
public:
    using Fingerprint = std::function<QByteArray()>;
    // `markChanged` hears each change of the mark (the caption shows it).
    explicit DocumentChanges(Fingerprint fingerprint, std::function<void(bool changed)> markChanged = {});

    // The document now holds what its file holds (opened, saved) or it is new.
    void Reset();
    // Takes a look after something that may have edited the document; gives the mark.
    bool Check();
    // The user typed into the document: changed, without a look at the whole of it.
    void Edited() { SetMark(true); }
    // The mark as last seen, without a look.
    bool Marked() const { return changed_; }

private:
    void SetMark(bool changed);

    Fingerprint fingerprint_;
    std::function<void(bool)> markChanged_;
    QByteArray saved_;
    bool changed_ = false;
};
