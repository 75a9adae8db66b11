/*
 * Looks a number up in the string table and falls back to a built-in text where the table answers
 * empty.
 */
#include "accounting/ui/WindowStrings.h"
#include "accounting/model/StringTable.h"

QString WindowString(int number)
{
    const QString text = LoadResString(number);
    if (!text.isEmpty()) return text;
    switch (number) {
    case 211: return QStringLiteral("Find");
    default: return text;
    }
}
