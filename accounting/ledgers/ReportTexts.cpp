/*
 * Builds the amount, balance, folio and date texts the reports share from Currency's formatting
 * and QLocale. The two amount texts differ only in the leading zero; BalanceText starts from the
 * same base format and swaps the parentheses for a sign it then drops. The code-page date texts
 * fall back to the month's number when its name would not survive the code page.
 */
#include "accounting/ledgers/ReportTexts.h"

#include "accounting/model/ProgramState.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

// The shared base: grouped, negatives in parentheses, separators from the style; callers choose
// the decimals and the leading zero.
Currency::Format FormatOf(int decimals, const NumberStyle& style, bool leadingZero)
{
    Currency::Format format;
    format.decimals = decimals;
    format.grouping = true;
    format.leadingZero = leadingZero;
    format.negative = Currency::Negative::Parentheses;
    format.decimalSeparator = style.DecimalSeparator;
    format.groupSeparator = style.GroupSeparator;
    return format;
}

QString DateText(DateSerial day, const QLocale& locale, const QString& pattern)
{
    const QDate date = DateSerials::ToDate(day);
    // A day whose QDate is invalid gives "" rather than a text.
    return date.isValid() ? locale.toString(date, pattern) : QString();
}

QString DateTextInCodePage(DateSerial day, const QLocale& locale, const QString& pattern)
{
    const QString text = DateText(day, locale, pattern);
    // The full name is tried first; only when a character falls outside the code page does "MMMM"
    // become "MM", the month's two-digit number.
    if (CodePage::Holds(text))
        return text;
    return DateText(day, locale, QString(pattern).replace(QStringLiteral("MMMM"), QStringLiteral("MM")));
}

}  // namespace

NumberStyle NumberStyle::Of(const ProgramState& state)
{
    NumberStyle style;
    // A null separator was never read, so the default '.' or ',' stays.
    if (!state.DecimalSeparator.isNull())
        style.DecimalSeparator = state.DecimalSeparator;
    if (!state.ThousandSeparator.isNull())
        style.GroupSeparator = state.ThousandSeparator;
    return style;
}

QString AmountText(Currency amount, int decimals, const NumberStyle& style)
{
    return amount.ToFormattedText(FormatOf(decimals, style, false));
}

QString AmountTextLeadingZero(Currency amount, int decimals, const NumberStyle& style)
{
    return amount.ToFormattedText(FormatOf(decimals, style, true));
}

QString PlainNumberText(Currency value, QChar decimalSeparator)
{
    return value.ToPlainText(decimalSeparator);
}

QString FolioText(Currency folio, QChar decimalSeparator, bool dashFolios)
{
    QString text = PlainNumberText(folio, decimalSeparator);
    // With '.', 1020.1 gives "1020-1"; a whole folio "1020" has no separator and stays as it is.
    if (dashFolios)
        text.replace(decimalSeparator, u'-');
    return text;
}

QString BalanceText(Currency balance, int decimals, const NumberStyle& style)
{
    // Formatted with a minus sign and the sign dropped: the absolute value of the most
    // negative Currency does not fit in one.
    Currency::Format format = FormatOf(decimals, style, style.LeadingZero);
    format.negative = Currency::Negative::MinusSign;
    QString text = balance.ToFormattedText(format);
    // For -1234.5 at 2 decimals the text "-1,234.50" becomes "1,234.50 Cr"; zero counts as Dr.
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    return text + (balance < Currency() ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

void AmountSpan::Take(Currency amount)
{
    // Both ends start at Currency(), zero, so zero is always inside the span and a run of only
    // positive amounts keeps least at zero.
    if (amount < least)
        least = amount;
    if (most < amount)
        most = amount;
}

double AmountSpan::Widest(const std::function<QString(Currency)>& text,
                          const std::function<double(const QString&)>& width) const
{
    // Only two texts are formatted and measured, however many amounts were taken.
    return std::max(width(text(least)), width(text(most)));
}

bool BlankWhenZero(Currency amount, int decimals)
{
    // Tested on the value rounded half to even, not on the text, which would read a value in
    // parentheses or with a decimal comma as zero.
    static constexpr uint64_t Steps[] = {10000, 1000, 100, 10, 1};
    // Decimals are clamped to 0..4 and step is one unit of the last shown decimal in raw units: at
    // 2 decimals it is 100, so a magnitude up to 50 (0.0050, which rounds to even 0.00) is blank
    // and 51 is not.
    const uint64_t step = Steps[std::clamp(decimals, 0, 4)];
    const int64_t raw = amount.Raw();
    // Taken in unsigned arithmetic so the most negative raw value converts without overflow.
    const uint64_t magnitude = raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    return magnitude <= step / 2;
}

QString LongDateText(DateSerial day, const QLocale& locale)
{
    return DateText(day, locale, QStringLiteral("dd MMMM yyyy"));
}

QString LongDateTextShortDay(DateSerial day, const QLocale& locale)
{
    return DateText(day, locale, QStringLiteral("d MMMM yyyy"));
}

QString LongDateTextInCodePage(DateSerial day, const QLocale& locale)
{
    // The same patterns as the two above, passed through the code-page fallback.
    return DateTextInCodePage(day, locale, QStringLiteral("dd MMMM yyyy"));
}

QString LongDateTextShortDayInCodePage(DateSerial day, const QLocale& locale)
{
    return DateTextInCodePage(day, locale, QStringLiteral("d MMMM yyyy"));
}
