#include "accounting/files/TextProjectDates.h"

#include "common/FullYear.h"
#include "platform/DateStyles.h"

#include <QDate>
#include <array>
#include <optional>

namespace {

enum class Shape { Placed, DayFirstOnly, MonthFirstOnly, EitherOrder, NoDate };

struct Reading {
    Shape shape = Shape::NoDate;
    DateSerial day = 0;       // the day; with EitherOrder the day-first reading
    DateSerial monthFirst = 0;  // with EitherOrder the month-first reading
};

bool IsFigure(QChar c) { return c >= u'0' && c <= u'9'; }

std::optional<DateSerial> DayOf(int year, int month, int day)
{
    return DateSerials::FromDate(QDate(year, month, day));
}

// The runs of figures of a text that holds figures and marks only, starting and ending with a
// figure; empty when it holds anything else.
std::vector<QStringView> FigureRuns(QStringView text)
{
    std::vector<QStringView> runs;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool figure = i < text.size() && IsFigure(text[i]);
        if (figure && start < 0)
            start = i;
        if (!figure && start >= 0) {
            runs.push_back(text.mid(start, i - start));
            start = -1;
        }
        if (i < text.size() && !figure && (text[i].isLetter() || !text[i].isPrint() || i == 0))
            return {};
    }
    if (!text.isEmpty() && !IsFigure(text.back()))
        return {};
    return runs;
}

// "2031-08-05", as the writer writes it.
bool IsYearFirstForm(QStringView text, const std::vector<QStringView>& runs)
{
    return runs.size() == 3 && runs[0].size() == 4 && runs[1].size() <= 2 && runs[2].size() <= 2 &&
           text.size() == 4 + 1 + runs[1].size() + 1 + runs[2].size() && text[4] == u'-' &&
           text[5 + runs[1].size()] == u'-';
}

// Day and month in either order before the year, as the numeric date styles write them.
bool IsDayMonthForm(const std::vector<QStringView>& runs)
{
    return runs.size() == 3 && runs[0].size() <= 2 && runs[1].size() <= 2 && runs[2].size() <= 4;
}

int YearOf(QStringView figures)
{
    return FullYear(figures.toInt(), static_cast<int>(figures.size()));
}

Reading Placed(std::optional<DateSerial> day)
{
    return day ? Reading{Shape::Placed, *day, 0} : Reading{};
}

Reading DayMonthReading(const std::vector<QStringView>& runs)
{
    const int first = runs[0].toInt();
    const int second = runs[1].toInt();
    const int year = YearOf(runs[2]);
    const auto dayFirst = DayOf(year, second, first);
    const auto monthFirst = DayOf(year, first, second);
    if (dayFirst && monthFirst)
        return *dayFirst == *monthFirst ? Placed(dayFirst) : Reading{Shape::EitherOrder, *dayFirst, *monthFirst};
    if (dayFirst)
        return {Shape::DayFirstOnly, *dayFirst, 0};
    if (monthFirst)
        return {Shape::MonthFirstOnly, *monthFirst, 0};
    return {};
}

// Forms of other systems (a month name, the year first with another mark) read as the project's
// style and the system read them.
Reading SystemReading(const QString& text, int style, const LocaleInfo& locale)
{
    if (const DateSerial day = ParseDateByStyle(text, style, locale))
        return Placed(day);
    if (const DateSerial day = ParseDateByStyle(text, 0, locale))
        return Placed(day);
    if (const auto day = DateSerials::FromDate(QDate::fromString(text, Qt::ISODate)))
        return Placed(day);
    // The date readers answer 0 for "no date", which is also the serial of the first day.
    for (const int s : {style, 0}) {
        const QString firstDay = FormatDateByStyle(0, s, locale);
        if (!firstDay.isEmpty() && text == firstDay)
            return Placed(0);
    }
    return {};
}

Reading ReadingOf(const QString& text, int style, const LocaleInfo& locale)
{
    const QString trimmed = text.trimmed();
    const std::vector<QStringView> runs = FigureRuns(trimmed);
    if (IsYearFirstForm(trimmed, runs))
        return Placed(DayOf(runs[0].toInt(), runs[1].toInt(), runs[2].toInt()));
    if (IsDayMonthForm(runs))
        return DayMonthReading(runs);
    return SystemReading(trimmed, style, locale);
}

QString LongDate(DateSerial day)
{
    return DateSerials::ToDate(day).toString(QStringLiteral("d MMMM yyyy"));
}

// The earliest line offered and the text offered with it.
struct Earliest {
    int64_t line = -1;
    QString text;
    void Offer(int64_t at, const QString& offered)
    {
        if (line < 0 || at < line) {
            line = at;
            text = offered;
        }
    }
};

// Whether the project's date style reads day before month: its own order, the system's for
// style 0. A system that writes the year first tells nothing of the other two; most of the
// world puts the day first.
bool StyleReadsDayFirst(int style, const LocaleInfo& locale)
{
    const std::optional<DateSerial> probe = ReadDateByStyle(QStringLiteral("01/02/2000"), style, locale);
    return !probe || *probe == DateSerials::FromDate(QDate(2000, 2, 1));
}

