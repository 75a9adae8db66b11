#pragma once
// An edit box lays out all of its text at every change, which takes seconds once a field runs
// to megabytes. A long text is therefore shown a slice at a time around the caret: the box
// holds the slice, this holds the whole text, and the cell takes the whole. A text no longer
// than a slice is shown whole. The whole is changed where it changed, never copied per key.
#include "csveditor/ui/EditorHistory.h"

#include <QString>

class EditorSlice {
public:
    static constexpr qsizetype Longest = 8192;

    // Starts on `whole` with the caret at `caret` of it; typing may bring the whole to `limit`
    // characters (or keep what it holds, when that is more). Gives what the box is to show.
    QString Start(const QString& whole, qsizetype caret, qsizetype limit);
    // Shows the same text anew around `caret` of the whole; gives what the box is to show.
    QString Move(qsizetype caret) { return SliceAround(caret); }
    // The box now shows `shown` where the slice stood, its caret at `caret` of it; gives what
    // that changed in the whole.
    TextChange Update(const QString& shown, qsizetype caret);
    // Makes `change` in the whole, with no limit to what the box shows, and shows the text
    // anew around `caret` of the changed whole.
    QString Apply(const TextChange& change, qsizetype caret);
    // Room left for characters in place of `replaced` ones, within the limit.
    qsizetype RoomFor(qsizetype replaced) const { return limit_ - (whole_.size() - replaced); }

    const QString& Whole() const { return whole_; }
    qsizetype Begin() const { return begin_; }
    qsizetype End() const { return begin_ + length_; }
    bool HasBefore() const { return begin_ > 0; }
    bool HasAfter() const { return End() < whole_.size(); }
    // The box's own limit, so that the whole stays within the limit.
    int BoxLimit() const;
    qsizetype Limit() const { return limit_; }

private:
    QString SliceAround(qsizetype caret);

    QString whole_;
    qsizetype begin_ = 0;
    qsizetype length_ = 0;
    qsizetype limit_ = 0;
};
