#include "calculator/engine/Tape.h"

#include "calculator/engine/Selectionsort.h"

namespace {

bool Holds(const TapeValue& value) {
    if (value.IsEmpty()) return false;
    if (value.IsDecimal()) return !value.DecimalValue().IsZero();
    if (value.IsDouble()) return value.DoubleValue() != 0.0;
    return true;
}

// A calculation file writes the two values alike. Values of different kinds count as different:
// a text may look like a number in one locale and not in another.
bool WrittenAlike(const TapeValue& a, const TapeValue& b) {
    if (a.IsEmpty() != b.IsEmpty() || a.IsDecimal() != b.IsDecimal() || a.IsDouble() != b.IsDouble()) return false;
    return a.Text(u'.') == b.Text(u'.');
}

}  // namespace

Tape::Tape(int length)
    : values_(static_cast<size_t>(length), TapeValue::Of(Decimal())),
      ops_(static_cast<size_t>(length), QChar(u'+')) {}

void Tape::SetValue(int i, const TapeValue& value) {
    TapeValue& element = values_.at(static_cast<size_t>(i));
    if (WrittenAlike(element, value)) return;
    held_ += static_cast<int>(Holds(value)) - static_cast<int>(Holds(element));
    element = value;
    revision_.Count();
}

void Tape::SetOp(int i, QChar op) {
    QChar& element = ops_.at(static_cast<size_t>(i));
    if (element == op) return;
    element = op;
    revision_.Count();
}

void Tape::Resize(int length, QChar opOfNewElements) {
    if (length == Length()) return;
    for (int i = length; i < Length(); ++i) held_ -= static_cast<int>(Holds(Value(i)));
    values_.resize(static_cast<size_t>(length));
    ops_.resize(static_cast<size_t>(length), opOfNewElements);
    revision_.Count();
}

// The sort runs as a job over the whole tape already: comparing what it moved costs one pass more.
void Tape::SortNumbers(NumberSeparators separators, const JobProgress& progress) {
    const std::vector<TapeValue> before = values_;
    Selectionsort(values_, separators, progress);
    held_ = 0;
    bool moved = false;
    for (size_t i = 0; i < values_.size(); ++i) {
        held_ += static_cast<int>(Holds(values_[i]));
        moved = moved || !WrittenAlike(before[i], values_[i]);
    }
    if (moved) revision_.Count();
}
