#include "accounting/dialogs/FolioText.h"

QString FolioNumberText(Currency folio, QChar decimalSeparator)
{
    return folio.ToPlainText(decimalSeparator);
}

QString ChartFolioBoxText(Currency folio, QChar decimalSeparator, bool dashFolios)
{
    if (folio.IsZero())
        return {};
    QString text = FolioNumberText(folio, decimalSeparator);
    if (dashFolios)
        text.replace(decimalSeparator, u'-');
    return text;
}

Currency ReadFolioBox(const QString& text, QChar decimalSeparator)
{
    QString plain = text;
    plain.replace(u'-', decimalSeparator);
    QString whole;
    QString fraction;
    int k = 0;
    while (k < plain.size() && plain[k].isDigit() && plain[k].unicode() < 128)
        whole += plain[k++];
    if (k < plain.size() && plain[k] == decimalSeparator) {
        ++k;
        while (k < plain.size() && plain[k].isDigit() && plain[k].unicode() < 128)
            fraction += plain[k++];
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return {};
    const auto number = Currency::Parse(QString(whole + u'.' + fraction));
    return number.value_or(Currency());
}

QString PrintedFolio(Currency folio, QChar decimalSeparator)
{
    const QString sign = folio < Currency() ? QString() : QStringLiteral(" ");
    return sign + FolioNumberText(folio, decimalSeparator) + u' ';
}
