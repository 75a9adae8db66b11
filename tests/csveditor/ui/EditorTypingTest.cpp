#include "csveditor/ui/EditorTyping.h"
#include "csveditor/ui/MySpreadGlobal.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorTypingTest, WhatATypedTextBecomes) {
    struct Case {
        const char* text;
        CellKind kind;
        const char* shown;
    } const cases[] = {
        {"12.5", CellKind::Number, "12.5"},
        {"-922337203685476", CellKind::Number, "-922337203685476"},
        {"922337203685476", CellKind::Number, "922337203685476"},
        {"922337203685477", CellKind::Text, "Overflow"},
        {"1e20", CellKind::Text, "Overflow"},
        // Below the range, and beyond it only with its grouping read: no cell holds them.
        {"-99999999999999999999", CellKind::Text, "Overflow"},
        {"1,000,000,000,000,000,000", CellKind::Text, "Overflow"},
        {"12/05", CellKind::Text, "12/05"},
        {"12/05/2023", CellKind::Date, "12/5/2023"},
        {"apples", CellKind::Text, "apples"},
        {"", CellKind::Text, ""},
    };
    for (const Case& c : cases) {
        SheetModel model(LocaleInfo::MonthFirst());
        EditorTyping::TypeCell(model, 1, 1, QString::fromLatin1(c.text));
        EXPECT_EQ(model.Kind(1, 1), c.kind) << c.text;
        EXPECT_EQ(model.TextForm(1, 1), QString::fromLatin1(c.shown)) << c.text;
    }
}

TEST(EditorTypingTest, LeadingNumberReadsAsThePlainReadingDoes) {
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral(" 1 2.5x")), 12.5);
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral("1,234")), 1);
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral("-3e2")), -300);
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral("abc")), 0);
}

TEST(DecodeTextTest, SubstitutesOnlyTheFirstAlphabet) {
    EXPECT_EQ(DecodeText(QStringLiteral("123 -+!")), "123 -+!");
    EXPECT_EQ(ProgramCaption(), "Varnok V1.0 - CSV Editor");
}

}  // namespace
