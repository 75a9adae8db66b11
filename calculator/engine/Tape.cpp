#include "calculator/engine/Tape.h"

Tape::Tape(int length)
    : values_(static_cast<size_t>(length), TapeValue::Of(Decimal())),
      ops_(static_cast<size_t>(length), QChar(u'+')) {}

void Tape::Resize(int length, QChar opOfNewElements) {
    values_.resize(static_cast<size_t>(length));
    ops_.resize(static_cast<size_t>(length), opOfNewElements);
}
