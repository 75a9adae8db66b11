#include "accounting/ui/StartupRules.h"
#include "common/Rounding.h"
#include "platform/DateStyles.h"

namespace StartupRules {

bool ScreenTooNarrow(const ScreenMetrics& screen)
{
    return screen.WidthTwips() < NarrowestScreenTwips;
}

int LastJournalRowFor(const ScreenMetrics& screen, int dateBoxHeightTwips)
{
    return static_cast<int>(RoundHalfEven(static_cast<double>(screen.HeightTwips()) / dateBoxHeightTwips));
}

QString RegisteredProgramPath(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder + fileName;
    return folder + u'/' + fileName;
}

LocaleCharacters LocaleCharactersFor(const LocaleInfo& locale, const QLocale& currencyLocale)
{
    LocaleCharacters c;
    c.thousandSeparator = locale.groupSeparator;
    c.decimalSeparator = locale.decimalSeparator;
    // The symbol leads the currency text of most locales; where it follows the number (or the
    // locale has none) the first character is a digit, which would read as an amount.
    const QString zero = currencyLocale.toCurrencyString(0.0);
    QString symbol = zero.left(1);
    if (symbol.isEmpty() || symbol[0].isDigit()) symbol = currencyLocale.currencySymbol(QLocale::CurrencySymbol);
    if (!symbol.isEmpty()) c.currencyLabel = symbol + QStringLiteral(" :");
    return c;
}

int ProbedDateStyle(const LocaleInfo& locale, int currentStyle)
{
    return LongSystemDateStyle(locale).value_or(currentStyle);
}

}  // namespace StartupRules
