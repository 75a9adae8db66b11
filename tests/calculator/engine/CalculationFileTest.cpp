#include "calculator/engine/CalculationFile.h"
#include "calculator/engine/NumbersTotal.h"
#include "common/RuntimeError.h"
#include "platform/LocaleInfo.h"
#include "tests/support/FileSizeLimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <iterator>
#include <random>

namespace {

const NumberSeparators Point{u'.', u','};
const NumberSeparators Comma{u',', u'.'};

Tape PartTape() {
    Tape tape(74);
    tape.SetValue(0, TapeValue::Of(*Decimal::FromText(u"12.5", Point)));
    tape.SetValue(1, TapeValue::Of(Decimal::FromInt64(3)));
    tape.SetOp(1, u'x');
    return tape;
}

QByteArray Lines(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

QString TextOf(const Tape& tape, int i, NumberSeparators separators = Point) {
    return QString(tape.Op(i)) + tape.Value(i).Text(separators.decimal);
}

TEST(CalculationFileTest, ATapeOf74RowsSavesEveryRowAndOpensAgainWhole) {
    const QByteArray bytes = CalculationFile::Encode(PartTape(), Point);
    QStringList expected = {QStringLiteral("Ferrowin 6"), QStringLiteral("+12.5"), QStringLiteral("x3")};
    for (int i = 0; i < 72; ++i) expected << QStringLiteral("+0");
    EXPECT_EQ(bytes, Lines(expected));

    const Tape opened = CalculationFile::Decode(bytes, Point);
    ASSERT_EQ(opened.Length(), 74);
    EXPECT_EQ(TextOf(opened, 0), QStringLiteral("+12.5"));
    EXPECT_EQ(TextOf(opened, 1), QStringLiteral("x3"));
    EXPECT_EQ(TextOf(opened, 73), QStringLiteral("+0"));

    // The header is never compared.
    QByteArray foreign = bytes;
    foreign.replace(0, 10, "anything at all");
    EXPECT_EQ(CalculationFile::Decode(foreign, Point).Length(), 74);
}

// Rows without value, function and percent entries, an entry of a button without a name and
// a double from the Pi key all come back as they were saved.
TEST(CalculationFileTest, EveryRowTheWriterWritesOpensAgain) {
    Tape tape(6);
    tape.Resize(7, u'-');  // a grown row, not typed into: no value
    tape.SetValue(1, TapeValue::Text(QStringLiteral("Sin(30)")));
    tape.SetValue(2, TapeValue::Text(QStringLiteral("10%")));
    tape.SetValue(3, TapeValue::Text(QStringLiteral("(5)")));
    tape.SetValue(4, TapeValue::Of(4.0 * std::atan(1.0)));
    tape.SetValue(5, TapeValue::Text(QStringLiteral("Svol()")));
    tape.SetOp(5, u'^');
    const QByteArray bytes = CalculationFile::Encode(tape, Point);
    EXPECT_TRUE(bytes.endsWith("\r\n-\r\n"));

    const Tape opened = CalculationFile::Decode(bytes, Point);
    ASSERT_EQ(opened.Length(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(TextOf(opened, i), TextOf(tape, i)) << i;
    EXPECT_TRUE(opened.Value(6).IsEmpty());
    EXPECT_TRUE(opened.Value(1).IsText());
}

// An entry of a button named with characters the code page lacks comes back whole: such a
// tape is written in UTF-8 after a byte-order mark, while one the code page holds keeps the
// code page (the byte-exact files above) and code-page files open as before.
TEST(CalculationFileTest, EntriesBeyondTheCodePageComeBackWhole) {
    Tape tape(3);
    tape.SetValue(0, TapeValue::Text(QStringLiteral("\u03a9m(5)")));
    tape.SetValue(1, TapeValue::Text(QStringLiteral("\u00e9t\u00e9(2)")));
    const QByteArray bytes = CalculationFile::Encode(tape, Point);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "Ferrowin 6\r\n+\xCE\xA9m(5)\r\n+\xC3\xA9t\xC3\xA9(2)\r\n"));
    const Tape opened = CalculationFile::Decode(bytes, Point);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextOf(opened, i), TextOf(tape, i)) << i;

    tape.SetValue(0, TapeValue::Text(QStringLiteral("Vat(5)")));
    const QByteArray codePage = CalculationFile::Encode(tape, Point);
    EXPECT_TRUE(codePage.startsWith("Ferrowin 6\r\n+Vat(5)\r\n+\xE9t\xE9(2)\r\n"));
    EXPECT_EQ(TextOf(CalculationFile::Decode(codePage, Point), 1), QStringLiteral("+\u00e9t\u00e9(2)"));
}

// A value is read as a Decimal: one beyond its range fails the open instead of coming back as
// a double cut to fifteen figures; the range's own ends and exponent forms inside it open.
TEST(CalculationFileTest, AValueBeyondTheDecimalsRangeFailsTheOpen) {
    struct Case {
        const char* value;
        const char* opensAs;  // nullptr: the open fails
    };
    const Case cases[] = {
        {"123456789012345678901234567890", nullptr},
        {"79228162514264337593543950336", nullptr},
        {"-79228162514264337593543950336", nullptr},
        {"1.23456789012346E+29", nullptr},
        {"1E+300", nullptr},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        // A number in exponent form is a double's text and opens as that double, the smallest
        // too, which a Decimal would round to nothing.
        {"1E+20", "1E+20"},
        {"1E-30", "1E-30"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray bytes = QByteArray("Ferrowin 6\r\n+1\r\n-") + c.value + "\r\n+2\r\n";
        if (!c.opensAs) {
            EXPECT_THROW(CalculationFile::Decode(bytes, Point), RuntimeError);
            continue;
        }
        const Tape opened = CalculationFile::Decode(bytes, Point);
        ASSERT_EQ(opened.Length(), 3);
        EXPECT_EQ(opened.Value(1).IsDouble(), QByteArray(c.value).contains('E'));
        EXPECT_EQ(TextOf(opened, 1), QStringLiteral("-") + QString::fromLatin1(c.opensAs));
    }
}

TEST(CalculationFileTest, ValuesAreWrittenAndReadInTheLocalesFormat) {
    Tape tape(2);
    tape.SetValue(0, TapeValue::Of(*Decimal::FromText(u"1.5", Point)));
    tape.SetValue(1, TapeValue::Of(*Decimal::FromText(u"-1234.25", Point)));
    const QByteArray bytes = CalculationFile::Encode(tape, Comma);
    EXPECT_EQ(bytes, Lines({QStringLiteral("Ferrowin 6"), QStringLiteral("+1,5"), QStringLiteral("+-1234,25")}));
    const Tape opened = CalculationFile::Decode(bytes, Comma);
    EXPECT_EQ(TextOf(opened, 0, Comma), QStringLiteral("+1,5"));
    EXPECT_EQ(TextOf(opened, 1, Comma), QStringLiteral("+-1234,25"));
}

NumberSeparators SeparatorsOf(const char* locale) {
    return LocaleInfo::FromLocale(QLocale(QString::fromLatin1(locale))).Separators();
}

QString TotalOf(const Tape& tape, NumberSeparators separators) {
    const NumbersTotal pass = RunNumbersPass(tape, {}, separators);
    EXPECT_EQ(pass.lastFailure, StepFailure::None);
    return pass.total.PlainText(u'.');
}

// A calculation saved in one locale opens in any other to the same figures and total: the file
// holds each figure plain, so its one "," or "." is its decimal separator wherever it is read.
TEST(CalculationFileTest, ACalculationSavedInOneLocaleOpensToTheSameTotalInEveryOther) {
    const char* const locales[] = {"pl_PL", "hu_HU", "cs_CZ", "ru_RU", "el_GR", "tr_TR",
                                   "lt_LT", "ja_JP", "fr_FR", "de_DE", "en_US"};
    const char* const figures[] = {"12.345", "7.125", "1000", "1234.5", "-0.5", "987654.321"};
    Tape tape(static_cast<int>(std::size(figures)) + 1);
    for (int i = 0; i < static_cast<int>(std::size(figures)); ++i)
        tape.SetValue(i, TapeValue::Of(*Decimal::FromText(QString::fromLatin1(figures[i]), Point)));
    tape.SetValue(static_cast<int>(std::size(figures)), TapeValue::Of(1.5e-7));  // written with an exponent
    const QString total = QStringLiteral("989907.79100015");
    for (const char* saved : locales) {
        const QByteArray bytes = CalculationFile::Encode(tape, SeparatorsOf(saved));
        for (const char* opened : locales) {
            SCOPED_TRACE(std::string(saved) + " opened in " + opened);
            const Tape read = CalculationFile::Decode(bytes, SeparatorsOf(opened));
            ASSERT_EQ(read.Length(), tape.Length());
            for (int i = 0; i < tape.Length(); ++i) EXPECT_EQ(read.Value(i).Text(u'.'), tape.Value(i).Text(u'.')) << i;
            EXPECT_EQ(TotalOf(read, SeparatorsOf(opened)), total);
        }
    }
}

// A French tape of 12,345, 7,125 and 1 000 opens in an English locale as those figures, not as
// twelve thousand and seven thousand; a figure no writer writes (a group, or two marks) is
// refused in every locale rather than read as another figure.
TEST(CalculationFileTest, AFrenchTapeOpensInEnglishAsItsFiguresAndAGroupedFigureIsRefused) {
    Tape french(3);
    french.SetValue(0, TapeValue::Of(*Decimal::FromText(u"12,345", Comma)));
    french.SetValue(1, TapeValue::Of(*Decimal::FromText(u"7,125", Comma)));
    french.SetValue(2, TapeValue::Of(Decimal::FromInt64(1000)));
    const QByteArray bytes = CalculationFile::Encode(french, SeparatorsOf("fr_FR"));
    EXPECT_EQ(bytes, Lines({QStringLiteral("Ferrowin 6"), QStringLiteral("+12,345"), QStringLiteral("+7,125"),
                            QStringLiteral("+1000")}));
    EXPECT_EQ(TotalOf(CalculationFile::Decode(bytes, SeparatorsOf("en_US")), SeparatorsOf("en_US")),
              QStringLiteral("1019.47"));
    EXPECT_EQ(CalculationFile::Decode("Ferrowin 6\r\n+1234,5\r\n", SeparatorsOf("en_US")).Value(0).Text(u'.'),
              QStringLiteral("1234.5"));

    for (const char* locale : {"en_US", "fr_FR", "de_DE", "ru_RU"}) {
        for (const char* figure : {"1,234,567", "1.234,5", "1,234.5", "1 000", "1\xC2\xA0" "000", "12.5.1"}) {
            SCOPED_TRACE(std::string(figure) + " in " + locale);
            EXPECT_THROW(CalculationFile::Decode("\xEF\xBB\xBF" "Ferrowin 6\r\n+" + QByteArray(figure) + "\r\n",
                                                 SeparatorsOf(locale)),
                         RuntimeError);
        }
    }
}

TEST(CalculationFileTest, LongTapesOpenUpToTheTapesLimit) {
    Tape tape(25000);
    for (int i = 0; i < tape.Length(); ++i) tape.SetValue(i, TapeValue::Of(Decimal::FromInt64(i)));
    const Tape opened = CalculationFile::Decode(CalculationFile::Encode(tape, Point), Point);
    ASSERT_EQ(opened.Length(), 25000);
    EXPECT_EQ(TextOf(opened, 24999), QStringLiteral("+24999"));

    EXPECT_EQ(CalculationFile::Decode(CalculationFile::Encode(Tape(MaxCalculationRows), Point), Point).Length(),
              MaxCalculationRows);
    EXPECT_THROW(CalculationFile::Decode(CalculationFile::Encode(Tape(MaxCalculationRows + 1), Point), Point),
                 RuntimeError);
}

TEST(CalculationFileTest, FilesThatHoldNoTapeFail) {
    const QByteArray cases[] = {
        "",                                  // empty
        "Ferrowin 6\r\n",                    // no row after the header
        "Ferrowin 6\r\n+1\r\nx3abc\r\n",     // a value that is no number
        "Ferrowin 6\r\n+1\r\n\r\n+2\r\n",    // an empty line
    };
    for (const QByteArray& bytes : cases) EXPECT_THROW(CalculationFile::Decode(bytes, Point), RuntimeError) << bytes.constData();
    // A last line without its line end still counts.
    EXPECT_EQ(CalculationFile::Decode("Ferrowin 6\r\n+1\r\n-2", Point).Length(), 2);
}

TEST(CalculationFileTest, SavingReplacesTheFileWholeAndAFailedSaveKeepsIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tape.Clc"));
    CalculationFile::Save(path, Tape(40), Point);
    CalculationFile::Save(path, PartTape(), Point);
    EXPECT_EQ(CalculationFile::Load(path, Point).Length(), 74);
    CalculationFile::Save(path, Tape(3), Point);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Lines({QStringLiteral("Ferrowin 6"), QStringLiteral("+0"), QStringLiteral("+0"),
                                     QStringLiteral("+0")}));
    file.close();

    EXPECT_THROW(CalculationFile::Save(folder.filePath(QStringLiteral("missing/tape.Clc")), Tape(1), Point),
                 RuntimeError);
    // A folder standing where the file should go cannot be replaced; nothing else is touched.
    QDir(folder.path()).mkdir(QStringLiteral("busy.Clc"));
    EXPECT_THROW(CalculationFile::Save(folder.filePath(QStringLiteral("busy.Clc")), Tape(1), Point), RuntimeError);
    EXPECT_EQ(CalculationFile::Load(path, Point).Length(), 3);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("tape.Clc")});
    EXPECT_THROW(CalculationFile::Load(folder.filePath(QStringLiteral("none.Clc")), Point), RuntimeError);
}

