#pragma once
// The string table's texts as the journal window uses them. The table is filled as the
// windows that need its numbers arrive; the few this window needs that it may not hold yet
// are answered here with the table's own text.
#include <QString>

QString WindowString(int number);
