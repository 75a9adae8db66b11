#pragma once
// Drives a TapeController as a row box would: a key goes through the row's key filter, the
// box takes what the filter lets through at its caret, and the key's release stores the row.
#include "calculator/ui/TapeController.h"

inline NumberSeparators PointLocale() { return NumberSeparators{u'.', u','}; }
inline NumberSeparators CommaLocale() { return NumberSeparators{u',', u'.'}; }

inline void TypeKey(TapeController& tape, QChar key) {
    const int row = tape.CurTapeRow();
    if (tape.RowKeyPress(row, key)) {
        QString text = tape.Row(row).text;
        int caret = std::clamp(tape.CaretPos(), 0, static_cast<int>(text.size()));
        if (key == u'\b') {
            if (caret > 0) text.remove(--caret, 1);
        } else {
            text.insert(caret++, key);
        }
        tape.RowTextEdited(row, text, caret);
    }
    tape.RowKeyUp(tape.CurTapeRow(), tape.CaretPos());
}

inline void TypeText(TapeController& tape, const QString& keys) {
    for (QChar key : keys) TypeKey(tape, key);
}

inline QString Shown(const TapeValue& value) { return value.Text(u'.'); }
