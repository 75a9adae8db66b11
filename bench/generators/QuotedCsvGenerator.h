#pragma once
// A delimited file like a bookkeeping export: a zero-padded code, a quoted name (UTF-8, some
// with the delimiter or doubled quotation marks inside), whole numbers, amounts with
// decimals, a date and a quoted note; 10 columns, about 89 bytes a row, CR LF line ends.
// The same rows, delimiter and seed always give the same bytes.
#include <QByteArray>
#include <cstdint>

namespace QuotedCsvGenerator {
QByteArray Make(int64_t rows, char delimiter = ',', uint32_t seed = 1);
}
