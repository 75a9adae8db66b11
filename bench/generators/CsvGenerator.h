#pragma once
// A comma-separated file of N data rows and 10 columns, about 60 bytes a row: a row title,
// whole numbers, amounts with decimals, a date and short texts, CR LF line ends. The same N
// and seed always give the same bytes.
#include <QByteArray>
#include <cstdint>

namespace CsvGenerator {
QByteArray Make(int64_t rows, uint32_t seed = 1);
}
