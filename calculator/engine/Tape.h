#pragma once
// The tape: TapeValues and TapeOps, two arrays that always have the same bounds. An operator
// is "+", "-", "x", "/" or "^"; any other character keeps its entry out of the total.
//
// Invariant: the revision changes whenever what a calculation file would hold of the tape
// changes (a value's text, an operator, the number of elements), and only then, apart from an
// assignment, which puts another tape in place and always takes a new revision; the count of
// held elements is the number of elements that hold anything but nothing or a zero.
#include "calculator/engine/JobProgress.h"
#include "calculator/engine/TapeValue.h"
#include "common/RevisionCount.h"

#include <QChar>
#include <vector>

class Tape {
public:
    // Every element the whole number 0 with "+".
    explicit Tape(int length = 0);

    int Length() const { return static_cast<int>(values_.size()); }
    const TapeValue& Value(int i) const { return values_.at(static_cast<size_t>(i)); }
    QChar Op(int i) const { return ops_.at(static_cast<size_t>(i)); }
    void SetValue(int i, const TapeValue& value);
    void SetOp(int i, QChar op);

    // Keeps the elements that remain; added elements hold no value and the given operator.
    void Resize(int length, QChar opOfNewElements);

    // The values in the order Selectionsort leaves them; the operators stay where they are.
    void SortNumbers(NumberSeparators separators, const JobProgress& progress = {});

    const std::vector<TapeValue>& Values() const { return values_; }

    // The tape's count of its own changes.
    uint64_t Revision() const { return revision_.Value(); }
    // Nothing on the tape but zeros and empty elements, whatever the operators.
    bool Blank() const { return held_ == 0; }

private:
    std::vector<TapeValue> values_;
    std::vector<QChar> ops_;
    RevisionCount revision_;
    int held_ = 0;
};
