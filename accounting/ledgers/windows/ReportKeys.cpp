#include "accounting/ledgers/windows/ReportKeys.h"

#include "accounting/model/RowValueParsing.h"

std::optional<int32_t> PagedValue(int keyCode, int32_t value, int32_t rowsVisible, int32_t valueMax)
{
    using namespace ReportKeys;
    switch (keyCode) {
    case PageUp: return value - rowsVisible;
    case PageDown: return value + rowsVisible;
    case End: return valueMax;
    case Home: return 1;
    case Up: return value - 1;
    case Down: return value + 1;
    default: return std::nullopt;
    }
}

bool FolioBoxTakes(int keyAscii, QChar decimalSeparator)
{
    return keyAscii > 0 && keyAscii <= 0xFFFF && FolioBoxAccepts(QChar(keyAscii), decimalSeparator);
}

Currency FolioOfBoxText(const QString& text, QChar decimalSeparator)
{
    QString number = text;
    number.replace(u'-', decimalSeparator);
    // Whole digits, then at most one decimal point with at most four decimals (a Currency holds
    // four). The box shows sub-account numbers with the system's separator, and "." was always
    // read; both are the point.
    int64_t whole = 0;
    int64_t fraction = 0;
    int places = 0;
    bool inFraction = false;
    for (QChar c : number) {
        if ((c == u'.' || c == decimalSeparator) && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            break;
        const int digit = c.unicode() - '0';
        if (inFraction) {
            if (places < 4) {
                fraction = fraction * 10 + digit;
                ++places;
            }
        } else if (whole < Currency::Max().WholePart() / 10) {
            whole = whole * 10 + digit;
        } else {
            break;  // a folio box holds 9 characters; nothing of use lies beyond this
        }
    }
    for (; places < 4; ++places)
        fraction *= 10;
    return Currency::FromRaw(whole * Currency::Scale + fraction);
}
