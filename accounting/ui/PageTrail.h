#pragma once
// The tops that paging came from, so that paging back the other way returns to them. The rows
// a page shows differ from page to page, so a step up cannot always find by itself the page a
// step down came from; the trail remembers it. Any other move of the page leaves the trail
// behind, and a remembered top is taken only while no line between it and the page goes unshown.
#include "accounting/ui/JournalNavigation.h"
#include <deque>
#include <optional>

class PageTrail {
public:
    enum class Size { Key, Image };

    // Where a page step of `size`, down or up, from `value` goes back to: the top the last page
    // step came from when it was made the other way and ended on `value`.
    std::optional<int> Back(Size size, bool down, int value, const JournalNavigation::ShownRowsFrom& shown) const;
    // A page step from `from` has ended on `to`.
    void Record(Size size, bool down, int from, int to);

private:
    struct Step {
        Size size = Size::Key;
        bool down = false;
        int from = 0;
        int to = 0;
    };
    static constexpr size_t Longest = 256;
    std::deque<Step> steps_;
};
