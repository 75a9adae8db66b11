#pragma once
// The accounting program's string table: captions and messages by number.
#include <QString>

// The text of string `number`; "" for a number the table does not hold.
QString LoadResString(int number);
