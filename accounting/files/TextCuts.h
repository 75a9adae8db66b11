#pragma once
// Texts that a writer had to shorten because the file's 16-bit length field cannot describe
// them; the save command tells the user which ones.
#include <QString>
#include <QStringList>

struct TextCuts {
    QStringList fields;  // one description per shortened text, e.g. "Notes of line 12"
    bool Any() const { return !fields.isEmpty(); }
};
