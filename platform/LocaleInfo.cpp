/*
 * Builds LocaleInfo values either from a QLocale or from three fixed presets. FromLocale reads the
 * separators, widens the short date format to four-figure years, takes the date separator from
 * that format, and collects the long and short month names. It also switches the code page in use
 * through CodePage::Use, so System and FromLocale have that side effect. WithSeparators copies a
 * value and keeps its decimal and group separators distinct.
 */
#include "platform/LocaleInfo.h"

#include "platform/CodePage.h"

#include <QLocale>

namespace {

LocaleInfo Make(QChar decimalSeparator, QChar groupSeparator, const QString& shortDateFormat,
                QChar dateSeparator)
{
    LocaleInfo info;
    info.decimalSeparator = decimalSeparator;
    info.groupSeparator = groupSeparator;
    info.shortDateFormat = shortDateFormat;
    info.dateSeparator = dateSeparator;
    return info;
}

// Quotes in a Qt date format enclose literal text; they are not what separates the parts.
QChar FirstSeparator(const QString& dateFormat, QChar fallback)
{
    // Returns the first character that is neither a letter nor a quote: "yyyy-MM-dd" gives '-',
    // and a format with none gives the fallback.
    for (QChar c : dateFormat) {
        if (!c.isLetter() && c != u'\'')
            return c;
    }
    return fallback;
}

}  // namespace

QString WithFourDigitYears(const QString& dateFormat)
{
    QString widened;
    bool quoted = false;
    // Each unquoted run of 'y' of any length becomes "yyyy". "M/d/yy" copies M, /, d and /, then
    // consumes "yy" and appends "yyyy". Inside quotes a 'y' is copied as it stands.
    for (qsizetype i = 0; i < dateFormat.size();) {
        const QChar c = dateFormat[i];
        if (c == u'\'') quoted = !quoted;
        if (quoted || c != u'y') {
            widened += c;
            ++i;
            continue;
        }
        while (i < dateFormat.size() && dateFormat[i] == u'y') ++i;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

LocaleInfo LocaleInfo::System()
{
    return FromLocale(QLocale::system());
}

LocaleInfo LocaleInfo::WithSeparators(const QString& decimal, const QString& group) const
{
    LocaleInfo info = *this;
    if (!decimal.isEmpty())
        info.decimalSeparator = decimal.front();
    if (!group.isEmpty() && group.front() != info.decimalSeparator)
        info.groupSeparator = group.front();
    // From DayFirst, WithSeparators(".", "") sets the decimal to '.' while the group is still '.',
    // so the group becomes ','.
    if (info.groupSeparator == info.decimalSeparator)
        info.groupSeparator = info.decimalSeparator == u',' ? u'.' : u',';
    return info;
}

LocaleInfo LocaleInfo::FromLocale(const QLocale& system)
{
    LocaleInfo info;
    const QString decimal = system.decimalPoint();
    if (!decimal.isEmpty())
        info.decimalSeparator = decimal.front();
    const QString group = system.groupSeparator();
    if (!group.isEmpty())
        info.groupSeparator = group.front();
    else if (info.decimalSeparator == u',')
        info.groupSeparator = u'.';
    info.shortDateFormat = WithFourDigitYears(system.dateFormat(QLocale::ShortFormat));
    info.dateSeparator = FirstSeparator(info.shortDateFormat, info.dateSeparator);
    for (int month = 1; month <= 12; ++month) {
        info.monthNames.append(system.monthName(month, QLocale::LongFormat));
        info.shortMonthNames.append(system.monthName(month, QLocale::ShortFormat));
    }
    info.codePage = CodePage::ForLocale(system);
    CodePage::Use(info.codePage);
    return info;
}

LocaleInfo LocaleInfo::MonthFirst()
{
    return Make(u'.', u',', QStringLiteral("M/d/yyyy"), u'/');
}

LocaleInfo LocaleInfo::DayFirst()
{
    return Make(u',', u'.', QStringLiteral("dd/MM/yyyy"), u'/');
}

LocaleInfo LocaleInfo::YearFirst()
{
    return Make(u'.', u',', QStringLiteral("yyyy-MM-dd"), u'-');
}
