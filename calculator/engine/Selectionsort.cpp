#include "calculator/engine/Selectionsort.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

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

int Selectionsort(std::vector<TapeValue>& list, NumberSeparators separators) {
    std::vector<SortKey> keys;
    keys.reserve(list.size());
    for (const TapeValue& value : list) keys.push_back(KeyOf(value));
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return KeyLess(keys[a], keys[b]); });

    std::vector<TapeValue> kept;
    kept.reserve(list.size());
    for (const size_t i : order) {
        if (IsPositive(list[i], separators)) kept.push_back(list[i]);
    }
    const int last = static_cast<int>(kept.size()) - 1;
    kept.resize(list.size(), TapeValue::Of(Decimal()));
    list.swap(kept);
    return last;
}

bool SameTapeValue(const TapeValue& a, const TapeValue& b) {
    if (a.IsText() || b.IsText()) return a.IsText() && b.IsText() && a.TextValue() == b.TextValue();
    return NumberEquals(a, b);
}
