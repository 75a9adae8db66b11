#pragma once
// The Average, Mean and Mode totals with their labels. No value means the statistic cannot
// be computed and the total box keeps its text. Failures are thrown.
#include "calculator/engine/JobProgress.h"
#include "calculator/engine/TapeValue.h"

#include <QString>
#include <optional>
#include <vector>

std::optional<QString> AverageTotal(const std::vector<TapeValue>& values, NumberSeparators separators);
// Both leave the sorted, compacted copy of the values in `sortedCopy`.
std::optional<QString> MeanTotal(const std::vector<TapeValue>& values, std::vector<TapeValue>& sortedCopy,
                                 NumberSeparators separators, const JobProgress& progress = {});
QString ModeTotal(const std::vector<TapeValue>& values, std::vector<TapeValue>& sortedCopy,
                  NumberSeparators separators, const JobProgress& progress = {});
