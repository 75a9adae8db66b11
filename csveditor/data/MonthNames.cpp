/*
 * Maps a word to a month number by matching it against names for each month: the English and
 * locale long names, plus the English three-letter and locale short names. All of them are lowered
 * and stripped of trailing points. The table is kept per thread and rebuilt only when the locale's
 * name lists differ from those it was last built from. An exact match on any name wins. Otherwise
 * a start of at least three letters must fit the long names of one month alone.
 */
#include "csveditor/data/MonthNames.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 12> EnglishMonths = {
    u"january", u"february", u"march",     u"april",   u"may",      u"june",
    u"july",    u"august",   u"september", u"october", u"november", u"december"};
constexpr qsizetype ShortestStart = 3;

QString Normal(QStringView name) {
    QString text = name.trimmed().toString().toLower();
    while (text.endsWith(u'.')) text.chop(1);
    return text;
}

struct MonthTable {
    QStringList longSource, shortSource;  // the lists the table was made from
    std::array<QStringList, 12> longNames, allNames;
};

void Add(QStringList& names, const QString& name) {
    if (!name.isEmpty() && !names.contains(name)) names.append(name);
}

// Made once per locale: a file's dates are all read with one.
const MonthTable& TableFor(const LocaleInfo& locale) {
    // Being thread_local, each thread keeps its own table, so threads reading with different
    // locales do not share one.
    thread_local MonthTable table;
    thread_local bool made = false;
    if (made && table.longSource == locale.monthNames && table.shortSource == locale.shortMonthNames)
        return table;
    table = MonthTable{locale.monthNames, locale.shortMonthNames, {}, {}};
    for (int m = 0; m < 12; ++m) {
        const QString english = QString::fromUtf16(EnglishMonths[static_cast<size_t>(m)]);
        Add(table.longNames[static_cast<size_t>(m)], english);
        // Add skips empty and duplicate names, so a locale name equal to the English one is listed
        // once.
        if (m < locale.monthNames.size()) Add(table.longNames[static_cast<size_t>(m)], Normal(locale.monthNames[m]));
        table.allNames[static_cast<size_t>(m)] = table.longNames[static_cast<size_t>(m)];
        Add(table.allNames[static_cast<size_t>(m)], english.left(3));
        if (m < locale.shortMonthNames.size())
            Add(table.allNames[static_cast<size_t>(m)], Normal(locale.shortMonthNames[m]));
    }
    made = true;
    return table;
}

}  // namespace

int MonthOfName(QStringView word, const LocaleInfo& locale) {
    const QString text = Normal(word);
    if (text.isEmpty()) return 0;
    const MonthTable& table = TableFor(locale);
    for (int m = 0; m < 12; ++m)
        if (table.allNames[static_cast<size_t>(m)].contains(text)) return m + 1;
    // Starts are tried only against long names, after every exact match has failed.
    if (text.size() < ShortestStart) return 0;
    int found = 0;
    for (int m = 0; m < 12; ++m) {
        for (const QString& name : table.longNames[static_cast<size_t>(m)]) {
            if (!name.startsWith(text)) continue;
            // A start that fits long names of two different months names neither, so the result is
            // 0. Several names of the same month may share it.
            if (found != 0 && found != m + 1) return 0;
            found = m + 1;
        }
    }
    return found;
}
