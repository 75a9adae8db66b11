#pragma once
// The tape on paper: every row holding a positive entry, its operator at the left and its
// value ending at one right edge, then "=" and the total as the window shows it, in bold. No
// heading, date or page number; the printer's own page breaks carry long tapes on.
#include "calculator/engine/Tape.h"
#include "common/DecimalText.h"

class DrawingSurface;

// Whether a row prints: a number above zero, or a text that begins with one (a percent entry
// does; a function entry, which begins with its name, does not).
bool PrintsOnTape(const TapeValue& value, NumberSeparators separators);

// Draws the printout and ends the document.
void PrintCalc(DrawingSurface& surface, const Tape& tape, int decimals, const QString& totalText,
               NumberSeparators separators);
