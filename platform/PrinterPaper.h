#pragma once
// The printer paper codes 1 to 41 that the programs store and probe, as page sizes.
#include <QPageSize>

namespace PrinterPaper {
inline constexpr int FirstCode = 1;
inline constexpr int LastCode = 41;

bool IsCode(int code);
// The page size of a paper code; an invalid QPageSize for a code outside 1..41.
QPageSize PageSizeOfCode(int code);
// The first code whose paper has this size (either way round counts only as given);
// 0 when none does.
int CodeOfPageSize(const QPageSize& size);
// Whether two sizes are the same paper, within a point each way.
bool SameSize(const QPageSize& a, const QPageSize& b);
}  // namespace PrinterPaper
