/*
 * Keeps the list of text changes, with done_ counting how many are applied. Undo and redo move
 * that count, and recording a new step drops every step past it.
 */
#include "csveditor/ui/EditorHistory.h"

void EditorHistory::Clear() {
    steps_.clear();
    done_ = 0;
    open_ = false;
}

void EditorHistory::Record(const TextChange& change) {
    if (change.IsEmpty()) return;
    // Recording after an undo discards the steps that could have been redone.
    steps_.resize(done_);
    TextChange* last = steps_.empty() ? nullptr : &steps_.back();
    if (open_ && last && change.removed.isEmpty() && change.at == last->at + last->inserted.size()) {
        last->inserted += change.inserted;
        return;
    }
    steps_.push_back(change);
    done_ = steps_.size();
    open_ = !change.inserted.isEmpty();
}

TextChange EditorHistory::Undo() {
    open_ = false;
    if (!CanUndo()) return {};
    return steps_[--done_].Reversed();
}

TextChange EditorHistory::Redo() {
    open_ = false;
    if (!CanRedo()) return {};
    return steps_[done_++];
}
