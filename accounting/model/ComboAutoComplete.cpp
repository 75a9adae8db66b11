/*
 * Computes the combo box type-ahead. A typed character either replaces the selected tail or
 * extends the whole text. The first list item starting with that search text, case ignored,
 * becomes the box text, and the part beyond what was typed is selected.
 */
#include "accounting/model/ComboAutoComplete.h"

QString AutoCompleteSearchText(const QString& boxText, int selectionStart, int selectionLength,
                               QChar typed) {
    if (selectionLength <= 0) return boxText + typed;
    return boxText.left(selectionStart) + typed;
}

int FindItemStartingWith(const QStringList& items, const QString& search) {
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith(search, Qt::CaseInsensitive)) return i;
    return -1;
}

AutoCompleteOutcome ComboAutoComplete(const QString& boxText, int selectionStart,
                                      int selectionLength, int keyCode,
                                      const QStringList& items) {
    AutoCompleteOutcome outcome;
    outcome.text = boxText;
    outcome.selectionStart = selectionStart;
    outcome.selectionLength = selectionLength;
    if (keyCode == BackspaceKey) {
        outcome.keyPassesThrough = true;
        return outcome;
    }
    const QString search =
        AutoCompleteSearchText(boxText, selectionStart, selectionLength, QChar(static_cast<char16_t>(keyCode)));
    const int found = FindItemStartingWith(items, search);
    if (found < 0) return outcome;
    outcome.itemFound = true;
    outcome.itemIndex = found;
    outcome.text = items[found];
    // Example: box "Cash" with selection start 2, length 2 and typed 'p' gives search "Cap". Item
    // "Capital" then makes the text "Capital" with selection start 3, length 4.
    outcome.selectionStart = static_cast<int>(search.size());
    outcome.selectionLength = static_cast<int>(items[found].size() - search.size());
    return outcome;
}
