#pragma once
// The keys every ledger window reads the same way: the paging keys of its rows and what its
// date and folio boxes let through.
#include "common/Currency.h"
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace ReportKeys {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
}  // namespace ReportKeys

// The scroll value a paging key asks for, before the bar keeps it within its range; nullopt
// for any other key. Home goes to row 1, and a page moves by `rowsVisible` while one row more
// is shown, so consecutive pages share a row.
std::optional<int32_t> PagedValue(int keyCode, int32_t value, int32_t rowsVisible, int32_t valueMax);

// The program's decimal separator, "." until the start-up has read the system's.
inline QChar SeparatorOrPoint(QChar decimalSeparator)
{
    return decimalSeparator.isNull() ? QChar(u'.') : decimalSeparator;
}

// A folio box takes figures, "-", ".", "/", the system's decimal separator and Backspace.
bool FolioBoxTakes(int keyAscii, QChar decimalSeparator);

// The account number a folio box names, read as the journal's boxes read it, with "." a
// sub-account separator as well as "-" and the locale's decimal separator; "", or a text that is
// no account number ("1020,1" where "." is the separator, "1.2.3", "12x3"), 0: no account,
// never the number its text starts with.
Currency FolioOfBoxText(const QString& text, QChar decimalSeparator);
