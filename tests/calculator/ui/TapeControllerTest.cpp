#include "TapeTyping.h"
#include "calculator/engine/CalculationFile.h"
#include "tests/support/LocaleCases.h"

#include <QLocale>
#include <QStringList>
#include <vector>

#include <gtest/gtest.h>

namespace {

class TapeTest : public ::testing::Test {
protected:
    explicit TapeTest(NumberSeparators separators = PointLocale()) : tape(12, separators) {
        tape.SetVisibleRows(11);
        tape.ClearAll();
        tape.RowFocused(0, 0);
    }
    QString Element(int i) const { return Shown(tape.TapeData().Value(i)); }
    QChar OpOf(int i) const { return tape.TapeData().Op(i); }
    // 1 to 20 typed in turn, each with Enter, in 12 rows shown of 20 made, and 5 typed after.
    static void TypeTwentyThenFive(TapeController& fresh) {
        fresh.SetVisibleRows(11);
        fresh.ClearAll();
        fresh.RowFocused(0, 0);
        for (int i = 1; i <= 20; ++i) TypeText(fresh, QString::number(i) + u'\r');
        TypeText(fresh, QStringLiteral("5"));
    }
    // Scrolls the tape down to its end with Enter from the last row.
    void FocusLastRow() { tape.RowFocused(tape.LastTapeRow(), 0); }

    TapeController tape;
};

TEST_F(TapeTest, TypingDigitsAndTheSeparatorStoresEachKeyAndTotals) {
    const struct { QChar key; const char* row; const char* element; const char* total; } steps[] = {
        {u'1', "1", "1", "1"}, {u'2', "12", "12", "12"}, {u'.', "12.", "12", "12"},
        {u'.', "12.", "12", "12"},  // a second separator is swallowed
        {u'5', "12.5", "12.5", "12.5"}, {u'a', "12.5", "12.5", "12.5"},
    };
    for (const auto& step : steps) {
        TypeKey(tape, step.key);
        EXPECT_EQ(tape.Row(0).text, QString::fromLatin1(step.row)) << step.key.toLatin1();
        EXPECT_EQ(Element(0), QString::fromLatin1(step.element));
        EXPECT_EQ(tape.TotalText(), QString::fromLatin1(step.total));
    }
}

TEST_F(TapeTest, KeypadDigitReplacesTheRowsSelection) {
    const struct {
        const char* text; int caret; int start; int length; KeypadKey key; const char* row; int caretAfter;
    } cases[] = {
        {"12345", 4, 1, 3, KeypadKey(9), "195", 2},        // the middle replaced
        {"12345", 5, 0, 5, KeypadKey(7), "7", 1},          // all of it replaced
        {"12345", 2, 0, 0, KeypadKey(6), "126345", 3},         // no selection: inserted at the caret
        {"12345", 5, 3, 9, KeypadKey(0), "1230", 4},       // a selection past the end stops there
        {"1.5", 3, 1, 2, KeypadKey::Separator, "1.5", 3},  // the row already holds a separator
    };
    for (const auto& c : cases) {
        tape.RowTextEdited(0, QString::fromLatin1(c.text), c.caret);
        tape.RowSelectionChanged(0, c.start, c.length);
        tape.Keypad(c.key);
        EXPECT_EQ(tape.Row(0).text, QString::fromLatin1(c.row)) << c.text << " " << c.start << "+" << c.length;
        if (QString::fromLatin1(c.row) == QString::fromLatin1(c.text)) continue;
        EXPECT_EQ(Element(0), QString::fromLatin1(c.row)) << c.text;
        EXPECT_EQ(tape.TakeFocusRequest()->caret, c.caretAfter) << c.text;
    }
    // The selection is used once: the next digit goes in after the first.
    tape.RowTextEdited(0, QStringLiteral("12345"), 4);
    tape.RowSelectionChanged(0, 1, 3);
    tape.Keypad(KeypadKey(9));
    tape.Keypad(KeypadKey(8));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1985"));
    // A selection in another row is not the current row's.
    tape.RowSelectionChanged(1, 0, 4);
    tape.Keypad(KeypadKey(1));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("19815"));
}

// A group separator is typed as it stands; only where the locale groups does the row read
// as the grouped number, else it holds none.
TEST_F(TapeTest, ThousandsSeparatorsAreTypedAndReadWhereTheLocaleGroups) {
    TypeText(tape, QStringLiteral("1,234"));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1,234"));
    EXPECT_EQ(Element(0), QStringLiteral("1234"));
    tape.ClearAll();
    tape.RowFocused(0, 0);
    TypeText(tape, QStringLiteral("1,,234"));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1,,234"));
    EXPECT_EQ(Element(0), QStringLiteral("0"));
}

