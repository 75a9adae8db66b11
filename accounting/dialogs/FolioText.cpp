/*
 * Turns account numbers into box, copy and printed text, and reads box text back, always with the
 * caller's decimal separator.
 */
#include "accounting/dialogs/FolioText.h"

#include "accounting/model/RowValueParsing.h"

QString FolioNumberText(Currency folio, QChar decimalSeparator)
{
    return folio.ToPlainText(decimalSeparator);
}

QString ChartFolioBoxText(Currency folio, QChar decimalSeparator, bool dashFolios)
{
    if (folio.IsZero())
        return {};
    QString text = FolioNumberText(folio, decimalSeparator);
    // Every decimal separator in the text becomes a dash, so "12.5" shows as "12-5".
    if (dashFolios)
        text.replace(decimalSeparator, u'-');
    return text;
}

Currency ReadFolioBox(const QString& text, QChar decimalSeparator)
{
    return FolioOfTypedText(text, decimalSeparator).value_or(Currency());
}

QString PrintedFolio(Currency folio, QChar decimalSeparator)
{
    // A negative number carries its own minus sign; every other number gets a blank in that place.
    const QString sign = folio < Currency() ? QString() : QStringLiteral(" ");
    return sign + FolioNumberText(folio, decimalSeparator) + u' ';
}
