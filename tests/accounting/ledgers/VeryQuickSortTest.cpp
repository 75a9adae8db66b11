/*
 * Checks VeryQuickSort, which orders four parallel side columns by date with a seeded SortRandom,
 * and SortSideByDate, which applies it to a TAccountSide. RandomSide makes sides with many tied
 * dates or with strictly falling dates. RowsOf turns each row into a tuple, so the checks can see
 * that whole rows moved together and none were lost or doubled. The expectations hold every row
 * but the last to date order, and the last row stays in place.
 */
#include "accounting/ledgers/TAccountLedger.h"
#include "accounting/ledgers/VeryQuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace very_quick_sort_test {

namespace {

using Row = std::tuple<DateSerial, QString, int64_t, int32_t>;

std::vector<Row> RowsOf(const TAccountSide& side)
{
    std::vector<Row> rows;
    for (int32_t r = 0; r < side.Count(); ++r)
        rows.emplace_back(side.Date[r], side.Text[r], side.Amount[r].Raw(), side.Line[r]);
    return rows;
}

// A side of `size` rows with dates drawn from a narrow range (many equal dates), each row
// told apart by its text, amount and line.
TAccountSide RandomSide(int32_t size, uint32_t seed, bool descending = false)
{
    std::mt19937 random(seed);
    TAccountSide side;
    for (int32_t r = 0; r < size; ++r) {
        // Random dates fall in 45000-45399, so ties are common. Descending sides count down from
        // 50000 instead.
        const DateSerial date = descending ? 50000 - r : 45000 + static_cast<DateSerial>(random() % 400);
        side.Date.push_back(date);
        side.Text.push_back(QString::number(r));
        // Every row has its own amount and line, so a row split across columns would break the
        // multiset comparison.
        side.Amount.push_back(Currency::FromRaw(r * 7));
        side.Line.push_back(r * 3);
    }
    return side;
}

TEST(VeryQuickSort, SortsAllButTheLastElementAndKeepsEveryRowWhole)
{
    for (int32_t size : {2, 3, 10, 11, 12, 100000}) {
        for (bool descending : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (descending ? " descending" : " random"));
            TAccountSide side = RandomSide(size, static_cast<uint32_t>(size), descending);
            const std::vector<Row> before = RowsOf(side);
            SortRandom random(7);
            VeryQuickSort(side.Date, side.Text, side.Amount, side.Line, random);
            const std::vector<Row> after = RowsOf(side);

            // The final element is excluded from the sort, so it must stay exactly as it was.
            EXPECT_EQ(after.back(), before.back());
            EXPECT_TRUE(std::is_sorted(side.Date.begin(), side.Date.end() - 1));
            std::vector<Row> a = after;
            std::vector<Row> b = before;
            // Sorting both copies of the tuples compares them as multisets: same rows, any order.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
        }
    }
}

TEST(VeryQuickSort, SideSortKeepsTheCarriedDownRowLast)
{
    TAccountSide side;
    for (DateSerial d : {30, 10, 20}) {
        side.Date.push_back(d);
        side.Text.push_back(QString::number(d));
        side.Amount.push_back(Currency::FromWhole(d));
        side.Line.push_back(d);
    }
    SortRandom random(1);
    // With no c/d row, the whole side is sorted, last row included: 30, 10, 20 becomes 10, 20, 30.
    SortSideByDate(side, random);
    EXPECT_EQ(side.Date, (std::vector<DateSerial>{10, 20, 30}));
    EXPECT_EQ(side.Text, (std::vector<QString>{"10", "20", "30"}));

    side.Date.push_back(0);  // the c/d row, whose date is never set
    side.Text.push_back("Balance c/d");
    side.Amount.push_back(Currency::FromWhole(1));
    side.Line.push_back(99);
    side.HasCarriedDown = true;
    // Only the dates are swapped, which puts 30, 20, 10 ahead of the c/d row.
    std::swap(side.Date[0], side.Date[2]);
    SortSideByDate(side, random);
    // The c/d row's date 0 is smaller than every other date, yet with HasCarriedDown set it stays
    // last.
    EXPECT_EQ(side.Date, (std::vector<DateSerial>{10, 20, 30, 0}));
    EXPECT_EQ(side.Text.back(), "Balance c/d");
}

}  // namespace

}  // namespace very_quick_sort_test
