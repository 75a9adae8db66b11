#pragma once
// How far a walk over the rows of a table has come, told in whole percents once per hundredth
// of its rows: a table of millions of rows pays one comparison a row, not a call.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

class RowProgress {
public:
    using Report = std::function<void(int percent)>;

    // A walk over rows `first` to `last` that fills the bar from `from` to `to` percent.
    RowProgress(const Report& report, int first, int last, int from = 0, int to = 100)
        : report_(report), first_(first), rows_(std::max<int64_t>(int64_t{last} - first + 1, 1)), from_(from),
          to_(to), every_(std::max<int64_t>(rows_ / 100, 1)),
          next_(report ? first : std::numeric_limits<int64_t>::max()) {}

    // Before the walk handles `row`.
    void At(int row) {
        if (row >= next_) Tell(row);
    }

private:
    void Tell(int row) {
        const int64_t done = row - first_;
        report_(from_ + static_cast<int>((to_ - from_) * done / rows_));
        next_ = row + every_;
    }

    const Report& report_;
    int64_t first_;
    int64_t rows_;
    int from_, to_;
    int64_t every_;
    int64_t next_;
};

// The part of a bar from `from` to `to` percent, for a walk that reports its own 0 to 100.
inline RowProgress::Report ProgressPart(const RowProgress::Report& report, int from, int to) {
    if (!report) return {};
    return [&report, from, to](int percent) { report(from + (to - from) * percent / 100); };
}
