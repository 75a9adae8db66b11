#pragma once
// The type-ahead of the account combo boxes, as a computation: the combo box wrapper feeds
// it the box's text, selection, typed key and list, and applies the outcome.
#include <QString>
#include <QStringList>

struct AutoCompleteOutcome {
    bool keyPassesThrough = false;  // backspace: the box handles the key itself
    bool itemFound = false;
    int itemIndex = -1;             // list item to select
    QString text;                   // the box's text afterwards
    int selectionStart = 0;         // the completed part is selected...
    int selectionLength = 0;        // ...so the next key replaces it
};

inline constexpr int BackspaceKey = 8;

// The search text: the whole text plus the typed character when nothing is selected,
// else the text left of the selection plus the typed character.
QString AutoCompleteSearchText(const QString& boxText, int selectionStart, int selectionLength,
                               QChar typed);

// Index of the first item that begins with `search`, case ignored; -1 when none.
int FindItemStartingWith(const QStringList& items, const QString& search);

// One key press. Any key but backspace is consumed: it either completes an item or is
// dropped with the box's text unchanged.
AutoCompleteOutcome ComboAutoComplete(const QString& boxText, int selectionStart,
                                      int selectionLength, int keyCode,
                                      const QStringList& items);
