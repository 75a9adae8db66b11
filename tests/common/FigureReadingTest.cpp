// The one figure reader, in the locales the programs run in: a locale that groups with a space
// takes every space people and programs write for it, and nothing but its own style.
#include "common/DecimalText.h"
#include "common/FigureReading.h"

#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <string>

namespace {

NumberSeparators SeparatorsOf(const char* name) {
    const QLocale locale{QString::fromLatin1(name)};
    return {locale.decimalPoint().front(), locale.groupSeparator().front()};
}

// "_" in a case's text stands for the group character written in its place.
QString WithGroup(const char* text, QChar group) {
    QString written = QString::fromUtf8(text);
    written.replace(u'_', group);
    return written;
}

// Figures of 1 440 written with each space a space-grouping locale may meet, its own style
// without grouping, and the styles of other locales; -1 marks no figure.
TEST(FigureReading, SpaceGroupingLocalesTakeEverySpaceAndNoOtherStyle) {
    struct Case { const char* text; int64_t raw; };
    const Case cases[] = {
        {"1_440,00", 14400000},   {"-1_440,5", -14405000}, {"1_234_567,89", 12345678900},
        {"1440,00", 14400000},    {"(1_440,00)", -14400000},
        {"1.440,00", -1},         {"1,440.00", -1},        {"14_40,00", -1},
        {"1_4400,00", -1},        {"1__440,00", -1},       {"1_440_,00", -1},
        {"1_440,0_0", -1},        {"1,440_00", -1},
    };
    for (const char* locale : {"fr_FR", "sv_SE", "hu_HU", "pl_PL"}) {
        const NumberSeparators separators = SeparatorsOf(locale);
        ASSERT_TRUE(NumberSeparators::IsGroupingSpace(separators.group)) << locale;
        for (const QChar space : {QChar(0x202F), QChar(0x00A0), QChar(u' ')}) {
            for (const Case& c : cases) {
                const QString text = WithGroup(c.text, space);
                SCOPED_TRACE(std::string(locale) + " \"" + text.toStdString() + "\" U+" +
                             QString::number(space.unicode(), 16).toStdString());
                Currency value;
                const NumberReading reading = ReadFigure(text, separators, value);
                if (c.raw == -1) {
                    EXPECT_EQ(reading, NumberReading::NotNumber);
                    EXPECT_EQ(ParseNumberText(text, separators), std::nullopt);
                    continue;
                }
                ASSERT_EQ(reading, NumberReading::Number);
                EXPECT_EQ(value.Raw(), c.raw);
                // The same reading gives the boxes and the tape the same value; only cells take
                // parentheses.
                const std::optional<NumberDigits> digits = ParseNumberText(text, separators);
                ASSERT_EQ(digits.has_value(), !text.startsWith(u'('));
                if (digits) EXPECT_EQ(digits->negative, c.raw < 0);
                // A file's bytes are read as the typed text is, where they are ASCII.
                if (space == u' ') {
                    Currency fromBytes;
                    const QByteArray ascii = text.toLatin1();
                    EXPECT_EQ(ReadFigure(std::string_view(ascii.constData(), ascii.size()), separators, fromBytes),
                              NumberReading::Number);
                    EXPECT_EQ(fromBytes, value);
                }
            }
        }
    }
}

// Where a locale groups with anything but a space, a space groups nothing: "1 440" is no
// figure there, never 1440 nor 1.
TEST(FigureReading, OtherLocalesTakeNoSpaceForTheirGroupSeparator) {
    struct Case { const char* locale; const char* text; int64_t raw; };
    const Case cases[] = {
        {"en_US", "1,440.00", 14400000}, {"en_US", "1 440.00", -1}, {"en_US", "1\u00A0440.00", -1},
        {"de_DE", "1.440,00", 14400000}, {"de_DE", "1 440,00", -1}, {"de_DE", "1\u202F440,00", -1},
        {"de_CH", "1\u2019440.00", 14400000}, {"de_CH", "1 440.00", -1},
        {"ja_JP", "1,440.00", 14400000}, {"ja_JP", "1\u00A0440.00", -1},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        Currency value;
        const NumberReading reading = ReadFigure(text, SeparatorsOf(c.locale), value);
        ASSERT_EQ(reading, c.raw == -1 ? NumberReading::NotNumber : NumberReading::Number);
        if (c.raw != -1) EXPECT_EQ(value.Raw(), c.raw);
        EXPECT_EQ(ParseNumberText(text, SeparatorsOf(c.locale)).has_value(), c.raw != -1);
    }
}

// Plain figures (a sign, figures, decimals) are read by a shorter way than grouped or scaled
// ones; an exponent of zero, which changes nothing, sends the same figure the long way. Long
// whole parts and more than four decimals (rounded halves to even) are among them.
TEST(FigureReading, PlainFiguresReadAsTheSameFigureWithAnExponent) {
    QRandomGenerator random(98);
    const NumberSeparators separators[] = {{u'.', u','}, {u',', QChar(0x00A0)}, {u',', u'.'}};
    for (int round = 0; round < 20000; ++round) {
        const NumberSeparators sep = separators[round % 3];
        QString blanksBefore = QString(random.bounded(2), u' '), blanksAfter = QString(random.bounded(2), u'\t');
        QString mantissa;
        switch (random.bounded(3)) {
        case 0: mantissa += u'-'; break;
        case 1: mantissa += u'+'; break;
        default: break;
        }
        const int whole = random.bounded(20), fraction = random.bounded(7);
        for (int i = 0; i < whole; ++i) mantissa += QChar(u'0' + random.bounded(10));
        if (fraction > 0 || random.bounded(4) == 0) mantissa += sep.decimal;
        for (int i = 0; i < fraction; ++i) mantissa += QChar(u'0' + random.bounded(10));
        const QString plain = blanksBefore + mantissa + blanksAfter;
        const QString scaled = blanksBefore + mantissa + QStringLiteral("E0") + blanksAfter;
        SCOPED_TRACE(plain.toStdString());
        Currency a = Currency::FromRaw(1), b = Currency::FromRaw(1), c = Currency::FromRaw(1);
        const NumberReading byPlain = ReadFigure(plain, sep, a);
        const NumberReading byScaled = ReadFigure(scaled, sep, b);
        const QByteArray bytes = plain.toLatin1();
        const NumberReading byBytes = ReadFigure(std::string_view(bytes.constData(), bytes.size()), sep, c);
        // A mantissa without figures is no figure either way, nor is its exponent form.
        if (whole + fraction == 0) {
            EXPECT_EQ(byPlain, NumberReading::NotNumber);
            continue;
        }
        ASSERT_EQ(byPlain, byScaled);
        EXPECT_EQ(a, b);
        if (sep.decimal.unicode() < 0x80) {
            EXPECT_EQ(byBytes, byPlain);
            EXPECT_EQ(c, a);
        }
    }
}

}  // namespace
