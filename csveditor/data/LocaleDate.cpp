/*
 * Converts between a cell's text and a date serial: whole days counted from 30 December 1899 plus
 * the time of day as a fraction of a day. Read is one template over 8-bit and UTF-16 text, so a
 * file's bytes and a QString share one parser; it trims blanks and an AM or PM suffix, tries a
 * date with a month name, else figures ordered by the locale's short date format, then an optional
 * time. FieldOrder and LiteralsOf each keep, per thread, the result for the last format they saw.
 * LocaleDateText writes a serial back in the locale's short date format and H:mm:ss.
 */
#include "csveditor/data/LocaleDate.h"

#include "csveditor/data/MonthNames.h"

#include "common/FullYear.h"

#include <QTime>
#include <array>
#include <cmath>
#include <type_traits>

namespace {

// Serial 0; 1 January 1900 is therefore serial 2.
const QDate SerialZero(1899, 12, 30);

template <class Ch>
char16_t At(const Ch* s, size_t k) {
    // Widening through the unsigned type turns byte 0xE4 into U+00E4 rather than a negative value,
    // so 8-bit text reads as Latin-1.
    return static_cast<char16_t>(static_cast<std::make_unsigned_t<Ch>>(s[k]));
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? c - 32 : c; }

// digits counts leading zeros too: "05" is value 5 with 2 digits, which tells a two-figure year
// from a four-figure one.
struct Part {
    int value = 0;
    int digits = 0;
};

// Reads digits at s[i..n); false when there are none or too many.
template <class Ch>
bool ReadPart(const Ch* s, size_t n, size_t& i, Part& part, int maxDigits) {
    part = {};
    while (i < n && IsDigit(At(s, i))) {
        // With maxDigits 4 a fifth figure fails the read, so "20245" never becomes a date part.
        if (++part.digits > maxDigits) return false;
        part.value = part.value * 10 + (At(s, i) - u'0');
        ++i;
    }
    return part.digits > 0;
}

// Field order of the locale's short date: d, M and y in the order the format has them.
std::array<char, 3> FieldOrder(const LocaleInfo& locale) {
    // A file's dates are read with one locale; remember its order instead of rescanning.
    thread_local QString cachedFormat;
    thread_local std::array<char, 3> cachedOrder{};
    // One format per thread; another locale's format simply replaces it.
    if (!cachedFormat.isNull() && locale.shortDateFormat == cachedFormat) return cachedOrder;
    std::array<char, 3> order{};
    int count = 0;
    for (const QChar c : locale.shortDateFormat) {
        // Each of d, M and y counts at its first appearance only: "dd.MM.yyyy" gives d, M, y.
        const char f = c == u'd' ? 'd' : c == u'M' ? 'M' : c == u'y' ? 'y' : 0;
        if (f == 0 || count == 3) continue;
        bool seen = false;
        for (int k = 0; k < count; ++k) seen = seen || order[k] == f;
        if (!seen) order[count++] = f;
    }
    // A format missing one of the three falls back to month, day, year.
    if (count != 3) order = {'M', 'd', 'y'};
    cachedFormat = locale.shortDateFormat;
    cachedOrder = order;
    return order;
}

int FullYear(const Part& year) { return ::FullYear(year.value, year.digits); }

std::optional<QDate> DateOf(const Part* parts, int count, const LocaleInfo& locale) {
    int day = 0, month = 0, year = 0;
    if (count == 3) {
        std::array<char, 3> order = FieldOrder(locale);
        // A first figure of three or more digits makes the date year-first in any locale:
        // "2024/03/15" is 15 March 2024 even where the day comes first.
        if (parts[0].digits >= 3) order = {'y', 'M', 'd'};
        for (int k = 0; k < 3; ++k) {
            if (order[k] == 'd') day = parts[k].value;
            if (order[k] == 'M') month = parts[k].value;
            if (order[k] == 'y') {
                if (parts[k].digits == 3) return std::nullopt;
                year = FullYear(parts[k]);
            }
        }
        if (order[0] != 'y' && parts[0].digits > 2) return std::nullopt;
    } else {
        // Two figures are day and month, each at most two digits, in the order the locale puts d
        // and M: "3/4" is 4 March for M/d/y and 3 April for d/M/y.
        if (parts[0].digits > 2 || parts[1].digits > 2) return std::nullopt;
        bool dayFirst = false;
        for (const char f : FieldOrder(locale)) {
            if (f == 'd' || f == 'M') {
                dayFirst = f == 'd';
                break;
            }
        }
        day = parts[dayFirst ? 0 : 1].value;
        month = parts[dayFirst ? 1 : 0].value;
        year = QDate::currentDate().year();
    }
    const QDate date(year, month, day);
    // QDate accepts years beyond this range, so years outside 100 to 9999 are refused here.
    if (!date.isValid() || year < 100 || year > 9999) return std::nullopt;
    return date;
}

bool IsDateSeparator(char16_t c, const LocaleInfo& locale) {
    return c == u'/' || c == u'-' || c == u'.' || c == locale.dateSeparator.unicode();
}

// What the locale's short date writes besides its figures: the marks between them (blanks
// and direction marks among them on some systems) and the text after the last one ("." or
// " г."), so that the grid reads back the dates it writes.
struct ShortDateLiterals {
    // For "dd.MM.yyyy" marks is ".." and suffix is empty; for "dd.MM.yyyy 'г.'" suffix is " г.",
    // the quote marks themselves dropped.
    QString marks;
    QString suffix;
};

const ShortDateLiterals& LiteralsOf(const LocaleInfo& locale) {
    thread_local QString cachedFormat;
    thread_local ShortDateLiterals cached;
    if (!cachedFormat.isNull() && locale.shortDateFormat == cachedFormat) return cached;
    ShortDateLiterals literals;
    bool quoted = false;
    for (const QChar c : locale.shortDateFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == u'd' || c == u'M' || c == u'y')) {
            literals.marks += literals.suffix;
            literals.suffix.clear();
        } else {
            literals.suffix += c;
        }
    }
    cachedFormat = locale.shortDateFormat;
    cached = literals;
    return cached;
}

