/*
 * Checks that PrintCalc lays a tape out as one ended document of text runs: each printed row shows
 * its operator at the left edge and its value right-aligned, followed by a bold "=" and the bold
 * total. Most tests record the drawn texts on a RecordingSurface; the last one prints to a PDF
 * file and reads the text back.
 */
#include "TapeTyping.h"
#include "../../platform/printer/PdfText.h"
#include "calculator/ui/TapePrintout.h"
#include "controls/PrinterSurface.h"
#include "controls/RecordingSurface.h"
#include "platform/PrinterSystem.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Row 1 alone gets an operator, and row 3 stays empty. The first test expects the negative value
// in row 2 to be left off the printout.
Tape PartTape() {
    Tape tape(4);
    tape.SetValue(0, TapeValue::Of(*Decimal::FromText(u"1234.5", PointLocale())));
    tape.SetValue(1, TapeValue::Of(Decimal::FromInt64(10)));
    tape.SetOp(1, u'x');
    tape.SetValue(2, TapeValue::Of(Decimal::FromInt64(-3)));
    return tape;
}

// Expects exactly one ended document and returns the texts of its first page.
std::vector<RecordedText> Printed(const Tape& tape, int decimals, const QString& total) {
    RecordingSurface surface;
    PrintCalc(surface, tape, decimals, total, PointLocale());
    EXPECT_EQ(surface.Documents().size(), 1u);
    EXPECT_TRUE(surface.Documents().front().ended);
    return surface.Documents().front().pages.front().texts;
}

TEST(TapePrintoutTest, PositiveRowsPrintWithTheirOperatorAndEndAtOneEdge) {
    const std::vector<RecordedText> texts = Printed(PartTape(), 2, QStringLiteral("12,342"));
    // Two texts each for rows 0 and 1, then "=" and the total exactly as passed in.
    ASSERT_EQ(texts.size(), 6u);
    const QStringList expected = {QStringLiteral("+"), QStringLiteral("1,234.50"), QStringLiteral("x"),
                                  QStringLiteral("10.00"), QStringLiteral("="), QStringLiteral("12,342")};
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, expected[static_cast<int>(i)]);
    EXPECT_EQ(texts[0].topLeft.x(), 0);
    EXPECT_EQ(texts[0].topLeft.y(), texts[1].topLeft.y());
    EXPECT_GT(texts[2].topLeft.y(), texts[0].topLeft.y());
    // Values and the total share one right edge, within a unit of rounding.
    EXPECT_NEAR(texts[1].Right(), texts[3].Right(), 1);
    EXPECT_NEAR(texts[1].Right(), texts[5].Right(), 1);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_TRUE(texts[4].bold);
    EXPECT_TRUE(texts[5].bold);
    // The edge lies the width of "WWW" beyond the total's text.
    EXPECT_GT(texts[5].Right() - texts[5].width, texts[4].width);
}

TEST(TapePrintoutTest, ValuesFollowTheDecimalsAndEntriesPrintAsTheyAre) {
    Tape tape(4);
    tape.SetValue(0, TapeValue::Of(*Decimal::FromText(u"1234.5", PointLocale())));
    tape.SetValue(1, TapeValue::Text(QStringLiteral("5%")));
    tape.SetValue(2, TapeValue::Text(QStringLiteral("Sin(30)")));
    tape.SetValue(3, TapeValue::Of(*Decimal::FromText(u"0.5", PointLocale())));
    // With variable decimals, numbers keep their own digits and text entries print as they were
    // typed.
    const auto variable = Printed(tape, VariableDecimals, QStringLiteral("Sin Error"));
    ASSERT_EQ(variable.size(), 8u);
    EXPECT_EQ(variable[1].text, QStringLiteral("1234.5"));
    EXPECT_EQ(variable[3].text, QStringLiteral("5%"));
    EXPECT_EQ(variable[5].text, QStringLiteral("0.5"));
    EXPECT_EQ(variable[7].text, QStringLiteral("Sin Error"));
    // At two decimals, 0.5 prints as ".50" with no leading zero.
    EXPECT_EQ(Printed(tape, 2, QStringLiteral("0"))[5].text, QStringLiteral(".50"));

    // An empty tape with an empty total prints only the "=".
    const auto empty = Printed(Tape(3), 2, QString());
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].text, QStringLiteral("="));
}

TEST(TapePrintoutTest, APdfPrinterGetsTheTape) {
    QTemporaryDir folder;
    std::unique_ptr<PrinterSystem> pdf = PrinterSystem::PdfFile(folder.path());
    PrinterSurface surface(*pdf, 15);
    PrintCalc(surface, PartTape(), 2, QStringLiteral("12,342.00"), PointLocale());
    const std::optional<QString> text = PdfText(pdf->LastPdfFile());
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    // The PDF's text lines come back in row order, each starting with its operator.
    const QStringList lines = text->split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u'+') && lines[0].trimmed().endsWith(QStringLiteral("1,234.50"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u'x') && lines[1].trimmed().endsWith(QStringLiteral("10.00")));
    EXPECT_TRUE(lines[2].startsWith(u'=') && lines[2].trimmed().endsWith(QStringLiteral("12,342.00")));
}

}  // namespace
