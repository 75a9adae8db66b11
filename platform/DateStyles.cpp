#include "platform/DateStyles.h"

#include "common/FullYear.h"

#include <algorithm>
#include <array>

namespace {

enum class DateOrder { MonthFirst, DayFirst, YearFirst };

constexpr DateSerial ProbeDay = 36555;  // 30 January 2000: every part tells which it is

bool IsDayFirstStyle(int style) { return style >= 1 && style <= 4; }
bool IsMonthFirstStyle(int style) { return style >= 5 && style <= 8; }

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

QString StyledDate(const QDate& date, int style, QChar systemSeparator) {
    const bool slash = style == 1 || style == 2 || style == 5 || style == 6;
    const bool longYear = style % 2 == 0;
    const QChar sep = slash ? systemSeparator : QChar(u'-');
    const QString day = TwoDigits(date.day());
    const QString month = TwoDigits(date.month());
    const QString year = longYear ? QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0'))
                                  : TwoDigits(date.year() % 100);
    const QString& first = IsDayFirstStyle(style) ? day : month;
    const QString& second = IsDayFirstStyle(style) ? month : day;
    return first + sep + second + sep + year;
}

// A blank, a letter or a figure between the parts cannot be told from the parts by a date box
// that takes figures and marks only.
bool TypeableSeparator(QChar c) {
    return !c.isNull() && c.isPrint() && !c.isSpace() && !c.isLetterOrNumber();
}

// The order the system writes its short date in, learnt from how it writes the probe day,
// and the separator it uses. nullopt when the text fits none of the known shapes (such as
// "00/01/30"): reading in a guessed order would give wrong dates.
struct SystemDateShape {
    DateOrder order;
    QChar separator;
};

std::optional<SystemDateShape> LearnSystemShape(const LocaleInfo& locale) {
    const QString probe = SystemShortDate(ProbeDay, locale);
    auto separator = [&](qsizetype at) { return TypeableSeparator(probe[at]) ? probe[at] : DateStyleSeparator(locale); };
    if (probe.startsWith(u'1') && probe.size() >= 2) return SystemDateShape{DateOrder::MonthFirst, separator(1)};
    if (probe.startsWith(QStringLiteral("01")) && probe.size() >= 3)  // the month with a leading zero
        return SystemDateShape{DateOrder::MonthFirst, separator(2)};
    if (probe.startsWith(u'2')) return SystemDateShape{DateOrder::YearFirst, QChar()};
    if (probe.startsWith(QStringLiteral("30")) && probe.size() >= 3)
        return SystemDateShape{DateOrder::DayFirst, separator(2)};
    return std::nullopt;
}

std::optional<int> Number(const QString& digits, int maxDigits) {
    if (digits.isEmpty() || digits.size() > maxDigits) return std::nullopt;
    return digits.toInt();
}

bool IsFigure(QChar c) { return c >= u'0' && c <= u'9'; }

// The runs of figures of a date text, each pair apart by marks and blanks; nullopt when the
// text holds anything else, or fewer or more than three runs.
std::optional<std::array<QString, 3>> DateParts(const QString& text, const QString& marks, bool closingMark) {
    std::array<QString, 3> parts;
    int count = 0;
    bool inFigures = false;
    for (QChar c : QStringView(text).trimmed()) {
        if (IsFigure(c)) {
            if (!inFigures && count++ == 3) return std::nullopt;
            parts[count - 1] += c;
            inFigures = true;
        } else if (count > 0 && (c == u' ' || marks.contains(c))) {
            inFigures = false;
        } else {
            return std::nullopt;
        }
    }
    // Some systems close their short date with a mark ("2024. 02. 29."), as the box shows it.
    if (count != 3 || (!inFigures && !closingMark)) return std::nullopt;
    return parts;
}

// The system's date reader: three numbers in the system's order, separated by the system's
// separator, "/" or "-" (blanks beside them, as some systems write them, are let be); a year
// of one or two digits falls in 1930..2029. No time of day. nullopt when the text is no date.
std::optional<DateSerial> ReadSystemDate(const QString& text, DateOrder order, QChar separator,
                                         const LocaleInfo& locale) {
    QString marks = QStringLiteral("/-");
    for (QChar sep : {separator, locale.dateSeparator})
        if (!sep.isNull()) marks += sep;
    const QString systemDate = SystemShortDate(ProbeDay, locale);
    const auto parts = DateParts(text, marks, !systemDate.isEmpty() && !IsFigure(systemDate.back()));
    if (!parts) return std::nullopt;

    const int yearAt = order == DateOrder::YearFirst ? 0 : 2;
    const int monthAt = order == DateOrder::DayFirst ? 1 : (order == DateOrder::MonthFirst ? 0 : 1);
    const int dayAt = order == DateOrder::DayFirst ? 0 : (order == DateOrder::MonthFirst ? 1 : 2);
    const auto year = Number((*parts)[yearAt], 4);
    const auto month = Number((*parts)[monthAt], 2);
    const auto day = Number((*parts)[dayAt], 2);
    if (!year || !month || !day) return std::nullopt;

    const int y = FullYear(*year, static_cast<int>((*parts)[yearAt].size()));
    return DateSerials::FromDate(QDate(y, *month, *day));
}

// A numeric style reads in its own order and with the separator it is written with, whatever
// order the system's own text has.
SystemDateShape ShapeOfStyle(int style, const LocaleInfo& locale) {
    return {IsDayFirstStyle(style) ? DateOrder::DayFirst : DateOrder::MonthFirst, DateStyleSeparator(locale)};
}

// A text whose first figures are more than a day or a month can hold starts with the year.
bool StartsWithYear(const QString& text) {
    qsizetype figures = 0;
    for (QChar c : QStringView(text).trimmed()) {
        if (c < u'0' || c > u'9') break;
        ++figures;
    }
    return figures > 2;
}

}  // namespace

