/*
 * Computes the statistic totals from the tape's values. Average walks the values directly; Mean
 * and Mode first let Selectionsort turn a copy into its kept positive values in ascending order,
 * then read that copy by index. Selectionsort returns the last kept index n, so n + 1 values are
 * kept, and none are when n is -1.
 */
#include "calculator/engine/StatisticsTotal.h"

#include "calculator/engine/Selectionsort.h"

// Skips empty values and zeros. A text that reads as a number adds its value, and any other text
// counts without adding. Example: 2, 0, Sin(30), 4 give sum 6 over a count of 3, so "Average : 2".
std::optional<QString> AverageTotal(const std::vector<TapeValue>& values, NumberSeparators separators) {
    Decimal sum;
    int count = 0;
    for (const TapeValue& value : values) {
        if (value.IsEmpty()) continue;
        if (value.IsText()) {
            // A function or percent entry counts but adds nothing.
            const std::optional<Decimal> number = Decimal::FromText(value.TextValue(), separators);
            if (number && number->IsZero()) continue;
            if (number) sum = sum + *number;
            ++count;
            continue;
        }
        const Decimal number = value.ReadDecimal(separators);
        if (number.IsZero()) continue;
        sum = sum + number;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return QStringLiteral("Average : ") + (sum / Decimal::FromInt64(count)).ToPlainText(separators.decimal);
}

std::optional<QString> MeanTotal(const std::vector<TapeValue>& values, std::vector<TapeValue>& sortedCopy,
                                 NumberSeparators separators, const JobProgress& progress) {
    sortedCopy = values;
    const int n = Selectionsort(sortedCopy, separators, progress);
    if (n < 0) return std::nullopt;
    const auto at = [&](int i) -> const TapeValue& { return sortedCopy[static_cast<size_t>(i)]; };
    QString middle;
    // An even n is an odd count: n = 4 keeps five values and shows index 2 with its own text.
    if (n % 2 == 0) {
        middle = at(n / 2).Text(separators.decimal);
    } else {
        // An even count of numbers: halfway between the two middle ones.
        const CalcNumber m = at(n / 2).ReadNumber(separators);
        const CalcNumber next = at(n / 2 + 1).ReadNumber(separators);
        const CalcNumber difference = next - m;
        const CalcNumber two = difference.IsDouble() ? CalcNumber(2.0) : CalcNumber(Decimal::FromInt64(2));
        // Kept 1, 3, 5, 8 give n = 3, so indexes 1 and 2 are read, and 3 + (5 - 3) / 2 = 4.
        middle = (m + difference / two).PlainText(separators.decimal);
    }
    return QStringLiteral("Mean : ") + middle;
}

QString ModeTotal(const std::vector<TapeValue>& values, std::vector<TapeValue>& sortedCopy,
                  NumberSeparators separators, const JobProgress& progress) {
    sortedCopy = values;
    const int n = Selectionsort(sortedCopy, separators, progress);
    TapeValue previous;
    TapeValue mode;
    int run = 0;
    int bestRun = 0;
    // With nothing kept n is -1, so the loop never runs and the mode stays empty.
    for (int k = 0; k <= n; ++k) {
        const TapeValue& current = sortedCopy[static_cast<size_t>(k)];
        if (SameTapeValue(current, previous)) {
            ++run;
        } else {
            // Only a strictly longer run replaces the mode, so a tie goes to the smaller value.
            if (run > bestRun) {
                bestRun = run;
                mode = sortedCopy[static_cast<size_t>(k - 1)];
            }
            run = 1;
        }
        previous = current;
    }
    if (run > bestRun) mode = sortedCopy[static_cast<size_t>(n)];
    return QStringLiteral("Mode : ") + mode.Text(separators.decimal);
}
