/*
 * Shapes journal texts for comma-separated text files: spaces trimmed from the ends, commas
 * dropped so that a text never adds a field, and an amount placed under the debit or the credit
 * column.
 */
#include "accounting/files/NoteParts.h"

#include "accounting/files/PlainNumbers.h"

namespace NoteParts {

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString NotePart(const QString& notes)
{
    // Trimming comes before the cut at "_": " a, b _x " trims to "a, b _x", loses its comma to
    // become "a b _x", then ends as "a b ".
    QString note = TrimBlanks(notes).toString().remove(u',');
    const qsizetype underscore = note.indexOf(u'_');
    if (underscore >= 0)
        note.truncate(underscore);
    return note;
}

void AppendAmountFields(QString& text, uint8_t side, const QString& plainAmount)
{
    // A side other than 1 or 2 gives two empty fields, ",,".
    if (side == 1)
        text += PlainNumbers::Item(plainAmount);
    text += u',';
    if (side == 2)
        text += PlainNumbers::Item(plainAmount);
    text += u',';
}

QString TextFileEntryId(const QString& entryId)
{
    return TrimBlanks(entryId).toString().remove(u',');
}

}  // namespace NoteParts