QString SystemShortDate(DateSerial date, const LocaleInfo& locale) {
    const QDate day = DateSerials::ToDate(date);
    return day.isValid() ? day.toString(locale.shortDateFormat) : QString();
}

std::optional<int> LongSystemDateStyle(const LocaleInfo& locale) {
    // Every date shown asks; one system format serves a whole run, so the last verdict is kept.
    struct Verdict {
        QString format;
        std::optional<int> style;
    };
    thread_local std::optional<Verdict> last;
    if (!last || last->format != locale.shortDateFormat) {
        constexpr DateSerial Dec31st1899 = 1;
        const QString text = SystemShortDate(Dec31st1899, locale);
        last = Verdict{locale.shortDateFormat,
                       text.size() <= DateBoxCharacters ? std::nullopt : std::optional<int>(text.startsWith(u'3') ? 2 : 6)};
    }
    return last->style;
}

int DateBoxTypedLength(const LocaleInfo& locale) {
    // Two-figure days and months give the system's longest all-figure text.
    const DateSerial widest = *DateSerials::FromDate(QDate(2000, 12, 28));
    const QString systemDate = SystemShortDate(widest, locale);
    const auto system = LearnSystemShape(locale);
    const bool readsBack = system && ReadSystemDate(systemDate, system->order, system->separator, locale) == widest;
    return readsBack ? std::max<int>(DateBoxCharacters, static_cast<int>(systemDate.size())) : DateBoxCharacters;
}

int DateStyleInForce(int dateStyleIndex, const LocaleInfo& locale) {
    if (dateStyleIndex != 0) return dateStyleIndex;
    return LongSystemDateStyle(locale).value_or(0);
}

QChar DateStyleSeparator(const LocaleInfo& locale) {
    return TypeableSeparator(locale.dateSeparator) ? locale.dateSeparator : QChar(u'/');
}

bool DateBoxTakes(QChar typed, const LocaleInfo& locale) {
    if (typed == u'\b' || IsFigure(typed) || typed == u'-' || typed == u'/' || typed == DateStyleSeparator(locale))
        return true;
    if (typed.isLetterOrNumber()) return false;
    const QString systemDate = SystemShortDate(ProbeDay, locale);
    return typed.isPrint() && systemDate.contains(typed);
}

QString FormatDateByStyle(DateSerial date, int dateStyleIndex, const LocaleInfo& locale) {
    if (dateStyleIndex < 0 || dateStyleIndex > 8) return {};
    const int style = DateStyleInForce(dateStyleIndex, locale);
    if (style == 0) return SystemShortDate(date, locale);
    const QDate day = DateSerials::ToDate(date);
    if (!day.isValid()) return {};
    return StyledDate(day, style, DateStyleSeparator(locale));
}

std::optional<DateSerial> ReadDateByStyle(QString& text, int dateStyleIndex, const LocaleInfo& locale) {
    const int inForce = DateStyleInForce(dateStyleIndex, locale);
    const auto system = LearnSystemShape(locale);
    const bool yearFirstSystem = system && system->order == DateOrder::YearFirst;
    auto shape = IsDayFirstStyle(inForce) || IsMonthFirstStyle(inForce) ? ShapeOfStyle(inForce, locale) : system;
    if (!shape) return std::nullopt;

    if (!yearFirstSystem) {
        text.replace(u'/', shape->separator);
        text.replace(u'-', shape->separator);
    }
    // Where the system writes the year first, its users type that order in any style too.
    if (yearFirstSystem && StartsWithYear(text)) shape = system;
    return ReadSystemDate(text, shape->order, shape->separator, locale);
}

std::optional<DateSerial> ReadDateByStyle(const QString& text, int dateStyleIndex, const LocaleInfo& locale) {
    QString copy = text;
    return ReadDateByStyle(copy, dateStyleIndex, locale);
}

DateSerial ParseDateByStyle(QString& text, int dateStyleIndex, const LocaleInfo& locale) {
    return ReadDateByStyle(text, dateStyleIndex, locale).value_or(0);
}

DateSerial ParseDateByStyle(const QString& text, int dateStyleIndex, const LocaleInfo& locale) {
    QString copy = text;
    return ParseDateByStyle(copy, dateStyleIndex, locale);
}
