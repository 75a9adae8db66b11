#include "calculator/engine/Selectionsort.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <queue>

namespace {

// What a value is ordered by: texts after numbers; numbers by their nearest double, then,
// between values that share it, by their exact decimal value.
struct SortKey {
    bool isText = false;
    double approximate = 0.0;
    std::optional<Decimal> exact;
    QString text;
};

SortKey KeyOf(const TapeValue& value) {
    SortKey key;
    if (value.IsText()) {
        key.isText = true;
        key.text = value.TextValue();
    } else if (value.IsDecimal()) {
        key.approximate = value.DecimalValue().ToDouble();
        key.exact = value.DecimalValue();
    } else if (value.IsDouble()) {
        const double d = value.DoubleValue();
        key.approximate = std::isnan(d) ? 0.0 : d;
        try {
            key.exact = Decimal::FromDouble(key.approximate);
        } catch (const RuntimeError&) {
            // Beyond the Decimal range no Decimal shares its nearest double.
        }
    } else {
        key.exact = Decimal();
    }
    return key;
}

bool KeyLess(const SortKey& a, const SortKey& b) {
    if (a.isText != b.isText) return !a.isText;
    if (a.isText) return QString::compare(a.text, b.text, Qt::CaseSensitive) < 0;
    if (a.approximate != b.approximate) return a.approximate < b.approximate;
    if (a.exact && b.exact) return *a.exact < *b.exact;
    return false;
}

// Each value's group of equal values, numbered in ascending order.
std::vector<int> EqualGroups(const std::vector<SortKey>& keys, int& groupCount) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](int a, int b) { return KeyLess(keys[a], keys[b]); });
    std::vector<int> group(keys.size());
    groupCount = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && KeyLess(keys[order[k - 1]], keys[order[k]])) ++groupCount;
        group[order[k]] = groupCount;
    }
    if (!order.empty()) ++groupCount;
    return group;
}

// The order a selection sort leaves, equal values included: it takes the first smallest value
// of the rest and swaps it with the rest's first value. The smallest group's values are taken
// in the order of their positions, and the only value that moves otherwise is the rest's first,
// which lies at the front of its own group and goes to the position just freed. Keeping each
// group's positions in a heap makes that n log n instead of the selection sort's n squared.
void SelectionOrder(std::vector<TapeValue>& list, const std::vector<int>& group, int groupCount) {
    using Positions = std::priority_queue<int, std::vector<int>, std::greater<>>;
    std::vector<Positions> positions(static_cast<size_t>(groupCount));
    std::vector<int> groupAt(group);
    for (size_t i = 0; i < list.size(); ++i) positions[static_cast<size_t>(group[i])].push(static_cast<int>(i));
    int smallest = 0;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        while (positions[static_cast<size_t>(smallest)].empty()) ++smallest;
        Positions& taken = positions[static_cast<size_t>(smallest)];
        const size_t from = static_cast<size_t>(taken.top());
        taken.pop();
        if (from == i) continue;
        Positions& displaced = positions[static_cast<size_t>(groupAt[i])];
        displaced.pop();  // the rest's first position, the smallest of its group
        displaced.push(static_cast<int>(from));
        std::swap(list[i], list[from]);
        std::swap(groupAt[i], groupAt[from]);
    }
}

bool IsPositive(const TapeValue& value, NumberSeparators separators) {
    if (value.IsDecimal()) return !value.DecimalValue().IsNegative() && !value.DecimalValue().IsZero();
    if (value.IsDouble()) return value.DoubleValue() > 0.0;
    if (!value.IsText()) return false;
    const std::optional<NumberDigits> number = ParseNumberText(value.TextValue(), separators);
    return number && !number->negative && !number->IsZero();
}

bool NumberEquals(const TapeValue& a, const TapeValue& b) {
    if (a.IsDouble() && b.IsDouble()) return a.DoubleValue() == b.DoubleValue();
    if (a.IsDouble() || b.IsDouble()) {
        const double x = a.IsDouble() ? a.DoubleValue() : a.ReadDouble({});
        const double y = b.IsDouble() ? b.DoubleValue() : b.ReadDouble({});
        return x == y;
    }
    return a.ReadDecimal({}) == b.ReadDecimal({});
}

}  // namespace

int Selectionsort(std::vector<TapeValue>& list, NumberSeparators separators, const JobProgress& progress) {
    std::vector<SortKey> keys;
    keys.reserve(list.size());
    for (const TapeValue& value : list) {
        keys.push_back(KeyOf(value));
        // Reading the values is the most of the work.
        if (progress) progress(keys.size(), list.size());
    }
    int groupCount = 0;
    const std::vector<int> group = EqualGroups(keys, groupCount);
    SelectionOrder(list, group, groupCount);

    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsPositive(list[i], separators)) continue;
        if (kept != i) list[kept] = list[i];
        ++kept;
    }
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end(), TapeValue::Of(Decimal()));
    return static_cast<int>(kept) - 1;
}

bool SortsBefore(const TapeValue& a, const TapeValue& b) { return KeyLess(KeyOf(a), KeyOf(b)); }

bool SameTapeValue(const TapeValue& a, const TapeValue& b) {
    if (a.IsText() || b.IsText()) return a.IsText() && b.IsText() && a.TextValue() == b.TextValue();
    return NumberEquals(a, b);
}
