#pragma once
// Calculation files (".Clc"): a header line, then one line per tape row, the row's operator
// followed by its value as text in the locale's number format (nothing for a row without
// value), lines ending in CR LF, texts in the 8-bit code page; a tape holding characters the
// code page lacks is written in UTF-8 after a byte-order mark (a line's own leading mark is
// dropped by the reader, so a row that begins with that character is written behind one
// more). A calculation is read into a tape of its own, so that a file that fails leaves the
// user's tape as it was.
#include "calculator/engine/Tape.h"
#include "common/DecimalText.h"

#include <QByteArray>
#include <QString>

class QIODevice;

inline const QString CalculationHeader = QStringLiteral("Ferrowin 6");
// Rows a tape can hold: its row indexes are 16-bit.
inline constexpr int MaxCalculationRows = 32768;
// The longest row's line, operator and value, in characters. A figure takes 31 at most and a
// formula 32,767; the longest entry is a function button's name (32,767 at most) with its
// argument in brackets, and an entry made over another takes that one's figures as its
// argument: room for a few of those. A longer line is no row of a tape: the tape refuses such
// a value (Holds), and the reader refuses such a line before it reads or decodes it, so that a
// file of one giant line is turned away at once.
inline constexpr int MaxCalculationLineLength = 131072;

namespace CalculationFile {

// Whether a row's value is written so that it reads back as the same row: a number, an
// entry's text, or no value; never a text with a line break, which would split its line.
bool Holds(const TapeValue& value, NumberSeparators separators);

// The file's bytes for a tape. Throws RuntimeError for a row that no file gives back as it
// is: a line break or half a character in its operator or value.
QByteArray Encode(const Tape& tape, NumberSeparators separators);
// The tape a file's bytes hold; a number in exponent form is a double's text and reads as
// that double. A figure is read as the writer writes it, whatever locale that ran in: its one
// "," or "." is its decimal separator, and a group separator makes it no figure. Throws RuntimeError when a line is no row (a value that is neither a number
// nor an entry's text, or a number beyond the Decimal's range), when a line is longer than
// MaxCalculationLineLength, when no row follows the header, or when the file holds more rows
// than a tape can.
Tape Decode(const QByteArray& bytes, NumberSeparators separators);
// Decode of the device's bytes from where it stands, read in blocks into one buffer: a line too
// long for any row or a row beyond the tape's limit ends the reading within the block that
// holds it. Throws RuntimeError.
Tape Read(QIODevice& device, NumberSeparators separators);

// Writes a temporary file beside `path` and renames it over `path` once it is whole; the old
// file stays as it was when that fails. Throws RuntimeError.
void Save(const QString& path, const Tape& tape, NumberSeparators separators);
// Throws RuntimeError for a file that cannot be read or decoded.
Tape Load(const QString& path, NumberSeparators separators);

}  // namespace CalculationFile
