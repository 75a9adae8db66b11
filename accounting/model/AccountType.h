#pragma once
// Account type codes and the captions the chart editor shows for them.
#include <QString>
#include <cstdint>

namespace AccountTypeCode {
inline constexpr uint8_t CurrentAsset = 0;
inline constexpr uint8_t CurrentLiability = 1;
inline constexpr uint8_t NonCurrentAsset = 2;
inline constexpr uint8_t NonCurrentLiability = 3;
inline constexpr uint8_t CostOfGoodsSold = 4;
inline constexpr uint8_t Revenue = 5;
inline constexpr uint8_t Expense = 6;
inline constexpr uint8_t CapitalEquity = 7;
inline constexpr uint8_t Other = 8;
}  // namespace AccountTypeCode

// "Current Asset" ... "Other" from the string table; "" for a code above 8.
QString AccountTypeCaption(int code);