// The date of the file's earliest line that reads both ways, offered in the style's order
// first: Yes takes it, No the other.
QString DateOrderQuestion(const QString& text, int64_t line, const Reading& reading, bool styleDayFirst)
{
    const QString asStyle = LongDate(styleDayFirst ? reading.day : reading.monthFirst);
    const QString other = LongDate(styleDayFirst ? reading.monthFirst : reading.day);
    const QString styleFirst = styleDayFirst ? QStringLiteral("day") : QStringLiteral("month");
    const QString otherFirst = styleDayFirst ? QStringLiteral("month") : QStringLiteral("day");
    return QStringLiteral("The date %1 on line %2: %3 or %4?\n\n"
                          "No date in this file tells whether its dates put the day or the month first.\n"
                          "Yes reads every date %5 first (%3), No reads them %6 first (%4), Cancel opens nothing.")
        .arg(text, QString::number(line), asStyle, other, styleFirst, otherFirst);
}

}  // namespace

QString TextProjectDateText(DateSerial day)
{
    return DateSerials::ToDate(day).toString(Qt::ISODate);
}

int32_t TextProjectDates::Note(QStringView text, int64_t fileLine)
{
    // Every line of an entry shares its date: the last text is usually the next one.
    if (lastKey_ >= 0 && noted_[static_cast<size_t>(lastKey_)].text == text)
        return lastKey_;
    const QString key = text.toString();
    auto found = keys_.constFind(key);
    if (found == keys_.constEnd()) {
        found = keys_.insert(key, static_cast<int32_t>(noted_.size()));
        noted_.push_back({key, fileLine});
    }
    lastKey_ = *found;
    return lastKey_;
}

TextProjectDates::Verdict TextProjectDates::Resolve(ProjectOpenHost& host) const
{
    Verdict verdict;
    verdict.days.resize(noted_.size());
    std::vector<Reading> readings;
    readings.reserve(noted_.size());
    Earliest refusal;
    Earliest dayFirst, monthFirst;
    std::optional<size_t> firstEitherOrder;
    for (size_t k = 0; k < noted_.size(); ++k) {
        const Noted& noted = noted_[k];
        readings.push_back(ReadingOf(noted.text, style_, locale_));
        switch (readings.back().shape) {
        case Shape::NoDate:
            refusal.Offer(noted.firstLine, QStringLiteral("%1 is not a date.").arg(noted.text));
            break;
        case Shape::DayFirstOnly:
            dayFirst.Offer(noted.firstLine, noted.text);
            break;
        case Shape::MonthFirstOnly:
            monthFirst.Offer(noted.firstLine, noted.text);
            break;
        case Shape::EitherOrder:
            // Texts are noted in the order of their first lines.
            if (!firstEitherOrder)
                firstEitherOrder = k;
            break;
        default:
            break;
        }
    }
    if (dayFirst.line >= 0 && monthFirst.line >= 0) {
        const bool dayFirstLater = dayFirst.line > monthFirst.line;
        const Earliest& later = dayFirstLater ? dayFirst : monthFirst;
        const Earliest& earlier = dayFirstLater ? monthFirst : dayFirst;
        refusal.Offer(later.line, QStringLiteral("the date %1 puts the %2 first, while the date %3 on line %4 puts "
                                                 "the %5 first; the dates of a file are all in one order.")
                                      .arg(later.text, dayFirstLater ? QStringLiteral("day") : QStringLiteral("month"),
                                           earlier.text, QString::number(earlier.line),
                                           dayFirstLater ? QStringLiteral("month") : QStringLiteral("day")));
    }
    if (refusal.line >= 0) {
        verdict.refusal = QStringLiteral("Cannot load line %1: ").arg(refusal.line) + refusal.text;
        return verdict;
    }

    bool readDayFirst = dayFirst.line >= 0;
    if (firstEitherOrder && dayFirst.line < 0 && monthFirst.line < 0) {
        // Nothing in the file tells the order: earlier versions wrote in the project's style
        // without naming it, and the style in memory now may not be the one it was written in.
        const bool styleDayFirst = StyleReadsDayFirst(style_, locale_);
        const Noted& asked = noted_[*firstEitherOrder];
        const DateOrderAnswer answer =
            host.AskDateOrder(DateOrderQuestion(asked.text, asked.firstLine, readings[*firstEitherOrder], styleDayFirst));
        if (answer == DateOrderAnswer::Cancel) {
            verdict.cancelled = true;
            return verdict;
        }
        readDayFirst = (answer == DateOrderAnswer::AsTheStyleReads) == styleDayFirst;
    }
    for (size_t k = 0; k < noted_.size(); ++k) {
        const Reading& reading = readings[k];
        verdict.days[k] = reading.shape == Shape::EitherOrder && !readDayFirst ? reading.monthFirst : reading.day;
    }
    return verdict;
}