TEST_F(TapeTest, OperatorKeySetsTheNextElementsOperatorAndMovesOn) {
    tape.RowFocused(3, 0);
    TypeText(tape, QStringLiteral("4*"));
    EXPECT_EQ(tape.CurTapeRow(), 4);
    EXPECT_EQ(tape.Row(4).op, u'x');
    EXPECT_EQ(OpOf(4), u'x');
    EXPECT_EQ(OpOf(3), u'+');  // the row where the key was pressed keeps its own operator
    TypeText(tape, QStringLiteral("3"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("12"));
}

TEST_F(TapeTest, EnterAtTheTapesEndGrowsItWithTheLastRowsOperator) {
    FocusLastRow();
    tape.OpClicked(11);  // "-"
    TypeText(tape, QStringLiteral("5\r"));
    EXPECT_EQ(tape.TapeData().Length(), 13);
    EXPECT_EQ(tape.ScrollMax(), 1);
    EXPECT_EQ(tape.ScrollValue(), 1);
    EXPECT_EQ(OpOf(12), u'-');
    EXPECT_EQ(tape.Row(11).text, QString());
    EXPECT_EQ(tape.CurTapeRow(), 11);
    TypeKey(tape, u'\r');
    EXPECT_EQ(tape.TapeData().Length(), 14);
    EXPECT_EQ(OpOf(13), u'-');
    EXPECT_EQ(tape.TotalText(), QStringLiteral("-5"));
}

TEST_F(TapeTest, EnterInTheLastRowScrollsByOneWhileElementsFollow) {
    tape.PasteNumbers(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14"));
    FocusLastRow();
    TypeKey(tape, u'\r');
    EXPECT_EQ(tape.ScrollValue(), 1);
    EXPECT_EQ(tape.TapeData().Length(), 14);
    EXPECT_EQ(tape.Row(11).text, QStringLiteral("13"));
    TypeKey(tape, u'7');  // a digit leaves the next element's operator alone
    EXPECT_EQ(OpOf(13), u'+');
}

TEST_F(TapeTest, ArrowKeysMoveTheFocusAndScrollButNeverGrow) {
    EXPECT_TRUE(tape.RowKeyDown(0, 38));
    EXPECT_EQ(tape.CurTapeRow(), 0);
    EXPECT_TRUE(tape.RowKeyDown(0, 40));
    EXPECT_EQ(tape.CurTapeRow(), 1);
    FocusLastRow();
    EXPECT_TRUE(tape.RowKeyDown(11, 40));
    EXPECT_EQ(tape.TapeData().Length(), 12);
    EXPECT_FALSE(tape.RowKeyDown(11, 37));
}

TEST_F(TapeTest, OperatorButtonsCycleAndTheFirstElementNeverDivides) {
    QString firstRow, secondRow;
    for (int i = 0; i < 5; ++i) {
        tape.OpClicked(0);
        firstRow += tape.Row(0).op;
        tape.OpClicked(1);
        secondRow += tape.Row(1).op;
    }
    EXPECT_EQ(firstRow, QStringLiteral("-x+-x"));
    EXPECT_EQ(secondRow, QStringLiteral("-x/^+"));
}

TEST_F(TapeTest, RowsShowTheTapeFromTheScrollPosition) {
    tape.PasteNumbers(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n17"));
    tape.ScrollChanged(5);
    tape.RowFocused(2, 0);
    tape.RowTextEdited(2, QString(), 0);
    TypeKey(tape, u'7');
    EXPECT_EQ(Element(7), QStringLiteral("7"));
    EXPECT_EQ(tape.TotalText(), QString::number(153 - 8 + 7));
}

// A key let go in a row it typed nothing into keeps every figure of the element; a figure typed
// there stores what the row then shows.
TEST_F(TapeTest, FixedDecimalsShowRoundedAndOnlyTypingStoresWhatShows) {
    tape.PasteNumbers(QStringLiteral("1.2345\r\n-0.5"));
    tape.SetDecimals(2);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1.23"));
    EXPECT_EQ(tape.Row(1).text, QStringLiteral("-.50"));
    EXPECT_TRUE(tape.Row(1).negativeInk);
    tape.RowFocused(0, 4);
    tape.RowKeyUp(0, 4);
    EXPECT_EQ(Element(0), QStringLiteral("1.2345"));
    TypeKey(tape, u'9');
    EXPECT_EQ(Element(0), QStringLiteral("1.239"));
}

TEST_F(TapeTest, SignAndPercentOnNumbersAndFunctionEntries) {
    TypeText(tape, QStringLiteral("12"));
    tape.Keypad(KeypadKey::Sign);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("-12"));
    EXPECT_TRUE(tape.Row(0).negativeInk);
    EXPECT_EQ(Element(0), QStringLiteral("-12"));
    tape.Keypad(KeypadKey::Sign);
    EXPECT_EQ(Element(0), QStringLiteral("12"));
    EXPECT_FALSE(tape.Row(0).negativeInk);

    tape.Keypad(KeypadKey::Percent);
    EXPECT_EQ(Element(0), QStringLiteral("12%"));
    EXPECT_TRUE(tape.TapeData().Value(0).IsText());
    tape.Keypad(KeypadKey::Percent);
    EXPECT_EQ(Element(0), QStringLiteral("12"));
    EXPECT_TRUE(tape.TapeData().Value(0).IsDecimal());

    // A function entry is made by inserting into a row that already reads like one.
    tape.RowFocused(1, 0);
    tape.RowTextEdited(1, QStringLiteral("Sin(3)"), 5);
    tape.Keypad(KeypadKey::Digit0);
    EXPECT_EQ(Element(1), QStringLiteral("Sin(30)"));
    tape.Keypad(KeypadKey::Sign);
    EXPECT_EQ(Element(1), QStringLiteral("Sin(-30)"));
    EXPECT_EQ(tape.CaretPos(), 7);
    tape.Keypad(KeypadKey::Sign);
    EXPECT_EQ(Element(1), QStringLiteral("Sin(30)"));
    tape.Keypad(KeypadKey::Percent);
    EXPECT_EQ(Element(1), QStringLiteral("Sin(30)%"));
}

// The keypad types into the current row: after any of its keys the focus goes back to a row,
// so that the next figure typed on the keyboard goes on there rather than pressing the key.
TEST_F(TapeTest, EveryKeypadKeyGivesTheFocusBackToTheRow) {
    tape.SetWindowVisible(true);
    const struct {
        const char* name;
        const char* text;
        KeypadKey key;
        int row;
        int caret;
    } cases[] = {
        {"a figure", "10", KeypadKey(5), 2, 3},
        {"a second separator", "1.5", KeypadKey::Separator, 2, 3},
        {"Clear All", "10", KeypadKey::ClearAll, 0, -1},
        {"an operator", "10", KeypadKey::Plus, 3, 0},
        {"the power operator", "10", KeypadKey::Power, 3, 0},
        {"Clear", "10", KeypadKey::Clear, 2, -1},
        {"Delete", "10", KeypadKey::Delete, 2, 1},
        {"the sign", "10", KeypadKey::Sign, 2, 3},
        {"the sign on an empty row", "", KeypadKey::Sign, 2, 0},
        {"percent on", "10", KeypadKey::Percent, 2, 3},
        {"percent off", "10%", KeypadKey::Percent, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tape.RowFocused(2, 0);
        tape.RowTextEdited(2, QString::fromLatin1(c.text), static_cast<int>(qstrlen(c.text)));
        tape.TakeFocusRequest();
        tape.Keypad(c.key);
        const std::optional<FocusRequest> request = tape.TakeFocusRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->row, c.row);
        EXPECT_EQ(request->caret, c.caret);
    }
    tape.RowFocused(2, 0);
    tape.Pi();
    const std::optional<FocusRequest> request = tape.TakeFocusRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->row, 2);
    EXPECT_EQ(request->caret, static_cast<int>(tape.Row(2).text.size()));
}

TEST_F(TapeTest, BackSpaceKeyRemovesTheCharacterBeforeTheCaret) {
    const struct { const char* text; int caret; const char* row; const char* element; int caretAfter; } cases[] = {
        {"12345", 3, "1245", "1245", 3},
        {"12345", 0, "2345", "2345", 1},
        {"Sin(30.5)", 2, "30.5", "30.5", 4},
        {"5", 1, "", "0", 0},
        {"50%", 2, "5", "5", 1},
    };
    for (const auto& c : cases) {
        tape.RowTextEdited(0, QString::fromLatin1(c.text), c.caret);
        tape.Keypad(KeypadKey::Delete);
        EXPECT_EQ(tape.Row(0).text, QString::fromLatin1(c.row)) << c.text;
        EXPECT_EQ(Element(0), QString::fromLatin1(c.element)) << c.text;
        EXPECT_EQ(tape.TakeFocusRequest()->caret, c.caretAfter) << c.text;
    }
}

TEST_F(TapeTest, ClearKeyBlanksTheRowAndTheTotalDrops) {
    TypeText(tape, QStringLiteral("10+7"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("17"));
    tape.Keypad(KeypadKey::Clear);
    EXPECT_EQ(tape.Row(1).text, QString());
    EXPECT_EQ(tape.TotalText(), QStringLiteral("10"));
}

TEST_F(TapeTest, KeypadOperatorAtTheTapesEndAppendsAPowerElement) {
    FocusLastRow();
    tape.Keypad(KeypadKey::Power);
    EXPECT_EQ(tape.TapeData().Length(), 13);
    EXPECT_EQ(OpOf(12), u'^');
    EXPECT_EQ(tape.Row(11).op, u'^');
}

TEST_F(TapeTest, MemoryKeysStoreRecallAndKeepTheMemoryOnNoNumber) {
    tape.PasteNumbers(QStringLiteral("1234.5"));
    tape.SetDecimals(2);
    tape.MailCalc();
    ASSERT_EQ(tape.TotalText(), QStringLiteral("1,234.50"));
    tape.TotalGotFocus();
    tape.MemoryPlus();
    EXPECT_EQ(Shown(tape.MemoryValue()), QStringLiteral("1234.5"));
    EXPECT_EQ(tape.MemoryCaption(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(tape.TotalMemoryBack());

    tape.RowFocused(3, 0);
    tape.MemoryRecall();
    EXPECT_EQ(Element(3), QStringLiteral("1234.5"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("2,469.00"));

    tape.MemoryEquals();
    EXPECT_EQ(tape.MemoryCaption(), QStringLiteral("2469"));
    tape.PasteNumbers(QStringLiteral("79228162514264337593543950335\r\n1"));
    ASSERT_EQ(tape.TotalText(), QStringLiteral("Overflow"));
    tape.MemoryEquals();
    tape.TotalGotFocus();
    tape.MemoryPlus();
    EXPECT_EQ(Shown(tape.MemoryValue()), QStringLiteral("2469"));
}

TEST_F(TapeTest, PiStoresADoubleAndShowsItsPlainText) {
    tape.Pi();
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("3.14159265358979"));
    EXPECT_TRUE(tape.TapeData().Value(0).IsDouble());
}

TEST_F(TapeTest, ClearAllKeepsTheTapeLengthAndClearsEveryElement) {
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QString::number(i);
    tape.PasteNumbers(lines.join(QStringLiteral("\r\n")));
    ASSERT_EQ(tape.TapeData().Length(), 200);
    tape.ClearAll();
    EXPECT_EQ(tape.TapeData().Length(), 200);
    EXPECT_EQ(tape.ScrollMax(), 0);
    EXPECT_EQ(tape.LastTapeRow(), 11);
    EXPECT_EQ(Element(11), QStringLiteral("0"));
    EXPECT_TRUE(tape.TapeData().Value(150).IsEmpty());
    EXPECT_EQ(tape.TotalText(), QString());
}

TEST_F(TapeTest, CopyNumbersGivesOneLinePerElement) {
    EXPECT_EQ(tape.CopyNumbers(), QStringList(12, QStringLiteral("0")).join(QStringLiteral("\r\n")));
    tape.PasteNumbers(QStringLiteral("1.5\r\n-2"));
    EXPECT_TRUE(tape.CopyNumbers().startsWith(QStringLiteral("1.5\r\n-2\r\n0\r\n")));
}

TEST_F(TapeTest, PlainPasteReadsTheLocalesNumbersThenLeadingNumbers) {
    tape.PasteNumbers(QStringLiteral("1\r\n2,500\r\nabc\r\n7.5kg\r\n2,5"));
    EXPECT_EQ(Element(0), QStringLiteral("1"));
    EXPECT_EQ(Element(1), QStringLiteral("2500"));
    EXPECT_EQ(Element(2), QStringLiteral("0"));
    EXPECT_EQ(Element(3), QStringLiteral("7.5"));
    EXPECT_EQ(Element(4), QStringLiteral("2"));  // no number here: its leading figures, never 25
    EXPECT_EQ(OpOf(1), u'+');
    EXPECT_EQ(tape.TotalText(), QStringLiteral("2510.5"));
}

TEST_F(TapeTest, JournalPasteTakesDebitsAsPlusAndCreditsAsMinus) {
    tape.PasteNumbers(QStringLiteral("1000\t\tCash\t100.50\t\r\n"
                                     "\t4000\tSales\t60.25\t\r\n"
                                     "\t2100\tTax\t40.25\tSale of the day_\r\n"
                                     "QX"));
    EXPECT_EQ(OpOf(0), u'+');
    EXPECT_EQ(OpOf(1), u'-');
    EXPECT_EQ(OpOf(2), u'-');
    EXPECT_EQ(Element(0), QStringLiteral("100.5"));
    EXPECT_EQ(Element(2), QStringLiteral("40.25"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("0"));
}

TEST_F(TapeTest, EmptyClipboardClearsTheTape) {
    TypeText(tape, QStringLiteral("9"));
    tape.PasteNumbers(QString());
    EXPECT_EQ(Element(0), QStringLiteral("0"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("0"));
}

class CommaLocaleTapeTest : public TapeTest {
protected:
    CommaLocaleTapeTest() : TapeTest(CommaLocale()) {}
};

TEST_F(CommaLocaleTapeTest, JournalAmountsReadWithAPointInEveryLocale) {
    tape.PasteNumbers(QStringLiteral("1000\t\tCash\t100.50\t\r\n\t4000\tSales\t100.50\t\r\nQX"));
    EXPECT_EQ(tape.TapeData().Value(0).ReadDouble(CommaLocale()), 100.5);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("100,5"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("0"));
}

TEST_F(CommaLocaleTapeTest, TypingTakesTheCommaAsDecimalSeparator) {
    TypeText(tape, QStringLiteral("1.234,5"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("1234,5"));
}

// The stop follows the rows the tape shows: the notice names the count it stopped at.
TEST(TapePaste, LongPlainPasteStopsPastTheScrollLimitAndSaysWhere) {
    const QString text = QStringList(40000, QStringLiteral("1")).join(QStringLiteral("\r\n"));
    for (const auto& [shown, taken] : {std::pair{12, 32013}, std::pair{16, 32017}}) {
        SCOPED_TRACE(shown);
        TapeController tape(shown, PointLocale());
        tape.SetVisibleRows(shown - 1);
        tape.PasteNumbers(text);
        EXPECT_EQ(tape.TapeData().Length(), taken);
        EXPECT_EQ(tape.ScrollMax(), 32001);
        EXPECT_EQ(tape.TotalText(), QString::number(taken));
        EXPECT_EQ(tape.ScrollValue(), 0);
        EXPECT_EQ(tape.TakeNotice(), QStringLiteral("A paste takes at most %1 lines: %2 lines were not pasted.")
                                         .arg(QLocale(QLocale::English).toString(taken))
                                         .arg(40000 - taken));
    }
}

// A figure typed key by key into a row, in each locale the suite supports: read as the locale
// writes it, or, left unread, refused with the text named as typed and no number in the
// element; never the figures before a separator the locale does not put there.
TEST(TapeTyping, TypedFiguresReadAsTheLocaleWritesThemOrAreRefused) {
    struct Case { const char* locale; const char* text; const char* value; };
    const Case cases[] = {
        {"en_US", "12.50", "12.5"},  {"en_US", "1.234,56", nullptr}, {"en_US", "1,234.56", "1234.56"},
        {"en_US", "1.0", "1"},       {"en_US", "12,5", nullptr},      {"en_US", "1020.1", "1020.1"},
        {"de_DE", "12.50", nullptr}, {"de_DE", "1.234,56", "1234.56"}, {"de_DE", "1,234.56", nullptr},
        {"de_DE", "1.0", nullptr},   {"de_DE", "12,5", "12.5"},        {"de_DE", "1020.1", nullptr},
    };
    // Where a space groups the thousands, "." and "," group nothing: only the decimal comma's
    // figure reads, grouped by any of the spaces the locale's figures are written with.
    const Case spaceGrouped[] = {
        {"", "12.50", nullptr}, {"", "1.234,56", nullptr}, {"", "1,234.56", nullptr},
        {"", "1.0", nullptr},   {"", "12,5", "12.5"},       {"", "1020.1", nullptr},
        {"", "1 440,00", "1440"}, {"", "1\u00A0440,00", "1440"}, {"", "1\u202F440,00", "1440"},
        {"", "14 40,00", nullptr},
    };
    const std::vector<Case> all = WithSpaceGroupedLocales(cases, spaceGrouped);
    for (const Case& c : all) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        const QLocale locale{QString::fromLatin1(c.locale)};
        const NumberSeparators separators{locale.decimalPoint().front(), locale.groupSeparator().front()};
        TapeController tape(12, separators);
        tape.SetVisibleRows(11);
        tape.ClearAll();
        tape.RowFocused(0, 0);
        TypeText(tape, QString::fromUtf8(c.text));
        EXPECT_EQ(tape.Row(0).text, QString::fromUtf8(c.text));  // every key went in
        EXPECT_EQ(Shown(tape.TapeData().Value(0)), c.value ? c.value : "0");
        tape.TakeNotice();
        TypeKey(tape, u'\r');
        if (c.value) {
            EXPECT_EQ(tape.TakeRefusal(), std::nullopt);
        } else {
            EXPECT_EQ(tape.TakeRefusal(), UnreadFigureNotice(QString::fromUtf8(c.text), separators));
            EXPECT_EQ(tape.Row(0).text, QString());
        }
        EXPECT_EQ(Shown(tape.TapeData().Value(0)), c.value ? c.value : "0");
    }
}

// The tape shows its numbers grouped. A figure typed or deleted in one, from the keys or the
// keypad, keeps it the number its figures make: grouped again, the caret after the same figure.
// A separator typed is read where it stands, so the row then holds no number.
TEST(TapeTyping, AFigureTypedIntoAGroupedRowGroupsItAgain) {
    struct Case { bool comma; int caret; QChar key; const char* row; int caretAfter; const char* value; };
    const Case cases[] = {
        {false, 5, u'6', "12,346.50", 6, "12346.5"},  {false, 3, u'9', "12,934.50", 4, "12934.5"},
        {false, 3, u'\b', "134.50", 1, "134.5"},      {false, 2, u'\b', "1234.50", 1, "1234.5"},
        {false, 0, u'7', "71,234.50", 1, "71234.5"},   {false, 5, u',', "1,234,.50", 6, "0"},
        {true, 5, u'6', "12.346,50", 6, "12346.5"},   {true, 3, u'.', "1.2.34,50", 4, "0"},
    };
    for (const Case& c : cases) {
        const bool figure = c.key.isDigit();
        for (const bool keypad : {false, true}) {
            if (keypad && !figure) continue;
            SCOPED_TRACE(std::string(c.row) + (keypad ? " keypad" : " keys"));
            const NumberSeparators separators = c.comma ? CommaLocale() : PointLocale();
            TapeController tape(12, separators);
            tape.SetVisibleRows(11);
            tape.ClearAll();
            tape.RowFocused(0, 0);
            TypeText(tape, QStringLiteral("1234") + separators.decimal + u'5');
            tape.SetDecimals(2);
            ASSERT_EQ(tape.Row(0).text, c.comma ? QStringLiteral("1.234,50") : QStringLiteral("1,234.50"));
            tape.RowCaretMoved(0, c.caret);
            if (keypad) tape.Keypad(KeypadKey(c.key.digitValue()));
            else TypeKey(tape, c.key);
            EXPECT_EQ(tape.Row(0).text, QString::fromLatin1(c.row));
            EXPECT_EQ(tape.CaretPos(), c.caretAfter);
            EXPECT_EQ(Shown(tape.TapeData().Value(0)), c.value);
        }
    }
}

TEST_F(TapeTest, TheTapeRefusesToGrowPastItsLimitAndLosesNothing) {
    QStringList lines(40000, QStringLiteral("1\t\tCash\t1\t"));
    lines << QStringLiteral("QX");
    tape.PasteNumbers(lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(tape.TapeData().Length(), MaxTapeLength);
    EXPECT_EQ(tape.TakeNotice(), TapeFullNotice + u'\n' + PasteCutNotice(40000 - MaxTapeLength));

    tape.ScrollChanged(tape.ScrollMax());
    FocusLastRow();
    TypeKey(tape, u'\r');
    TypeKey(tape, u'+');
    EXPECT_EQ(tape.TapeData().Length(), MaxTapeLength);
    EXPECT_EQ(tape.TakeNotice(), TapeFullNotice);
    EXPECT_EQ(tape.TotalText(), QString::number(MaxTapeLength));
}

// A number beyond the Decimal's range, or with more figures than it keeps, is left out of a
// paste, whether it reads as a locale number or only as a leading number, so that whatever
// stands on the tape is what was pasted and saves and opens.
TEST_F(TapeTest, PasteLeavesOutNumbersTheTapeCannotHold) {
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString digits(1000000, u'9');
    const struct {
        const char* name;
        QString clipboard;
        const char* elements;  // the first three
        const char* ops;
        const char* total;
        int skipped;
    } cases[] = {
        {"plain", QStringList{QStringLiteral("5"), huge, QStringLiteral("1e400"), digits, QStringLiteral("-1e30"),
                              QStringLiteral("7.5kg")}.join(QStringLiteral("\r\n")),
         "5 7.5 0", "+++", "12.5", 4},
        {"journal", QStringLiteral("1000\t\tCash\t1e400\t\r\n\t4000\tSales\t9e28\t\r\n\t4000\tSales\t60.25\t\r\n"
                                   "1000\t\tCash\r\nQX"),
         "60.25 0 0", "-++", "-60.25", 2},
        {"in range", QStringLiteral("-79228162514264337593543950335\r\n7.5E+27"),
         "-79228162514264337593543950335 7500000000000000000000000000 0", "+++", "-71728162514264337593543950335", 0},
        {"more figures than the tape keeps",
         QStringLiteral("5\r\n1E-30\r\n0.00000000000000000000000000001\r\n9.9999999999999999999999999999\r\n"
                        "0.0000000000000000000000000001\r\n2"),
         "5 0.0000000000000000000000000001 2", "+++", "7.0000000000000000000000000001", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tape.PasteNumbers(c.clipboard);
        EXPECT_EQ(QStringList({Element(0), Element(1), Element(2)}).join(u' '), QString::fromLatin1(c.elements));
        EXPECT_EQ(QString(OpOf(0)) + OpOf(1) + OpOf(2), QString::fromLatin1(c.ops));
        EXPECT_EQ(tape.TotalText(), QString::fromLatin1(c.total));
        EXPECT_EQ(tape.TakeNotice(), c.skipped ? PasteSkippedNotice(c.skipped) : QString());
        const QByteArray saved = CalculationFile::Encode(tape.TapeData(), PointLocale());
        EXPECT_FALSE(saved.contains("inf"));
        Tape reopened;
        EXPECT_NO_THROW(reopened = CalculationFile::Decode(saved, PointLocale()));
        EXPECT_EQ(reopened.Length(), tape.TapeData().Length());
    }
    EXPECT_EQ(PasteSkippedNotice(1),
              QStringLiteral("1 line was not pasted: its number is too large or has too many figures for the tape."));
}

// The range is checked on the figures as written: grouping does not hide a number past it
// (its figures before the first separator are no number of their own), and one past the
// largest value is not rounded to fifteen figures into it.
TEST_F(TapeTest, PasteChecksTheRangeOnTheExactFiguresGroupedOrNot) {
    const struct {
        const char* name;
        NumberSeparators separators;
        QString clipboard;
        int skipped;
    } cases[] = {
        {"grouped", PointLocale(), QStringLiteral("123,456,789,012,345,678,901,234,567,890"), 1},
        {"grouped, comma locale", CommaLocale(), QStringLiteral("123.456.789.012.345.678.901.234.567.890"), 1},
        {"one past the largest", PointLocale(),
         QStringLiteral("79228162514264337593543950336\r\n-79228162514264337593543950336"), 2},
        {"one past, in a journal entry", PointLocale(), QStringLiteral("1000\t\tCash\t79228162514264337593543950336\t"),
         1},
        {"one past, led by figures", PointLocale(), QStringLiteral("79228162514264337593543950336kg"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TapeController fresh(12, c.separators);
        fresh.SetVisibleRows(11);
        fresh.ClearAll();
        const bool journal = c.clipboard.contains(u'\t');
        const QString five = journal ? QStringLiteral("1000\t\tCash\t5\t") : QStringLiteral("5");
        const QString two = journal ? QStringLiteral("1000\t\tCash\t2\t\r\nQX") : QStringLiteral("2");
        fresh.PasteNumbers(five + QStringLiteral("\r\n") + c.clipboard + QStringLiteral("\r\n") + two);
        EXPECT_EQ(fresh.TakeNotice(), PasteSkippedNotice(c.skipped));
        EXPECT_EQ(fresh.Row(0).text + u' ' + fresh.Row(1).text + u' ' + fresh.Row(2).text, QStringLiteral("5 2 "));
        EXPECT_EQ(fresh.TotalText(), QStringLiteral("7"));
    }
}

// A journal amount too small for a Decimal stays the double it was pasted as, in the file too.
TEST_F(TapeTest, AJournalAmountInExponentFormReopensAsItWasPasted) {
    tape.PasteNumbers(QStringLiteral("1000\t\tCash\t1E-30\t\r\n1000\t\tCash\t1.5E-07\t\r\nQX"));
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1E-30"));
    const QByteArray saved = CalculationFile::Encode(tape.TapeData(), PointLocale());
    EXPECT_TRUE(saved.startsWith("Ferrowin 6\r\n+1E-30\r\n+1.5E-07\r\n"));
    const Tape reopened = CalculationFile::Decode(saved, PointLocale());
    tape.ReplaceTape(reopened);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("1E-30"));
    EXPECT_EQ(tape.Row(1).text, QStringLiteral("1.5E-07"));
    EXPECT_EQ(CalculationFile::Encode(reopened, PointLocale()), saved);
}

// A journal amount of minus zero goes on the tape as zero, which its file gives back.
TEST_F(TapeTest, AJournalAmountOfMinusZeroIsWrittenAsZero) {
    tape.PasteNumbers(QStringLiteral("1000\t\tCash\t-0\t\r\n\t4000\tSales\t-0.0\t\r\nQX"));
    const QByteArray saved = CalculationFile::Encode(tape.TapeData(), PointLocale());
    EXPECT_TRUE(saved.startsWith("Ferrowin 6\r\n+0\r\n-0\r\n")) << saved.left(40).toStdString();
    EXPECT_TRUE(CalculationFile::Holds(tape.TapeData().Value(0), PointLocale()));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("0"));
}

// Lines end as the program that copied them ends them.
TEST_F(TapeTest, PasteSplitsLinesAtCrLfLfOrCr) {
    tape.PasteNumbers(QStringLiteral("1\n2\r3\r\n4\n\n5"));
    EXPECT_EQ(QStringList({Element(0), Element(1), Element(2), Element(3), Element(4), Element(5)}).join(u' '),
              QStringLiteral("1 2 3 4 0 5"));
    EXPECT_EQ(tape.TotalText(), QStringLiteral("15"));
    const QString text = QStringList(1000, QStringLiteral("2")).join(u'\n');
    tape.PasteNumbers(text);
    EXPECT_EQ(tape.TapeData().Length(), 1000);
    EXPECT_EQ(tape.TotalText(), QStringLiteral("2000"));
}

// A resize keeps the element being typed in view and in the focus, whether the rows shown grow,
// shrink or stay: the full tape goes back to its first row only where that still shows it.
TEST_F(TapeTest, AResizeKeepsTheElementBeingTypedInViewAndFocused) {
    for (const int shownAfter : {12, 8, 16}) {
        SCOPED_TRACE(shownAfter);
        TapeController fresh(20, PointLocale());
        TypeTwentyThenFive(fresh);
        ASSERT_EQ(fresh.CurrentElement(), 20);
        fresh.TakeFocusRequest();
        fresh.SetVisibleRows(shownAfter - 1);
        EXPECT_EQ(fresh.CurrentElement(), 20);
        EXPECT_EQ(fresh.Row(fresh.CurTapeRow()).text, QStringLiteral("5"));
        if (const auto request = fresh.TakeFocusRequest()) {
            EXPECT_EQ(request->row, fresh.CurTapeRow());
        }
        TypeText(fresh, QStringLiteral("1\r"));
        EXPECT_EQ(fresh.TotalText(), QStringLiteral("261"));
    }
    // With the element in view from the first row, the tape goes back there.
    tape.SetVisibleRows(11);
    TypeText(tape, QStringLiteral("4\r"));
    tape.SetVisibleRows(6);
    EXPECT_EQ(tape.ScrollValue(), 0);
    EXPECT_EQ(tape.CurTapeRow(), 1);
}

// The scroll bar moves the view, not the caret: after it took the element being typed out of
// view, a resize or not, the keypad's next figure scrolls just far enough to show that element
// again and goes on in it; no other element changes.
TEST_F(TapeTest, AfterTheBarScrolledTheCaretsElementAwayTheKeypadBringsItBack) {
    for (const int shownAfter : {0, 12, 8, 16}) {  // 0: no resize
        SCOPED_TRACE(shownAfter);
        TapeController fresh(20, PointLocale());
        TypeTwentyThenFive(fresh);
        ASSERT_EQ(fresh.CurrentElement(), 20);
        fresh.ScrollChanged(0);
        EXPECT_EQ(fresh.CaretElement(), 20);
        if (shownAfter > 0) fresh.SetVisibleRows(shownAfter - 1);
        EXPECT_EQ(fresh.CaretElement(), 20);
        fresh.Keypad(KeypadKey(1));
        EXPECT_EQ(fresh.CurrentElement(), 20);
        EXPECT_EQ(fresh.ScrollValue(), 20 - fresh.LastTapeRow());
        EXPECT_EQ(fresh.Row(fresh.CurTapeRow()).text, QStringLiteral("51"));
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Shown(fresh.TapeData().Value(i)), QString::number(i + 1));
        EXPECT_EQ(Shown(fresh.TapeData().Value(20)), QStringLiteral("51"));
    }
}

// Typing, the keypad and the box's own paste refuse a number the tape cannot hold, as the
// row's length limit refuses a key: the row keeps showing what its element holds.
TEST_F(TapeTest, ARowRefusesANumberTheTapeCannotHold) {
    const QString largest = QStringLiteral("79228162514264337593543950335");
    TypeText(tape, largest);
    EXPECT_EQ(Element(0), largest);
    for (const QChar key : {u'5', u'0'}) {
        TypeKey(tape, key);
        EXPECT_EQ(tape.Row(0).text, largest);
        EXPECT_EQ(Element(0), largest);
        tape.Keypad(KeypadKey(key.digitValue()));
        EXPECT_EQ(tape.Row(0).text, largest);
        EXPECT_EQ(Element(0), largest);
    }
    EXPECT_EQ(tape.TotalText(), largest);
    // The caret goes back where it stood before the refused key.
    tape.RowCaretMoved(0, 3);
    tape.TakeFocusRequest();
    tape.RowTextEdited(0, QStringLiteral("792128162514264337593543950335"), 4);
    EXPECT_EQ(tape.Row(0).text, largest);
    EXPECT_EQ(tape.TakeFocusRequest()->caret, 3);
    // A separator still fits: the number keeps its size.
    tape.RowCaretMoved(0, 29);
    TypeKey(tape, u'.');
    EXPECT_EQ(tape.Row(0).text, largest + u'.');
}

TEST_F(TapeTest, SortNumbersKeepsPositiveNumbersInOrderAndTheOperators) {
    tape.PasteNumbers(QStringLiteral("5\r\n-3\r\n0\r\n2"));
    tape.OpClicked(1);
    tape.SortNumbers();
    EXPECT_EQ(Element(0), QStringLiteral("2"));
    EXPECT_EQ(Element(1), QStringLiteral("5"));
    EXPECT_EQ(Element(2), QStringLiteral("0"));
    EXPECT_EQ(Element(3), QStringLiteral("0"));
    EXPECT_EQ(OpOf(1), u'-');
    EXPECT_EQ(tape.TotalText(), QStringLiteral("-3"));
    EXPECT_EQ(tape.Row(1).text, QStringLiteral("5"));
}

TEST_F(TapeTest, TotalModesLabelTheirStatistic) {
    tape.PasteNumbers(QStringLiteral("4\r\n1\r\n3\r\n2"));
    tape.SetTotalMode(TotalMode::Mean);
    EXPECT_EQ(tape.TotalText(), QStringLiteral("Mean : 2.5"));
}

}  // namespace
