#pragma once
// Reads an Excel 2.1 (BIFF2) worksheet back into its records, so that tests check what a
// spreadsheet program would see rather than only the bytes. Knows the records our exports
// write; any other record is kept as raw bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct BiffRecord {
    uint16_t type = 0;
    QByteArray body;
};

struct BiffLabel {
    int row = 0;     // counted from 1, as the exports number them
    int column = 0;  // counted from 1
    int locked = 0;  // first attribute byte
    int font = 0;    // second attribute byte (0, 64, 128, 192)
    int alignment = 0;
    QString text;    // decoded from the code page
    QByteArray bytes;  // the text as the record holds it
};

struct BiffFont {
    int height = 0;  // points
    int format = 0;
    QString name;
};

struct BiffSheet {
    bool wellFormed = false;  // BOF first, EOF last, every length inside the file
    std::vector<BiffRecord> records;
    std::vector<BiffLabel> labels;
    std::vector<BiffFont> fonts;
    std::vector<std::pair<int, int>> columnWidths;  // column (from 1), width in characters
    std::vector<std::pair<int, double>> margins;    // record type, inches
    QString header;
    QString footer;
    int gridLines = -1;

    // The text of the last label written at that cell; "" when none.
    QString Text(int row, int column) const;
    const BiffLabel* Label(int row, int column) const;
    // One line per label: "row,column font/align/locked text", for readable comparisons.
    QStringList Dump() const;
};

BiffSheet ReadBiff(const QByteArray& bytes);
