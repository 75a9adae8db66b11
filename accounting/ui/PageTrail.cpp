/*
 * Keeps a bounded trail of page steps, so that a step the other way can return to the exact top it
 * came from. Record drops the last step when a new one undoes it, and clears the trail when a step
 * starts elsewhere.
 */
#include "accounting/ui/PageTrail.h"

#include <algorithm>

namespace {

// Every line between the two tops is shown on the higher one's page.
bool NoLineSkipped(int from, int to, const JournalNavigation::ShownRowsFrom& shown)
{
    const int upper = std::min(from, to);
    const int lower = std::max(from, to);
    // At least one row counts even when shown returns 0. For example, tops 100 and 140 with 30
    // rows shown from 100 fail, because 140 > 130.
    return lower <= upper + std::max(1, shown(upper));
}

}  // namespace

std::optional<int> PageTrail::Back(Size size, bool down, int value, const JournalNavigation::ShownRowsFrom& shown) const
{
    if (steps_.empty()) return std::nullopt;
    const Step& last = steps_.back();
    if (last.size != size || last.down == down || last.to != value || last.from == value) return std::nullopt;
    if (!NoLineSkipped(last.from, value, shown)) return std::nullopt;
    return last.from;
}

void PageTrail::Record(Size size, bool down, int from, int to)
{
    if (!steps_.empty()) {
        const Step& last = steps_.back();
        if (last.size == size && last.down != down && last.to == from && last.from == to) {
            steps_.pop_back();
            return;
        }
        if (last.to != from) steps_.clear();
    }
    if (from == to) return;
    steps_.push_back({size, down, from, to});
    // Only the newest 256 steps are kept.
    if (steps_.size() > Longest) steps_.pop_front();
}