// A save onto a drive that fills, in one write the toolkit holds or one past its buffer, fails
// as a full drive and leaves the old calculation as it was.
TEST(CalculationFileTest, ASaveOntoAFullDriveFailsAsSuchAndKeepsTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tape.Clc"));
    CalculationFile::Save(path, PartTape(), Point);
    const QByteArray old = CalculationFile::Encode(PartTape(), Point);
    for (const int rows : {30, 6000}) {
        SCOPED_TRACE(rows);
        Tape tape(rows);
        for (int i = 0; i < rows; ++i) tape.SetValue(i, TapeValue::Of(Decimal::FromInt64(100 + i)));
        ASSERT_GT(CalculationFile::Encode(tape, Point).size(), rows == 30 ? 100 : 20000);
        int failure = 0;
        {
            const FileSizeLimit roomLeft(50);
            try {
                CalculationFile::Save(path, tape, Point);
            } catch (const RuntimeError& error) {
                failure = error.Number();
            }
        }
        EXPECT_EQ(failure, RuntimeErrorNumber::DiskFull);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tape.Clc")});
    }
}

}  // namespace

namespace {

// A tape of random rows the program can hold: any operator, odd characters included, over a
// number, a double, an entry or no value.
Tape RandomTape(std::mt19937& random) {
    static const char16_t operators[] = {u'+', u'-', u'x', u'/', u'^', 0xFEFF, 0xFFFE, 0xFFFD, 0x00A0, 0x00E9,
                                         0x03A9, 0x20AC, u'\r', u'\t', u' ', u'1', u'(', u'%', u'E', 0x0081, 0};
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    Tape tape(1 + pick(12));
    for (int i = 0; i < tape.Length(); ++i) {
        // Now and then a character of any plane's first half: any that is a whole character.
        char16_t op = operators[pick(std::size(operators))];
        if (pick(4) == 0) op = static_cast<char16_t>(random() % 0xD800);
        if (op == u'\n') op = u'+';  // refused at the save: the test below
        tape.SetOp(i, QChar(op));
        switch (pick(5)) {
        case 0: tape.SetValue(i, TapeValue()); break;
        case 1: tape.SetValue(i, TapeValue::Of(static_cast<double>(random()) / 7.0e9)); break;
        case 2: tape.SetValue(i, TapeValue::Text(QStringLiteral("\u03a9m(%1)").arg(pick(1000)))); break;
        default: {
            const QString text = QString::number(static_cast<int64_t>(random()) - 2147483648LL) + u'.' +
                                 QString::number(pick(100000));
            tape.SetValue(i, TapeValue::Of(*Decimal::FromText(text, Point)));
        }
        }
    }
    return tape;
}

}  // namespace

