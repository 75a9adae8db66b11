#pragma once
// The accounting program's string table: captions and messages by number.
#include <QString>

// The text of string `number`; "" for a number the table does not hold.
QString LoadResString(int number);

// The refusal of a letter a box's text cannot take into the project, as the project's code page
// has no place for it: %1 the letter, %2 its code point.
inline constexpr int CodePageLacksLetter = 360;
