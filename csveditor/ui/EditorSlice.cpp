#include "csveditor/ui/EditorSlice.h"

#include <QStringView>
#include <algorithm>
#include <climits>

QString EditorSlice::Start(const QString& whole, qsizetype caret, qsizetype limit) {
    whole_ = whole;
    limit_ = std::max(limit, whole_.size());
    return SliceAround(caret);
}

QString EditorSlice::SliceAround(qsizetype caret) {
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

TextChange EditorSlice::Update(const QString& shown, qsizetype caret) {
    const QStringView before = QStringView(whole_).mid(begin_, length_);
    const qsizetype most = std::min(before.size(), shown.size());
    // What was typed or deleted ends at the caret: "a" typed after "a" went in there, not
    // after the second "a", so that it joins what was typed before it.
    const qsizetype tailMost = std::clamp(shown.size() - caret, qsizetype{0}, most);
    qsizetype tail = 0;
    while (tail < tailMost && before[before.size() - 1 - tail] == shown[shown.size() - 1 - tail]) ++tail;
    qsizetype head = 0;
    while (head < most - tail && before[head] == shown[head]) ++head;
    TextChange change{begin_ + head, before.mid(head, before.size() - head - tail).toString(),
                      shown.mid(head, shown.size() - head - tail)};
    whole_.replace(change.at, change.removed.size(), change.inserted);
    length_ = shown.size();
    return change;
}

QString EditorSlice::Apply(const TextChange& change, qsizetype caret) {
    whole_.replace(change.at, change.removed.size(), change.inserted);
    limit_ = std::max(limit_, whole_.size());
    return SliceAround(caret);
}

int EditorSlice::BoxLimit() const {
    return static_cast<int>(std::min<qsizetype>(limit_ - (whole_.size() - length_), INT_MAX));
}
