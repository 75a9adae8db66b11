#pragma once
// Sorts a list of tape values ascending and keeps only its positive numbers at the front:
// numbers by value (an empty value as 0) before every text, texts by their character codes;
// then the numbers above 0 and the texts that read as numbers above 0 move to the front in
// that order, and every other position becomes the whole number 0. Returns the index of the
// last value kept (-1 when none is).
//
// Equal values can show differently (a Decimal 1000000000000000 and the double 1E+15), so
// the result is the very order a selection sort leaves, equal values included, found in
// O(n log n).
#include "calculator/engine/JobProgress.h"
#include "calculator/engine/TapeValue.h"

#include <vector>

int Selectionsort(std::vector<TapeValue>& list, NumberSeparators separators, const JobProgress& progress = {});

// The order it sorts by: numbers by their nearest double, values that share one by their
// exact decimal value; texts after every number, by their character codes.
bool SortsBefore(const TapeValue& a, const TapeValue& b);

// Equality as the Mode total counts runs: numbers by value (an empty value as 0), texts by
// their characters; a number never equals a text.
bool SameTapeValue(const TapeValue& a, const TapeValue& b);
