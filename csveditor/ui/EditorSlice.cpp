#include "csveditor/ui/EditorSlice.h"

#include <algorithm>
#include <climits>

QString EditorSlice::Start(const QString& whole, qsizetype caret, qsizetype limit) {
    whole_ = whole;
    limit_ = std::max(limit, whole_.size());
    const qsizetype size = whole_.size();
    if (size <= Longest) {
        begin_ = 0;
        length_ = size;
        return whole_;
    }
    begin_ = std::clamp(caret - Longest / 2, qsizetype{0}, size - Longest);
    qsizetype end = begin_ + Longest;
    // A character written as two halves stays whole in the box.
    if (begin_ > 0 && whole_.at(begin_).isLowSurrogate()) --begin_;
    if (end < size && whole_.at(end - 1).isHighSurrogate()) ++end;
    length_ = end - begin_;
    return whole_.mid(begin_, length_);
}

void EditorSlice::Update(const QString& shown) {
    if (begin_ == 0 && length_ == whole_.size()) {
        whole_ = shown;
    } else {
        whole_.replace(begin_, length_, shown);
    }
    length_ = shown.size();
}

QString EditorSlice::Remove(qsizetype from, qsizetype to) {
    QString whole = whole_;
    whole.remove(from, to - from);
    return Start(whole, from, limit_);
}

int EditorSlice::BoxLimit() const {
    return static_cast<int>(std::min<qsizetype>(limit_ - (whole_.size() - length_), INT_MAX));
}
