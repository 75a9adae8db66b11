/*
 * Num, Dbl, Txt and None each make one tape value, and Make lays entries into a Tape row by row.
 * MailCalc turns an Options bundle into TotalsSettings, runs a fresh TotalsEngine on the tape and
 * returns its box.
 */
#pragma once
// Small tapes for the totals engine tests: entries written the way a user sees them.
#include "calculator/engine/TotalsEngine.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tapes {

inline constexpr NumberSeparators English{u'.', u','};
inline constexpr NumberSeparators German{u',', u'.'};

// The text is read with English separators and must parse, since the optional is dereferenced.
inline TapeValue Num(const char* text) { return TapeValue::Of(*Decimal::FromText(QString::fromLatin1(text), English)); }
inline TapeValue Dbl(double value) { return TapeValue::Of(value); }
inline TapeValue Txt(const char* text) { return TapeValue::Text(QString::fromLatin1(text)); }
inline TapeValue None() { return TapeValue(); }

struct Entry {
    TapeValue value;
    // A row written without an operator adds to the total.
    char op = '+';
};

inline Tape Make(std::initializer_list<Entry> entries) {
    Tape tape(static_cast<int>(entries.size()));
    int i = 0;
    for (const Entry& e : entries) {
        tape.SetValue(i, e.value);
        tape.SetOp(i, QChar(e.op));
        ++i;
    }
    return tape;
}

struct Options {
    TotalMode mode = TotalMode::Numbers;
    int decimals = VariableDecimals;
    NumberSeparators separators = English;
    EngineVariant variant = EngineVariant::Full;
    std::vector<FunctionButton> buttons;
    // The text the box already shows, which a statistic that can't be computed leaves in place.
    QString shown = QStringLiteral("(before)");
};

inline TotalBox MailCalc(const Tape& tape, const Options& run = {}) {
    TotalsEngine engine(TotalsSettings{run.mode, run.decimals, run.separators, run.variant});
    return engine.MailCalc(tape, run.buttons, run.shown);
}

inline std::string TotalText(const Tape& tape, const Options& run = {}) { return MailCalc(tape, run).text.toStdString(); }

}  // namespace tapes
