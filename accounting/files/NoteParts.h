#pragma once
// Pieces of journal texts as the text files write them.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace NoteParts {
// Without leading and trailing blanks (spaces only; other characters are kept).
QStringView TrimBlanks(QStringView text);
// The note part that the text files write: Notes without outer blanks and without commas,
// then up to the first "_" (blanks just before the "_" stay).
QString NotePart(const QString& notes);
// The debit and the credit field, each followed by ",": the amount as an item under the
// line's side (1 debit, 2 credit), nothing under the other.
void AppendAmountFields(QString& text, uint8_t side, const QString& plainAmount);
// An entry ID without its filling blanks and without commas.
QString TextFileEntryId(const QString& entryId);
}  // namespace NoteParts
