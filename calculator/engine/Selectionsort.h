#pragma once
// Sorts a list of tape values ascending and keeps only its positive numbers at the front:
// numbers by value (an empty value as 0) before every text, texts by their character codes;
// then the numbers above 0 and the texts that read as numbers above 0 move to the front in
// that order, and every other position becomes the whole number 0. Returns the index of the
// last value kept (-1 when none is).
//
// The order is the one a selection sort gives; values it would hold equal are equal here too
// in everything that shows, so an O(n log n) sort gives the same result.
#include "calculator/engine/TapeValue.h"

#include <vector>

int Selectionsort(std::vector<TapeValue>& list, NumberSeparators separators);

// Equality as the Mode total counts runs: numbers by value (an empty value as 0), texts by
// their characters; a number never equals a text.
bool SameTapeValue(const TapeValue& a, const TapeValue& b);