// Between two figures of a date: one to three separators, or what the locale itself writes
// there.
bool IsPartSeparator(char16_t c, const LocaleInfo& locale) {
    if (IsDateSeparator(c, locale)) return true;
    const QChar mark(c);
    // Only characters that are neither letters nor figures count from marks, so a format such as
    // "d. M. yyyy" also lets a blank separate.
    return !mark.isLetterOrNumber() && LiteralsOf(locale).marks.contains(mark);
}

template <class Ch>
bool StartsWith(const Ch* s, size_t i, size_t n, const QString& text) {
    // An empty suffix matches nothing, so locales without one skip no text.
    if (text.isEmpty() || n - i < static_cast<size_t>(text.size())) return false;
    for (qsizetype k = 0; k < text.size(); ++k)
        if (At(s, i + static_cast<size_t>(k)) != text[k].unicode()) return false;
    return true;
}

bool IsLetter(char16_t c) {
    // Beyond ASCII QChar decides, so the "ä" of "März" keeps the word whole.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0x80 && QChar(c).isLetter());
}

bool IsNameDateSeparator(char16_t c, const LocaleInfo& locale) {
    // Blanks and commas are allowed too, as in "March 15, 2024".
    return c == u' ' || c == u',' || IsDateSeparator(c, locale);
}

template <class Ch>
QString WordAt(const Ch* s, size_t begin, size_t end) {
    // 8-bit text is taken as Latin-1, as At reads it, for the month-name lookup.
    if constexpr (sizeof(Ch) == 1)
        return QString::fromLatin1(s + begin, static_cast<qsizetype>(end - begin));
    else
        return QString::fromUtf16(s + begin, static_cast<qsizetype>(end - begin));
}

struct DateToken {
    bool word = false;
    size_t begin = 0, end = 0;
    Part number;
};

// Up to three figures and words from s[i..n), each pair apart by one to three separators;
// a figure followed by ":" starts the time and ends the date. `i` ends after the last one.
template <class Ch>
int ReadDateTokens(const Ch* s, size_t n, size_t& i, const LocaleInfo& locale, DateToken (&tokens)[3]) {
    int count = 0;
    size_t p = i;
    while (count < 3 && p < n) {
        if (count > 0) {
            size_t q = p;
            while (q < n && q - p < 3 && IsNameDateSeparator(At(s, q), locale)) ++q;
            // No separator, or separators running to the end, end the date; the trailing
            // separators stay unread.
            if (q == p || q >= n) break;
            size_t figures = q;
            while (figures < n && IsDigit(At(s, figures))) ++figures;
            if (figures > q && figures < n && At(s, figures) == u':') break;
            p = q;
        }
        DateToken& token = tokens[count];
        token.begin = p;
        if (IsDigit(At(s, p))) {
            // A figure of five or more digits makes the whole read fail with count 0.
            if (!ReadPart(s, n, p, token.number, 4)) return 0;
        } else if (IsLetter(At(s, p))) {
            token.word = true;
            while (p < n && IsLetter(At(s, p))) ++p;
        } else {
            // Neither a figure nor a letter: the tokens read so far stand.
            break;
        }
        token.end = p;
        ++count;
    }
    if (count > 0) i = tokens[count - 1].end;
    return count;
}

