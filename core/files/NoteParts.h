#pragma once
// Pieces of journal texts as the text files write them.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace NoteParts {
// Without leading and trailing blanks (spaces only; other characters are kept).
QStringView TrimBlanks(QStringView text);
// The text project file's note: the text before the first "_", trimmed, commas deleted.
QString TextFileNote(const QString& notes);
// The CSV export's note: Notes trimmed, commas deleted, then up to the first "_".
QString CsvNote(const QString& notes);
// The debit and the credit field, each followed by ",": the amount as an item under the
// line's side (1 debit, 2 credit), nothing under the other.
void AppendAmountFields(QString& text, uint8_t side, const QString& plainAmount);
// An entry ID without its filling blanks and without commas.
QString TextFileEntryId(const QString& entryId);
}  // namespace NoteParts
