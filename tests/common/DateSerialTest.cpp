/*
 * Tests DateSerials, which numbers days from 1899-12-30 as serial 0, with negative serials before
 * it, over years 100 to 9999. Fixed pairs are checked in both directions, and dates or serials
 * outside that span give an invalid QDate or no serial. Today is checked against the system clock.
 */
#include "common/DateSerial.h"

#include <gtest/gtest.h>

namespace {

TEST(DateSerial, KnownSerialsBothWays)
{
    const struct {
        DateSerial serial;
        QDate date;
    } cases[] = {
        {0, QDate(1899, 12, 30)},
        {1, QDate(1899, 12, 31)},
        {2, QDate(1900, 1, 1)},
        {60, QDate(1900, 2, 28)},
        {61, QDate(1900, 3, 1)},
        {-1, QDate(1899, 12, 29)},
        {36555, QDate(2000, 1, 30)},
        {36585, QDate(2000, 2, 29)},
        {DateSerials::Latest, QDate(9999, 12, 31)},
        {DateSerials::Earliest, QDate(100, 1, 1)},
    };
    // Each pair is checked both ways; serials 60 and 61 fall on 28 February and 1 March 1900, with
    // no 29 February between them.
    for (const auto& c : cases) {
        EXPECT_EQ(DateSerials::ToDate(c.serial), c.date) << c.serial;
        EXPECT_EQ(DateSerials::FromDate(c.date), c.serial) << c.serial;
    }
    EXPECT_EQ(DateSerials::Latest, 2958465);
}

TEST(DateSerial, OutsideYears100To9999)
{
    EXPECT_FALSE(DateSerials::ToDate(DateSerials::Latest + 1).isValid());
    EXPECT_FALSE(DateSerials::ToDate(DateSerials::Earliest - 1).isValid());
    // Even the int32 extremes give an invalid date.
    EXPECT_FALSE(DateSerials::ToDate(INT32_MAX).isValid());
    EXPECT_FALSE(DateSerials::ToDate(INT32_MIN).isValid());
    EXPECT_FALSE(DateSerials::FromDate(QDate(10000, 1, 1)).has_value());
    EXPECT_FALSE(DateSerials::FromDate(QDate(99, 12, 31)).has_value());
    // A null QDate gets no serial either.
    EXPECT_FALSE(DateSerials::FromDate(QDate()).has_value());
}

TEST(DateSerial, TodayMatchesTheClock)
{
    // Read the clock on both sides so a run across midnight still passes.
    const QDate before = QDate::currentDate();
    const DateSerial today = DateSerials::Today();
    const QDate after = QDate::currentDate();
    const QDate shown = DateSerials::ToDate(today);
    EXPECT_TRUE(shown == before || shown == after);
}

}  // namespace