// A date with its month written as a name: "15-Mar-2024", "15. März 2024", "March 15, 2024",
// "2024-Mar-15", and day and month alone ("15 Mar", "Mar 15") in the current year.
template <class Ch>
std::optional<QDate> ReadNamedMonthDate(const Ch* s, size_t n, size_t& i, const LocaleInfo& locale) {
    DateToken tokens[3];
    size_t end = i;
    const int count = ReadDateTokens(s, n, end, locale, tokens);
    if (count < 2) return std::nullopt;
    int wordAt = -1;
    for (int k = 0; k < count; ++k) {
        if (!tokens[k].word) continue;
        // Exactly one word: "Mon Mar 15" has two and is refused.
        if (wordAt >= 0) return std::nullopt;
        wordAt = k;
    }
    // The word must come first or second: "15 2024 Mar" is refused.
    if (wordAt < 0 || wordAt == 2) return std::nullopt;
    const int month = MonthOfName(WordAt(s, tokens[wordAt].begin, tokens[wordAt].end), locale);
    // 0 means the word names no month.
    if (month == 0) return std::nullopt;

    Part day, year;
    if (count == 2) {
        // Day and month alone: the figure is the day, the year the current one counted as four
        // digits.
        day = tokens[1 - wordAt].number;
        year = Part{QDate::currentDate().year(), 4};
    } else if (wordAt == 1 && tokens[0].number.digits >= 3) {
        // "2024-Mar-15": a long first figure is the year and the last the day.
        year = tokens[0].number;
        day = tokens[2].number;
    } else {
        // "15-Mar-2024" and "March 15, 2024": the figure among the first two is the day, the last
        // one the year.
        day = tokens[wordAt == 1 ? 0 : 1].number;
        year = tokens[2].number;
    }
    if (day.digits > 2 || year.digits == 3) return std::nullopt;
    const int fullYear = FullYear(year);
    const QDate date(fullYear, month, day.value);
    if (!date.isValid() || fullYear < 100 || fullYear > 9999) return std::nullopt;
    // i moves only on success; on failure the numeric reading starts from where it was.
    i = end;
    return date;
}

