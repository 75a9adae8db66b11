#pragma once
// One fuzz input for the delimited reader, shared by the fuzz target and the test that replays
// its seed corpus: the first byte picks the delimiter and the locale, the rest is the file.
// A table read from it must be written back, unedited, as the very same bytes, and hold no
// more cells than the file has fields (at most one a byte, and one more).
#include "csveditor/data/DelimitedReader.h"
#include "csveditor/data/DelimitedWriter.h"

#include <QBuffer>
#include <QLocale>
#include <cstddef>
#include <cstdint>

namespace DelimitedFuzzInput {

inline Delimiter DelimiterOf(uint8_t choice) {
    switch (choice % 3) {
    case 0: return Delimiter::Comma;
    case 1: return Delimiter::Tab;
    default: return Delimiter::Semicolon;
    }
}

inline LocaleInfo LocaleOf(uint8_t choice) {
    // A first byte of 128 or more reads dates and month names as in German.
    if (choice & 0x80) {
        static const LocaleInfo german = LocaleInfo::FromLocale(QLocale(QLocale::German, QLocale::Germany));
        return german;
    }
    switch ((choice / 3) % 3) {
    case 0: return LocaleInfo::MonthFirst();
    case 1: return LocaleInfo::DayFirst();
    default: return LocaleInfo::YearFirst();
    }
}

struct Outcome {
    LoadStatus status = LoadStatus::TooFewLines;
    bool writtenBackWhole = false;  // only meaningful when loaded
    bool cellsWithinFields = false;  // likewise
};

inline Outcome Run(const uint8_t* data, size_t size) {
    Outcome outcome;
    if (size == 0) return outcome;
    const Delimiter delimiter = DelimiterOf(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    SheetModel model(LocaleOf(data[0]));
    outcome.status = DelimitedReader::Read(model, bytes, delimiter);
    if (outcome.status != LoadStatus::Loaded) return outcome;
    outcome.cellsWithinFields = model.StoredCells() <= static_cast<size_t>(bytes.size()) + 1;

    // Every cell's text is reached as the grid would draw it.
    for (int r = 0; r <= model.LastRow(); ++r)
        for (int k = 0; k <= model.LastCol(); ++k) (void)model.TextForm(k, r);

    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    DelimitedWriter::Write(model, buffer, delimiter);
    outcome.writtenBackWhole = written == bytes;
    return outcome;
}

}  // namespace DelimitedFuzzInput
