/*
 * Exercises both drawing surfaces through their shared interface. A RecordingSurface keeps each
 * text, line and box as data split into pages, so its tests check positions and page counts. An
 * ImageSurface paints into a QImage at a set number of units per pixel, so its tests look for
 * non-white pixels. Both refuse font sizes of zero or below. Underlining is checked both as a flag
 * on recorded text and as ink lower than the plain word reaches.
 */
#include "controls/ImageSurface.h"
#include "controls/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {
bool AnyPixelNotWhite(const QImage& image, QRect area)
{
    // The rectangle is scanned inclusively, bottom and right being its last row and column, and
    // the scan stops at the first pixel that is not pure white.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}
}  // namespace

TEST(DrawingSurface, RecordingSurfacePagesByItselfAndCountsPages)
{
    RecordingSurface surface;
    surface.SetFontSize(12);
    std::vector<int> pageOfLine;
    // Printing goes on until a second page has begun and at least three lines exist. The 1000 cap
    // ends the test if the surface never breaks a page.
    while (surface.Page() < 2 || pageOfLine.size() < 3) {
        surface.Print(QStringLiteral("line %1").arg(pageOfLine.size()));
        pageOfLine.push_back(surface.Page());
        ASSERT_LT(pageOfLine.size(), 1000u);
    }
    surface.EndDoc();
    ASSERT_EQ(surface.Documents().size(), 1u);
    const RecordedDocument& document = surface.Documents()[0];
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), 2u);
    // The first line of page 2 starts at its top, nothing is lost at the break.
    const RecordedText& first = document.pages[1].texts.front();
    EXPECT_DOUBLE_EQ(first.topLeft.y(), 0);
    // Every printed line lands on exactly one of the two pages.
    EXPECT_EQ(document.pages[0].texts.size() + document.pages[1].texts.size(), pageOfLine.size());
    for (const RecordedText& t : document.pages[0].texts)
        EXPECT_LE(t.topLeft.y() + t.height, surface.ScaleHeight());
}

TEST(DrawingSurface, RecordingSurfaceKeepsLinesBoxesAndAlignedText)
{
    // The 15 given here is what UnitsPerPixel reports at the end.
    RecordingSurface surface(15);
    surface.Print(QStringLiteral("x"), false);
    surface.Line(10, 20, 300, 20);
    // The corners (400, 500) and (400, 900) give a recorded box that is zero wide and 400 high.
    surface.FilledBox(400, 500, 400, 900, Qt::white);
    // The total is placed so its right edge falls at x 5000, checked to within half a unit.
    PrintEndingAt(surface, QStringLiteral("Total 100.00"), 5000, true);
    PrintCentred(surface, QStringLiteral("Head"));
    surface.EndDoc();

    const RecordedPage& page = surface.Documents().at(0).pages.at(0);
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].from, QPointF(10, 20));
    ASSERT_EQ(surface.Boxes().size(), 1u);
    EXPECT_EQ(surface.Boxes()[0].area, QRectF(400, 500, 0, 400));
    EXPECT_EQ(surface.Boxes()[0].colour, QColor(Qt::white));
    const RecordedText* total = page.Find(QStringLiteral("Total 100.00"));
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->Right(), 5000, 0.5);
    const RecordedText* head = page.Find(QStringLiteral("Head"));
    ASSERT_NE(head, nullptr);
    // The middle of "Head" must sit at half the printable width.
    EXPECT_NEAR(head->topLeft.x() + head->width / 2, surface.ScaleWidth() / 2, 0.5);
    EXPECT_EQ(surface.UnitsPerPixel(), 15);
}

