/*
 * Builds a reproducible bookkeeping-style export in memory. It writes a header row, then one row
 * for each count, with every field taken from three 32-bit draws of a Mersenne Twister seeded with
 * the given seed, so the same arguments always give the same bytes.
 */
#include "bench/generators/QuotedCsvGenerator.h"

#include <cstdio>
#include <random>

namespace QuotedCsvGenerator {

QByteArray Make(int64_t rows, char delimiter, uint32_t seed) {
    std::mt19937 random(seed);
    static const char* const names[] = {"M\xC3\xBCller, Anna", "Smith & Sons", "Ca\xC3\xB1" "ada Ltd",
                                        "Dupont \"Le Grand\"", "Nordic AB", "\xC3\x85sa Berg",
                                        "Rossi S.p.A.", "O'Brien; Co"};
    static const char* const notes[] = {"paid in full", "second reminder sent", "partial delivery",
                                        "credit note follows", "on hold", "checked by audit"};
    const char d = delimiter;
    QByteArray bytes;
    // At about 89 bytes a row, 96 a row plus room for the header lets appends mostly run without
    // reallocating.
    bytes.reserve(static_cast<qsizetype>(rows) * 96 + 128);
    char line[256];
    int n = std::snprintf(line, sizeof line, "code%cname%cqty%cunits%camount%ccost%cdate%cref%cbin%cnote\r\n",
                          d, d, d, d, d, d, d, d, d);
    bytes.append(line, n);
    for (int64_t r = 1; r <= rows; ++r) {
        // Each field takes other bits or another modulus of these three draws, so the draw
        // sequence alone fixes every row.
        const unsigned a = random(), b = random(), c = random();
        QByteArray name = names[a % 8];
        // A quotation mark inside a name is doubled, so Dupont "Le Grand" is written as "Dupont
        // ""Le Grand""" between its enclosing quotes.
        name.replace("\"", "\"\"");
        // The date is month/day/year: the month is 1 to 12, the day 1 to 28 so every date exists,
        // and the year is 2000 to 2029.
        n = std::snprintf(line, sizeof line,
                          "%07u%c\"%s\"%c%u%c%u%c%u.%02u%c-%u.%02u%c%02u/%02u/20%02u%cINV-%06u%c%03u%c\"%s\"\r\n",
                          b % 10000000, d, name.constData(), d, c % 1000, d, (a >> 8) % 100000, d,
                          b % 100000, c % 100, d, (c >> 8) % 10000, (a >> 3) % 100, d, 1 + (c >> 12) % 12,
                          1 + (a >> 24) % 28, (b >> 24) % 30, d, (a >> 5) % 1000000, d, (b >> 7) % 1000, d,
                          notes[(c >> 20) % 6]);
        bytes.append(line, n);
    }
    return bytes;
}

}  // namespace QuotedCsvGenerator
