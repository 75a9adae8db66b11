#pragma once
// Undo and redo over the whole text an editor edits. The box shows only a slice of a long text
// and is refilled whenever the slice moves, which clears the box's own history, and an undo of
// the box alone could give back only what the slice held. A step keeps only the part that
// changed, so a step in a text of megabytes costs what the user changed, not the text.
#include <QString>
#include <vector>

// Characters `removed` at `at` of the text gave way to `inserted`.
struct TextChange {
    qsizetype at = 0;
    QString removed;
    QString inserted;
    bool IsEmpty() const { return removed.isEmpty() && inserted.isEmpty(); }
    // What takes this change back.
    TextChange Reversed() const { return TextChange{at, inserted, removed}; }
};

class EditorHistory {
public:
    void Clear();
    // A change the user made. Characters typed on where a change that put characters in
    // ended join it (typing over a selection is one step with the selection's removal), until
    // Close.
    void Record(const TextChange& change);
    // The next change is a step of its own: the caret moved or the user did something else.
    void Close() { open_ = false; }
    // What is typed next joins the last step, although it only took characters out: an input
    // method's text in place of a selection comes after the selection has gone.
    void JoinNext() { open_ = !steps_.empty() && done_ == steps_.size(); }
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The change that takes the last step back; it can then be redone.
    TextChange Undo();
    // The step taken back last, to make again.
    TextChange Redo();

private:
    std::vector<TextChange> steps_;
    size_t done_ = 0;
    bool open_ = false;
};