// Whatever operator a row has, the file gives it back: saved, opened and saved again, the rows
// and the bytes are the same.
TEST(CalculationFileTest, AnyTapeSavesAndOpensToTheSameRowsAndBytes) {
    std::mt19937 random(20461);
    for (int run = 0; run < 3000; ++run) {
        const Tape tape = RandomTape(random);
        const QByteArray bytes = CalculationFile::Encode(tape, Point);
        const Tape opened = CalculationFile::Decode(bytes, Point);
        ASSERT_EQ(opened.Length(), tape.Length()) << run;
        for (int i = 0; i < tape.Length(); ++i) {
            ASSERT_EQ(opened.Op(i), tape.Op(i)) << run << " row " << i;
            ASSERT_EQ(opened.Value(i).Text(u'.'), tape.Value(i).Text(u'.')) << run << " row " << i;
        }
        ASSERT_EQ(CalculationFile::Encode(opened, Point), bytes) << run;
    }
}

// A row whose operator is the byte-order mark's character, as another program wrote it, opens,
// saves and opens again as that row; an operator no file gives back, a line break or half a
// character, is refused at the save, never written to come back as another row.
TEST(CalculationFileTest, AnOperatorThatIsTheByteOrderMarkComesBackAndOneNoFileHoldsIsRefused) {
    const QByteArray foreign("\xEF\xBB\xBF\n\xEF\xBB\xBF\xEF\xBB\xBF" "1");
    const Tape opened = CalculationFile::Decode(foreign, Point);
    ASSERT_EQ(opened.Length(), 1);
    EXPECT_EQ(opened.Op(0), QChar(0xFEFF));
    EXPECT_EQ(TextOf(opened, 0).mid(1), QStringLiteral("1"));
    const QByteArray saved = CalculationFile::Encode(opened, Point);
    EXPECT_EQ(saved, QByteArray("\xEF\xBB\xBF" "Ferrowin 6\r\n\xEF\xBB\xBF\xEF\xBB\xBF" "1\r\n"));
    const Tape reopened = CalculationFile::Decode(saved, Point);
    EXPECT_EQ(reopened.Op(0), QChar(0xFEFF));
    EXPECT_EQ(TextOf(reopened, 0), TextOf(opened, 0));

    for (char16_t op : {u'\n', char16_t(0xD800), char16_t(0xDC00)}) {
        SCOPED_TRACE(static_cast<int>(op));
        Tape tape(2);
        tape.SetValue(0, TapeValue::Of(Decimal::FromInt64(5)));
        tape.SetOp(1, QChar(op));
        EXPECT_THROW(CalculationFile::Encode(tape, Point), RuntimeError);
    }
}

