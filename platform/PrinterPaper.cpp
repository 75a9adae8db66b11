#include "platform/PrinterPaper.h"

#include <QSizeF>
#include <cmath>

namespace PrinterPaper {

bool IsCode(int code) { return code >= FirstCode && code <= LastCode; }

QPageSize PageSizeOfCode(int code)
{
    // Qt knows most codes by their numbers; a few it maps to a different sheet than the one
    // the code names, so those are given by size.
    switch (code) {
    case 12: return QPageSize(QSizeF(250, 354), QPageSize::Millimeter, QStringLiteral("B4"));
    case 14: return QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("Folio"));
    case 17: return QPageSize(QSizeF(11, 17), QPageSize::Inch, QStringLiteral("11 x 17 in"));
    case 24: return QPageSize(QPageSize::AnsiC);
    case 25: return QPageSize(QPageSize::AnsiD);
    case 26: return QPageSize(QPageSize::AnsiE);
    default: break;
    }
    if (!IsCode(code))
        return QPageSize();
    return QPageSize(QPageSize::id(code));
}

bool SameSize(const QPageSize& a, const QPageSize& b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    const QSizeF sa = a.size(QPageSize::Point);
    const QSizeF sb = b.size(QPageSize::Point);
    return std::abs(sa.width() - sb.width()) <= 1.0 && std::abs(sa.height() - sb.height()) <= 1.0;
}

int CodeOfPageSize(const QPageSize& size)
{
    for (int code = FirstCode; code <= LastCode; ++code)
        if (SameSize(PageSizeOfCode(code), size))
            return code;
    return 0;
}

}  // namespace PrinterPaper
