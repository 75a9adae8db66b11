#pragma once
// The tape: TapeValues and TapeOps, two arrays that always have the same bounds. An operator
// is "+", "-", "x", "/" or "^"; any other character keeps its entry out of the total.
#include "calculator/engine/TapeValue.h"

#include <QChar>
#include <vector>

class Tape {
public:
    // Every element the whole number 0 with "+".
    explicit Tape(int length = 0);

    int Length() const { return static_cast<int>(values_.size()); }
    const TapeValue& Value(int i) const { return values_.at(static_cast<size_t>(i)); }
    QChar Op(int i) const { return ops_.at(static_cast<size_t>(i)); }
    void SetValue(int i, const TapeValue& value) { values_.at(static_cast<size_t>(i)) = value; }
    void SetOp(int i, QChar op) { ops_.at(static_cast<size_t>(i)) = op; }

    // Keeps the elements that remain; added elements hold no value and the given operator.
    void Resize(int length, QChar opOfNewElements);

    // Sorting the numbers rearranges the values in place and leaves the operators.
    std::vector<TapeValue>& Values() { return values_; }
    const std::vector<TapeValue>& Values() const { return values_; }

private:
    std::vector<TapeValue> values_;
    std::vector<QChar> ops_;
};
