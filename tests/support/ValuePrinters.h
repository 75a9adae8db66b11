#pragma once
// Lets a failed comparison show the values as a user would read them ("1,234.50", "Cash")
// instead of GoogleTest's raw bytes. Every test program includes this header first (see
// suite_test), so the printers are found wherever a value is compared.
#include "common/Currency.h"
#include "common/Decimal.h"
#include "accounting/files/ProjectReadOutcome.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest-printers.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            *out << '\\' << c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            *out << c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            *out << escaped;
        }
    }
    *out << "\" (" << bytes.size() << " bytes)";
}

// Two decimals as amounts are shown, four when the value carries more, so that values a
// ten-thousandth apart never print alike.
inline void PrintTo(const Currency& amount, std::ostream* out)
{
    Currency::Format format;
    format.decimals = amount.Raw() % 100 != 0 ? 4 : 2;
    *out << amount.ToFormattedText(format).toStdString();
}

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    NumberFormat format;
    format.decimals = std::max(2, number.Scale());
    *out << number.ToFormattedText(format).toStdString();
}

// A string literal compared with a Qt text is a text too: GoogleTest would print its address.
namespace testing::internal {
template <class Char>
class LiteralAsText {
public:
    static std::string Format(Char* value) { return ::testing::PrintToString(value); }
};
template <>
class FormatForComparison<const char*, QString> : public LiteralAsText<const char> {};
template <>
class FormatForComparison<char*, QString> : public LiteralAsText<char> {};
template <>
class FormatForComparison<const char*, QByteArray> : public LiteralAsText<const char> {};
template <>
class FormatForComparison<char*, QByteArray> : public LiteralAsText<char> {};
}  // namespace testing::internal

inline void PrintTo(ProjectReadOutcome outcome, std::ostream* out)
{
    switch (outcome) {
    case ProjectReadOutcome::Read: *out << "Read"; return;
    case ProjectReadOutcome::PasswordRefused: *out << "PasswordRefused"; return;
    case ProjectReadOutcome::VersionNotSupported: *out << "VersionNotSupported"; return;
    case ProjectReadOutcome::NotTextProject: *out << "NotTextProject"; return;
    case ProjectReadOutcome::DateRefused: *out << "DateRefused"; return;
    case ProjectReadOutcome::Cancelled: *out << "Cancelled"; return;
    }
    *out << "ProjectReadOutcome " << static_cast<int>(outcome);
}