TEST(DrawingSurface, ImageSurfaceDrawsInItsOwnUnitsAndKeepsTheDrawing)
{
    // Twips on a 15-twips-per-pixel screen: 150 twips are 10 pixels.
    ImageSurface surface(QSize(200, 40), 15);
    // 200 pixels × 15 units per pixel gives 3000 units of width.
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 3000);
    surface.SetFontSize(9);
    surface.SetCurrentX(150);
    surface.SetCurrentY(50);
    surface.Print(QStringLiteral("Note"), false);
    EXPECT_GT(surface.CurrentX(), 150);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 50);
    // Text printed from x 150 units (pixel 10) leaves pixel columns 0–8 blank and puts ink from
    // column 10 on.
    EXPECT_FALSE(AnyPixelNotWhite(surface.Image(), QRect(0, 0, 9, 40)));
    EXPECT_TRUE(AnyPixelNotWhite(surface.Image(), QRect(10, 3, 40, 20)));

    const double lineHeight = surface.TextHeight();
    // An empty print with a line end returns to x 0 and moves down by exactly one text height.
    surface.Print(QString(), true);
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 50 + lineHeight);

    // Units 450 to 585 in y are pixels 30 to 39, and 0 to 2985 in x are pixels 0 to 199, so pixel
    // (100, 35) falls inside the red band.
    surface.FilledBox(0, 450, 2985, 585, Qt::red);
    EXPECT_EQ(surface.Image().pixel(100, 35), qRgb(255, 0, 0));
    EXPECT_EQ(surface.Page(), 1);
    surface.Cls();
    EXPECT_FALSE(AnyPixelNotWhite(surface.Image(), surface.Image().rect()));
}

TEST(DrawingSurface, FontSizeOutOfRangeIsRefusedOnEverySurface)
{
    ImageSurface image(QSize(10, 10), 1);
    RecordingSurface recording;
    // Both surfaces are reached through the base pointer, so the refusal is checked as any caller
    // of the interface would meet it.
    for (DrawingSurface* surface : {static_cast<DrawingSurface*>(&image), static_cast<DrawingSurface*>(&recording)}) {
        EXPECT_ANY_THROW(surface->SetFontSize(0));
        EXPECT_ANY_THROW(surface->SetFontSize(-3));
    }
}

namespace {
// Rows of `area` holding any ink, from the top.
std::vector<int> InkedRows(const QImage& image, QRect area)
{
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (AnyPixelNotWhite(image, QRect(area.left(), y, area.width(), 1)))
            rows.push_back(y);
    return rows;
}
}  // namespace

TEST(DrawingSurface, UnderlineIsRecordedPerTextAndInkedBelowTheLetters)
{
    RecordingSurface surface;
    surface.SetFontSize(20);
    surface.Print(QStringLiteral("before"));
    surface.SetFontUnderline(true);
    surface.Print(QStringLiteral("ruled"));
    surface.SetFontUnderline(false);
    surface.Print(QStringLiteral("after"));
    surface.EndDoc();
    const RecordedPage& page = surface.Documents().at(0).pages.at(0);
    EXPECT_FALSE(page.Find(QStringLiteral("before"))->underline);
    EXPECT_TRUE(page.Find(QStringLiteral("ruled"))->underline);
    EXPECT_FALSE(page.Find(QStringLiteral("after"))->underline);
    // The sheet is wider than what a printer can print on.
    EXPECT_GT(surface.PageWidth(), surface.ScaleWidth());

    // "ruled" has no descender: ink below its letters can only be the rule. Printed the same
    // on a window image, the plain word leaves that band white and the underlined one does not.
    auto lowestInk = [](bool underline) {
        ImageSurface image(QSize(200, 60), 1);
        image.SetFontSize(20);
        image.SetFontUnderline(underline);
        image.Print(QStringLiteral("ruled"));
        // Rows are collected top to bottom, so the last entry is the lowest row holding ink.
        return InkedRows(image.Image(), image.Image().rect()).back();
    };
    // A lower bottom row of ink for the underlined word means the rule was drawn below the
    // letters.
    EXPECT_GT(lowestInk(true), lowestInk(false));
}
