/*
 * Builds the file in memory from a Mersenne Twister seeded with `seed`: a header of ten column
 * names, then one row per data row, each formatted with snprintf into a fixed buffer and appended
 * with its CR LF.
 */
#include "bench/generators/CsvGenerator.h"

#include <cstdio>

#include <random>

namespace CsvGenerator {

QByteArray Make(int64_t rows, uint32_t seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(rows) * 64 + 128);
    bytes += "id,qty,units,lot,bin,price,cost,sold,item,note\r\n";
    static const char* const words[] = {"apple", "pear", "plum", "fig", "kiwi", "lime", "date", "nut"};
    char line[160];
    // Row titles wrap every million rows (r % 1000000), so r000000 follows r999999, and files of
    // more than a million rows repeat titles.
    for (int64_t r = 1; r <= rows; ++r) {
        const unsigned a = random(), b = random(), c = random();
        const int n = std::snprintf(line, sizeof line, "r%06lld,%u,%u,%u,%u,%u.%02u,%u.%02u,%u/%u/20%02u,%s,%s%u\r\n",
                                    static_cast<long long>(r % 1000000), a % 10000, b % 10000, c % 1000,
                                    (a >> 16) % 1000, (b >> 8) % 100, (c >> 8) % 100, (a >> 4) % 100,
                                    (b >> 20) % 100, 1 + (c >> 12) % 12, 1 + (a >> 24) % 28, (b >> 24) % 30,
                                    words[c % 8], words[(c >> 3) % 8], (a >> 10) % 10);
        bytes.append(line, n);
    }
    return bytes;
}

}  // namespace CsvGenerator
