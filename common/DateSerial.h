#pragma once
// Dates as whole days since 30 December 1899 (serial 0), the form the journal and the files
// keep. Valid for years 100 to 9999: serials -657434 to 2958465.
#include <QDate>
#include <cstdint>
#include <optional>

using DateSerial = int32_t;

namespace DateSerials {
inline constexpr DateSerial Earliest = -657434;  // 1 January 100
inline constexpr DateSerial Latest = 2958465;    // 31 December 9999
QDate ToDate(DateSerial serial);                   // invalid QDate outside the range
std::optional<DateSerial> FromDate(const QDate& date);  // nullopt outside years 100..9999
DateSerial Today();
}  // namespace DateSerials
