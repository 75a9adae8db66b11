/*
 * Tests the platform helpers for the mouse pointer, screen size and locale against the Qt state
 * they wrap. The pointer test sets shapes one after another and reads back both
 * MousePointer::Current and the application's override cursor. The screen tests check twip and
 * pixel conversion on a ScreenMetrics built by hand and on the primary screen. The locale tests
 * check the three presets, and check System against QLocale::system(). The pointer test shares the
 * application-wide override cursor and expects it to be cleared at the end.
 */
#include "platform/LocaleInfo.h"
#include "platform/MousePointer.h"
#include "platform/ScreenMetrics.h"

#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

TEST(MousePointer, SetIsReadBackAndOnlyOneLevelIsEverInPlace)
{
    // Hourglass and Default each come twice in a row, so setting the same shape again must still
    // read back. The list ends on QuestionArrow, so the override cursor afterwards must be the
    // what's-this shape.
    const PointerShape shapes[] = {PointerShape::Hourglass, PointerShape::Hourglass, PointerShape::QuestionArrow,
                                   PointerShape::Default, PointerShape::Default, PointerShape::QuestionArrow};
    for (PointerShape shape : shapes) {
        MousePointer::Set(shape);
        EXPECT_EQ(MousePointer::Current(), shape);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    // Going from one non-default shape straight to another changes the cursor in place. That is
    // what lets a single Default below leave no override at all.
    MousePointer::Set(PointerShape::Hourglass);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // However often it was set, one return to the default clears it.
    MousePointer::Set(PointerShape::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScreenMetrics, TwipConversionsRoundHalvesToEven)
{
    // The screen is 1024 by 768 pixels at 15 twips per pixel: 1024*15 = 15360 twips wide, 768*15 =
    // 11520 high, and 7 pixels make 105 twips.
    const ScreenMetrics screen(QSize(1024, 768), 15);
    EXPECT_EQ(screen.WidthTwips(), 15360);
    EXPECT_EQ(screen.HeightTwips(), 11520);
    EXPECT_EQ(screen.ToTwips(7), 105);
    struct Case { double twips; int pixels; };
    // Halves go to the even neighbour: 22.5/15 = 1.5 gives 2, 37.5/15 = 2.5 gives 2 and 52.5/15 =
    // 3.5 gives 4. Also, 22.4 gives 1.49 and so 1, -22.5 gives -1.5 and so -2, and 1440 twips give
    // 96.
    const Case cases[] = {{0, 0}, {15, 1}, {22.5, 2}, {37.5, 2}, {52.5, 4}, {22.4, 1}, {-22.5, -2}, {1440, 96}};
    for (const Case& c : cases)
        EXPECT_EQ(screen.ToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(ScreenMetrics(QSize(10, 10), 12).ToPixels(18), 2);  // 1.5 -> 2
    EXPECT_EQ(ScreenMetrics(QSize(10, 10), 12).ToPixels(30), 2);  // 2.5 -> 2
}

TEST(ScreenMetrics, PrimaryScreenAtNinetySixDotsPerInchIsFifteenTwipsPerPixel)
{
    const ScreenMetrics primary = ScreenMetrics::Primary();
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(primary.SizePixels(), QGuiApplication::primaryScreen()->size());
    // The exact 15 (1440 twips per inch / 96) is checked only when the primary screen reports 96
    // logical dots per inch. At other densities the value only has to be positive.
    if (qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) == 96) {
        EXPECT_EQ(primary.TwipsPerPixel(), 15);
    }
    EXPECT_GT(primary.TwipsPerPixel(), 0);
}

TEST(LocaleInfo, PresetsAgreeWithTheirOwnDateFormat)
{
    // Each case's format string also labels its failure output.
    struct Case { LocaleInfo info; QChar decimal; QChar group; QString format; QChar separator; };
    const Case cases[] = {
        {LocaleInfo::MonthFirst(), u'.', u',', QStringLiteral("M/d/yyyy"), u'/'},
        {LocaleInfo::DayFirst(), u',', u'.', QStringLiteral("dd/MM/yyyy"), u'/'},
        {LocaleInfo::YearFirst(), u'.', u',', QStringLiteral("yyyy-MM-dd"), u'-'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.decimalSeparator, c.decimal) << c.format.toStdString();
        EXPECT_EQ(c.info.groupSeparator, c.group) << c.format.toStdString();
        EXPECT_EQ(c.info.shortDateFormat, c.format);
        EXPECT_EQ(c.info.dateSeparator, c.separator) << c.format.toStdString();
        // In every preset the two separators must differ, or a number's grouping and its fraction
        // could not be told apart.
        EXPECT_NE(c.info.decimalSeparator, c.info.groupSeparator);
    }
}

TEST(LocaleInfo, SystemSeparatorsComeFromTheSystemLocale)
{
    const QLocale system = QLocale::system();
    const LocaleInfo info = LocaleInfo::System();
    // QLocale gives separators as strings, so the single character is widened before comparing.
    // The group separator is compared only when the system locale has one.
    EXPECT_EQ(QString(info.decimalSeparator), system.decimalPoint());
    // The one source of separators: the toolkit's, which Quorvel formats with as well.
    if (!system.groupSeparator().isEmpty()) EXPECT_EQ(QString(info.groupSeparator), system.groupSeparator());
    // Years are widened to four figures whatever the system writes.
    EXPECT_EQ(info.shortDateFormat, WithFourDigitYears(system.dateFormat(QLocale::ShortFormat)));
    // The date separator is punctuation, never a letter, whatever the locale.
    EXPECT_FALSE(info.dateSeparator.isLetter());
    EXPECT_NE(info.decimalSeparator, info.groupSeparator);
    // The separator is the one that actually appears between the parts of a short date.
    const QString shortDate = system.toString(QDate(2000, 1, 30), QLocale::ShortFormat);
    // 30 January 2000 is written in the system's short format. The separator has to appear in it
    // only when the widened format contains that separator.
    if (info.shortDateFormat.contains(info.dateSeparator)) {
        EXPECT_TRUE(shortDate.contains(info.dateSeparator)) << shortDate.toStdString();
    }
}