template <class Ch>
std::optional<double> Read(const Ch* s, size_t n, const LocaleInfo& locale) {
    // Only spaces are trimmed here; a tab makes the text no date.
    size_t i = 0;
    while (i < n && At(s, i) == u' ') ++i;
    while (n > i && At(s, n - 1) == u' ') --n;
    if (i >= n || !(IsDigit(At(s, i)) || IsLetter(At(s, i)))) return std::nullopt;

    // An AM or PM suffix belongs to the time.
    int meridiem = 0;  // 0 none, 1 AM, 2 PM
    // "10:30pm" sets meridiem 2 and leaves "10:30".
    if (n - i >= 2 && Upper(At(s, n - 1)) == u'M' &&
        (Upper(At(s, n - 2)) == u'A' || Upper(At(s, n - 2)) == u'P')) {
        meridiem = Upper(At(s, n - 2)) == u'A' ? 1 : 2;
        n -= 2;
        while (n > i && At(s, n - 1) == u' ') --n;
    }

    bool hasLetter = false;
    for (size_t k = i; k < n && !hasLetter; ++k) hasLetter = IsLetter(At(s, k));
    std::optional<QDate> date;
    if (hasLetter) date = ReadNamedMonthDate(s, n, i, locale);
    Part parts[3];
    size_t start = i;
    if (!date && !ReadPart(s, n, i, parts[0], 4)) return std::nullopt;
    // A time alone: the first figure is followed by a colon, or stands alone with AM or PM, as in
    // "9 PM".
    const bool timeOnly = !date && ((i < n && At(s, i) == u':') || (i == n && meridiem != 0));
    if (!timeOnly) {
        if (!date) {
            int count = 1;
            while (i < n && count < 3) {
                size_t q = i;
                while (q < n && q - i < 3 && IsPartSeparator(At(s, q), locale)) ++q;
                if (q == i) break;
                // Figures before a colon are the time of day, not part of the date.
                size_t figures = q;
                while (figures < n && IsDigit(At(s, figures))) ++figures;
                if (figures > q && figures < n && At(s, figures) == u':') break;
                i = q;
                if (!ReadPart(s, n, i, parts[count], 4)) return std::nullopt;
                ++count;
            }
            // A single figure without a colon, such as "42", is no date.
            if (count < 2) return std::nullopt;
            const QString& suffix = LiteralsOf(locale).suffix;
            // Skips what the locale writes after the year, such as the "." of "15.03.2024.".
            if (count == 3 && StartsWith(s, i, n, suffix)) i += static_cast<size_t>(suffix.size());
            date = DateOf(parts, count, locale);
        }
        if (!date) return std::nullopt;
        if (i == n) {
            // AM or PM after a date with no time is refused.
            if (meridiem != 0) return std::nullopt;
            // "15.03.2024" read day first gives 45366.
            return static_cast<double>(SerialZero.daysTo(*date));
        }
        // Date and time must be apart by blanks.
        if (At(s, i) != u' ') return std::nullopt;
        while (i < n && At(s, i) == u' ') ++i;
        start = i;
    }

    // The time: h[:mm[:ss]], the hour alone only with AM or PM.
    i = start;
    // The time is read from start, which for a time alone is the first figure, already read once
    // as parts[0].
    Part hour, minute, second;
    if (!ReadPart(s, n, i, hour, 2)) return std::nullopt;
    bool hasColon = false;
    if (i < n && At(s, i) == u':') {
        hasColon = true;
        ++i;
        if (!ReadPart(s, n, i, minute, 2)) return std::nullopt;
        if (i < n && At(s, i) == u':') {
            ++i;
            if (!ReadPart(s, n, i, second, 2)) return std::nullopt;
        }
    }
    // A bare hour needs AM or PM: "9" is refused, "9 PM" is 21:00; any text left over is refused.
    if (i != n || (!hasColon && meridiem == 0)) return std::nullopt;
    int h = hour.value;
    if (meridiem != 0) {
        if (h < 1 || h > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12, 1 PM becomes 13.
        h = (h % 12) + (meridiem == 2 ? 12 : 0);
    }
    if (h > 23 || minute.value > 59 || second.value > 59) return std::nullopt;
    // 18:30 gives 66600 / 86400, about 0.7708.
    const double fraction = (h * 3600 + minute.value * 60 + second.value) / 86400.0;
    // 29 December 1899 at 06:00 gives -1 - 0.25, so -1.25.
    const double days = date ? static_cast<double>(SerialZero.daysTo(*date)) : 0.0;
    // Before the zero day the fraction still counts forward in time from the day's start.
    return days < 0 ? days - fraction : days + fraction;
}

}  // namespace

std::optional<double> ReadLocaleDate(QStringView text, const LocaleInfo& locale) {
    // QStringView holds UTF-16, read in place without a copy.
    return Read(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()),
                locale);
}

// Bytes go through At, so each one reads as the Latin-1 character of its value.
std::optional<double> ReadLocaleDate(std::string_view text, const LocaleInfo& locale) {
    return Read(text.data(), text.size(), locale);
}

QString LocaleDateText(double serial, const LocaleInfo& locale) {
    const double dayPart = std::trunc(serial);
    // trunc and fabs mirror the reading: -1.25 gives day -1 and 21600 seconds, 06:00.
    const long seconds = std::lround(std::fabs(serial - dayPart) * 86400.0);
    const QString time = QTime(0, 0).addSecs(seconds % 86400).toString(QStringLiteral("H:mm:ss"));
    // Serial 0 writes the time alone, as in "12:00:00" for 0.5, which reads back as a time alone
    // to 0.5.
    if (dayPart == 0) return time;
    const QString date = SerialZero.addDays(static_cast<qint64>(dayPart)).toString(locale.shortDateFormat);
    // At midnight only the date is written: 45366 with "dd.MM.yyyy" gives "15.03.2024".
    return seconds % 86400 == 0 ? date : date + u' ' + time;
}
