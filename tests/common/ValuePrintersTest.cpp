// A failed comparison must show values as text; a raw byte dump tells the reader nothing.
#include "tests/support/ValuePrinters.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ValuePrinters, ShowAmountsNumbersAndTextsAsAUserReadsThem)
{
    EXPECT_EQ(::testing::PrintToString(Currency::FromRaw(12'345'000)), "1,234.50");
    EXPECT_EQ(::testing::PrintToString(Currency::FromRaw(12'345'001)), "1,234.5001");
    EXPECT_EQ(::testing::PrintToString(Currency::FromRaw(-50'000)), "-5.00");
    EXPECT_EQ(::testing::PrintToString(Decimal::FromInt64(1234)), "1,234.00");
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("Cash")), "\"Cash\"");
    EXPECT_EQ(::testing::PrintToString(QByteArray("E1,\"x\"\r\n", 8)), "\"E1,\\\"x\\\"\\x0d\\x0a\" (8 bytes)");
    EXPECT_EQ(::testing::PrintToString(ProjectReadOutcome::DateRefused), "DateRefused");
}

// A literal compared with a text prints as the text it is, not as its address.
TEST(ValuePrinters, ShowLiteralsComparedWithTextsAsText)
{
    static const char* const expected = "Amount";
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Amoun"), expected), "Which is: \"Amount\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("Amoun"), expected), "Which is: \"Amount\"");
}

}  // namespace
