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

// The ledgers' folio box has always read "." as the point too, wherever the system writes
// another separator: an account number has no thousands, so "1020.1" can only be 1020.1.
Currency FolioOfBoxText(const QString& text, QChar decimalSeparator)
{
    QString read = text;
    read.replace(u'.', decimalSeparator);
    return FolioOfTypedText(read, decimalSeparator).value_or(Currency());
}
