/*
 * Splits a byte array into BIFF records. Each record is a 4-byte little-endian header, a type and
 * a body length, followed by that many body bytes. ReadBiff walks the records in order and keeps
 * each one. Interpret fills the sheet's labels, fonts, column widths, margins, header, footer and
 * grid-line value from the types it handles. Label, Text and Dump then answer questions about what
 * was read.
 */
#include "BiffReader.h"

#include "platform/CodePage.h"

#include <QtEndian>
#include <cstring>

namespace {

uint16_t Word(const QByteArray& bytes, qsizetype at)
{
    // Reads two bytes at any offset, aligned or not; the caller makes sure both lie inside the
    // array.
    return qFromLittleEndian<uint16_t>(bytes.constData() + at);
}

double Double(const QByteArray& bytes, qsizetype at)
{
    // Takes 8 little-endian bytes as the bit pattern of a double, copied so no alignment is
    // needed.
    const uint64_t bits = qFromLittleEndian<uint64_t>(bytes.constData() + at);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reads a length byte, then that many bytes decoded in the current code page; 03 'a' 'b' 'c' gives
// "abc". A start past the end gives an empty string, and mid cuts a count longer than the body.
QString CountedText(const QByteArray& body, qsizetype at)
{
    if (at >= body.size())
        return {};
    const int length = static_cast<unsigned char>(body.at(at));
    return CodePage::Decode(body.mid(at + 1, length));
}

void Interpret(BiffSheet& sheet, const BiffRecord& record)
{
    const QByteArray& b = record.body;
    switch (record.type) {
    case 0x0004:
        if (b.size() >= 8)
            sheet.labels.push_back({Word(b, 0) + 1, Word(b, 2) + 1,
                                    static_cast<unsigned char>(b.at(4)),
                                    static_cast<unsigned char>(b.at(5)),
                                    static_cast<unsigned char>(b.at(6)), CountedText(b, 7),
                                    b.mid(8, static_cast<unsigned char>(b.at(7)))});
        break;
    case 0x0031:
        if (b.size() >= 5)
            sheet.fonts.push_back({Word(b, 0) / 20, static_cast<unsigned char>(b.at(2)),
                                   CountedText(b, 4)});
        break;
    case 0x0024:
        if (b.size() == 4)
            sheet.columnWidths.push_back({static_cast<unsigned char>(b.at(0)) + 1, Word(b, 2) / 256});
        break;
    case 0x0026: case 0x0027: case 0x0028: case 0x0029:
        if (b.size() == 8)
            sheet.margins.push_back({record.type, Double(b, 0)});
        break;
    case 0x0014: sheet.header = CountedText(b, 0); break;
    case 0x0015: sheet.footer = CountedText(b, 0); break;
    case 0x002B:
        if (b.size() == 2)
            sheet.gridLines = Word(b, 0);
        break;
    default: break;
    }
}

}  // namespace

BiffSheet ReadBiff(const QByteArray& bytes)
{
    BiffSheet sheet;
    qsizetype at = 0;
    bool inside = true;
    while (at + 4 <= bytes.size()) {
        BiffRecord record{Word(bytes, at), {}};
        const uint16_t length = Word(bytes, at + 2);
        // A body running past the end stops reading and marks the file as cut short.
        if (at + 4 + length > bytes.size()) {
            inside = false;
            break;
        }
        record.body = bytes.mid(at + 4, length);
        at += 4 + length;
        Interpret(sheet, record);
        sheet.records.push_back(std::move(record));
    }
    // A well-formed sheet uses every byte; 1 to 3 leftover bytes end the loop with at short of the
    // size. It must also start with type 0x0009 and end with 0x000A.
    sheet.wellFormed = inside && at == bytes.size() && !sheet.records.empty() &&
                       sheet.records.front().type == 0x0009 && sheet.records.back().type == 0x000A;
    return sheet;
}

const BiffLabel* BiffSheet::Label(int row, int column) const
{
    // Searches from the end, so when several labels share a cell the last one written is found.
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        if (it->row == row && it->column == column)
            return &*it;
    return nullptr;
}

QString BiffSheet::Text(int row, int column) const
{
    const BiffLabel* label = Label(row, column);
    return label ? label->text : QString();
}

QStringList BiffSheet::Dump() const
{
    QStringList lines;
    for (const BiffLabel& l : labels)
        lines << QStringLiteral("%1,%2 %3/%4/%5 %6")
                     .arg(l.row).arg(l.column).arg(l.font).arg(l.alignment).arg(l.locked).arg(l.text);
    return lines;
}