namespace {

// A row's line of `length` characters: an operator and an entry padded with `fill`.
QString EntryLine(qsizetype length, QChar fill) {
    return u'+' + QStringLiteral("F(") + QString(length - 4, fill) + u')';
}

// The longest line the tape holds is read back, in the code page and in UTF-8 (where its
// characters take three bytes, and an operator that is the byte-order mark takes a mark more);
// one character more is refused by the tape and by the reader alike, so that whatever the
// program writes opens again and no line longer than any row is taken from a file.
TEST(CalculationFileTest, TheLongestRowReadsBackAndALongerLineIsRefused) {
    const QChar mark(0xFEFF);
    for (const QChar fill : {QChar(u'7'), QChar(0x20AC), QChar(0x4E00)}) {
        SCOPED_TRACE(int{fill.unicode()});
        for (const bool markOperator : {false, true}) {
            QString longest = EntryLine(MaxCalculationLineLength, fill);
            if (markOperator) longest[0] = mark;
            const TapeValue value = TapeValue::Text(longest.mid(1));
            EXPECT_TRUE(CalculationFile::Holds(value, Point));
            Tape tape(2);
            tape.SetOp(1, longest[0]);
            tape.SetValue(1, value);
            const Tape opened = CalculationFile::Decode(CalculationFile::Encode(tape, Point), Point);
            ASSERT_EQ(opened.Length(), 2);
            EXPECT_EQ(TextOf(opened, 1), longest);

            const TapeValue longer = TapeValue::Text(longest.mid(1) + fill);
            EXPECT_FALSE(CalculationFile::Holds(longer, Point));
            tape.SetValue(1, longer);
            EXPECT_THROW(CalculationFile::Decode(CalculationFile::Encode(tape, Point), Point), RuntimeError);
        }
    }
}

// A file of one giant line, a figure of millions of digits or an entry around them, is refused
// as a damaged file, and the reading stops within the first line no row can be: the rest of the
// file is never read.
TEST(CalculationFileTest, AFileWithALineLongerThanAnyRowIsRefusedUnreadPastThatLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray digits(20'000'000, '7');
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a figure", "Ferrowin 6\r\n+" + digits + "\r\n+1\r\n"},
        {"an entry", "Ferrowin 6\r\n+1\r\n+Sin(" + digits + ")\r\n"},
        {"a header", "Ferrowin 6" + digits + "\r\n+1\r\n"},
        {"no line end", "Ferrowin 6\r\n+" + digits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("giant.Clc"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        EXPECT_THROW(CalculationFile::Load(path, Point), RuntimeError);

        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_THROW(CalculationFile::Read(buffer, Point), RuntimeError);
        EXPECT_LT(buffer.pos(), 8 * qint64{MaxCalculationLineLength});
    }
}

// One line more than a tape holds ends the reading there: the rest of a long file is never read
// or split, whether read from a device or decoded from bytes in memory.
TEST(CalculationFileTest, AFileWithMoreRowsThanATapeHoldsIsRefusedUnreadPastTheLimit) {
    const QByteArray full = CalculationFile::Encode(Tape(MaxCalculationRows), Point);
    ASSERT_EQ(CalculationFile::Decode(full, Point).Length(), MaxCalculationRows);
    QBuffer whole;
    whole.setData(full);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    EXPECT_EQ(CalculationFile::Read(whole, Point).Length(), MaxCalculationRows);

    QByteArray rest;
    for (int i = 0; i < 600'000; ++i) rest += "+1\r\n";
    for (const QByteArray& more : {QByteArray("+1"), QByteArray("+1\r\n") + rest}) {
        SCOPED_TRACE(more.size());
        const QByteArray bytes = full + more;
        EXPECT_THROW(CalculationFile::Decode(bytes, Point), RuntimeError);
        QBuffer buffer;
        buffer.setData(bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_THROW(CalculationFile::Read(buffer, Point), RuntimeError);
        EXPECT_LT(buffer.pos(), full.size() + 8 * qint64{MaxCalculationLineLength});
    }
}

}  // namespace
