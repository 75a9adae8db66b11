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
    return FolioOfTypedText(text, decimalSeparator).value_or(Currency());
}
