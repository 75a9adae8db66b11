/*
 * Checks the plain-number helpers and the password encoding. FromDouble writes a value through a
 * double with at most fifteen significant digits and never an exponent. Item pads a number with
 * blanks. LeadingNumber reads the longest numeric beginning of a text. EncodePassword and
 * DecodePassword convert a password to and from halved character codes.
 */
#include "accounting/files/PlainNumbers.h"
#include "accounting/files/PasswordEncoding.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PlainNumbers, NumbersThroughADoubleKeepFifteenDigits)
{
    // Each pair is an input and its expected text; the last input has nineteen significant digits,
    // so the digit after the fifteenth (5) rounds 922337203685477 up to 922337203685478.
    const std::pair<const char*, const char*> cases[] = {
        {"1020.1", "1020.1"}, {"1230.0001", "1230.0001"}, {"1000", "1000"}, {"0.5", "0.5"},
        {"-3", "-3"}, {"0", "0"}, {"-0.0001", "-0.0001"},
        {"123456789012.3456", "123456789012.346"},        // 16 digits: the last is rounded away
        {"922337203685477.5807", "922337203685478"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(PlainNumbers::FromDouble(*Currency::Parse(QString::fromLatin1(value))), QString::fromLatin1(text)) << value;
    EXPECT_EQ(PlainNumbers::FromDouble(1e-7), QStringLiteral("0.0000001"));  // no exponent
    // 1e17 has eighteen digits, more than fifteen, yet its zeros are written out in full.
    EXPECT_EQ(PlainNumbers::FromDouble(1e17), QStringLiteral("100000000000000000"));
    // A number always gets a trailing blank, and a leading blank only when it has no minus, so
    // signed and unsigned items take the same width.
    EXPECT_EQ(PlainNumbers::Item(QStringLiteral("0.5")), QStringLiteral(" 0.5 "));
    EXPECT_EQ(PlainNumbers::Item(QStringLiteral("-2")), QStringLiteral("-2 "));
}

TEST(PlainNumbers, LeadingNumberReadsTheLongestNumericBeginning)
{
    // Blanks between digits are skipped ("1 2 3" reads 123), reading stops at the first other
    // character or at a second point, and a sign or point with no digit gives nullopt.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" 1234.5 ", 1234.5}, {"-50 ", -50}, {"1 2 3", 123}, {"12abc", 12}, {"-.5", -0.5},
        {"5.", 5}, {"1.2.3", 1.2}, {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt},
        {"-", std::nullopt}, {".", std::nullopt}, {"+7", 7},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(PlainNumbers::LeadingNumber(QString::fromLatin1(text)), value) << text;
    // Too many digits for any field: an infinity, which the fields refuse, never a silent 0.
    EXPECT_EQ(PlainNumbers::LeadingNumber(QString(400, u'9')), std::numeric_limits<double>::infinity());
    // The digit after 400 zeros lies below the smallest double, so the value underflows to 0.0.
    EXPECT_EQ(PlainNumbers::LeadingNumber(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")), 0.0);
}

TEST(PasswordEncoding, HalvedCodesWithAPointWhateverTheLocale)
{
    // 'a' has code 97, which halves to 48.5; every code ends with a colon, so an empty password
    // encodes to an empty text.
    EXPECT_EQ(EncodePassword(QStringLiteral("abc")), QStringLiteral("48.5:49:49.5:"));
    EXPECT_EQ(EncodePassword(QString()), QString());
    // The highest code, 255, halves to 127.5.
    EXPECT_EQ(EncodePassword(QStringLiteral("\x01\u00ff")), QStringLiteral("0.5:127.5:"));
    for (const QString& password : {QStringLiteral("abc"), QStringLiteral("P\u00e4ss w0rd!"), QString()})
        EXPECT_EQ(DecodePassword(EncodePassword(password)), password);
    // A non-number, 128 (256 once doubled), a negative code and an exponent form are each refused
    // with RuntimeError.
    for (const char* bad : {"x:", "128:", "-1:", "1e9:"})
        EXPECT_THROW(DecodePassword(QString::fromLatin1(bad)), RuntimeError) << bad;
}

}  // namespace
