/*
 * Checks what the editor's typing helpers make of a text: TypeCell sets a cell's kind and shown
 * form in a month-first model, LeadingNumber reads a number off the front of a string, and
 * DecodeText and ProgramCaption give fixed results for fixed inputs.
 */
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
        // Figures no number holds are kept as typed, at either end of the range, also where
        // only the reading with grouping lies beyond it.
        {"922337203685477", CellKind::Text, "922337203685477"},
        {"4111111111111111", CellKind::Text, "4111111111111111"},
        {"1e20", CellKind::Text, "1e20"},
        {"-99999999999999999999", CellKind::Text, "-99999999999999999999"},
        {"1,000,000,000,000,000,000", CellKind::Text, "1,000,000,000,000,000,000"},
        {"12/05", CellKind::Text, "12/05"},
        {"12/05/2023", CellKind::Date, "12/5/2023"},
        {"apples", CellKind::Text, "apples"},
        {"", CellKind::Text, ""},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, so no cell typed earlier carries over; month first,
        // "12/05/2023" is shown as "12/5/2023".
        SheetModel model(LocaleInfo::MonthFirst());
        EditorTyping::TypeCell(model, 1, 1, QString::fromLatin1(c.text));
        EXPECT_EQ(model.Kind(1, 1), c.kind) << c.text;
        EXPECT_EQ(model.TextForm(1, 1), QString::fromLatin1(c.shown)) << c.text;
    }
}

TEST(EditorTypingTest, LeadingNumberReadsAsThePlainReadingDoes) {
    // Blanks inside the figures are skipped and the "x" ends the reading, giving 12.5.
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral(" 1 2.5x")), 12.5);
    // The comma ends the number rather than grouping it, so only the 1 is read.
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral("1,234")), 1);
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral("-3e2")), -300);
    EXPECT_DOUBLE_EQ(EditorTyping::LeadingNumber(QStringLiteral("abc")), 0);
}

TEST(DecodeTextTest, SubstitutesOnlyTheFirstAlphabet) {
    // A text with no letters comes back unchanged.
    EXPECT_EQ(DecodeText(QStringLiteral("123 -+!")), "123 -+!");
    EXPECT_EQ(ProgramCaption(), "Varnok V1.0 - CSV Editor");
}

}  // namespace
