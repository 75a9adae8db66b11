/*
 * Checks that a function button turns the caret's row into an entry such as "Svol(2.5)" and that
 * the tape's total then evaluates that entry through the formula its caption selects. Each fixture
 * test drives a cleared TapeController with typed text and Stific_Click, then reads the row, the
 * stored value, the caret and the total. The editor test checks the texts Applied returns and when
 * the formula field is shown.
 */
#include "TapeTyping.h"
#include "calculator/ui/ButtonDesign.h"
#include "calculator/ui/FunctionButtonEditor.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

class FunctionButtonTest : public ::testing::Test {
protected:
    // Clearing first means each test starts typing into row 0 of an empty tape.
    FunctionButtonTest() : tape(12, PointLocale()) { tape.ClearAll(); }
    TapeController tape;
};

TEST_F(FunctionButtonTest, AButtonTurnsTheRowIntoItsEntryAndTheTotalFollows) {
    TypeText(tape, QStringLiteral("2.5"));
    tape.Stific_Click(15);  // Svol
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("Svol(2.5)"));
    EXPECT_EQ(Shown(tape.TapeData().Value(0)), QStringLiteral("Svol(2.5)"));
    EXPECT_EQ(tape.CaretPos(), 8);  // before the closing bracket
    // 2.5 cubed is 15.625, so the expected total is 4 × 3.14159… × 15.625 / 3, about 65.45.
    EXPECT_NEAR(tape.TotalText().toDouble(), 4 * 3.14159265358979 * 2.5 * 2.5 * 2.5 / 3, 1e-9);

    TypeText(tape, QStringLiteral("+10"));
    tape.Stific_Click(16);  // Kilo
    EXPECT_EQ(tape.Row(1).text, QStringLiteral("Kilo(10)"));
    // The total adds 10 / 2.2, about 4.55, to the first row's 65.45, so the first row's entry is
    // left as it was.
    EXPECT_NEAR(tape.TotalText().toDouble(), 4 * 3.14159265358979 * 15.625 / 3 + 10 / 2.2, 1e-9);
}

TEST_F(FunctionButtonTest, AnEntryReplacedKeepsOnlyItsDigitsAndSeparator) {
    tape.RowTextEdited(0, QStringLiteral("Sin(-1,234.5)"), 0);
    tape.Stific_Click(4);  // Cos
    // From "-1,234.5" only the digits and the decimal point carry over; the minus sign and the
    // group separator are dropped.
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("Cos(1234.5)"));
    tape.Stific_Click(16);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("Kilo(1234.5)"));
}

TEST_F(FunctionButtonTest, EntriesBelongToTheElementTheirRowShows) {
    TypeText(tape, QStringLiteral("1\r\r\r\r\r\r\r\r\r\r\r\r\r"));
    // With the tape scrolled, the row on screen and the element it shows have different indexes,
    // so the entry is read back through CurrentElement.
    ASSERT_GT(tape.ScrollValue(), 0);
    TypeText(tape, QStringLiteral("22"));
    tape.Stific_Click(17);  // Ibs
    EXPECT_EQ(Shown(tape.TapeData().Value(tape.CurrentElement())), QStringLiteral("Ibs(22)"));
    EXPECT_NEAR(tape.TotalText().toDouble(), 1 + 22 * 2.2, 1e-9);
}

TEST_F(FunctionButtonTest, CaptionsDecideWhichFormulaAnEntryTakes) {
    FunctionButtonSet buttons = DefaultFunctionButtonTexts();
    buttons[18] = {QStringLiteral("vol"), QStringLiteral("X+1000"), {}};
    buttons[19] = {QStringLiteral("Twin"), QStringLiteral("X*2"), {}};
    buttons[20] = {QStringLiteral("Twin"), QStringLiteral("X*3"), {}};
    buttons[21] = {QString(), QStringLiteral("X+7"), {}};
    tape.Buttons() = EngineButtons(buttons);

    TypeText(tape, QStringLiteral("5"));
    tape.Stific_Click(20);
    // Buttons 19 and 20 share the caption Twin, and an entry takes the lower-numbered button's
    // X*2, so 5 gives 10 rather than 15.
    EXPECT_EQ(tape.TotalText(), QStringLiteral("10"));  // the lower-numbered Twin
    tape.Stific_Click(21);
    EXPECT_EQ(tape.Row(0).text, QStringLiteral("(5)"));
    // An empty caption gives the entry "(5)", and its own X+7 turns 5 into 12.
    EXPECT_EQ(tape.TotalText(), QStringLiteral("12"));
    tape.Stific_Click(15);  // "vol" stands after Svol, so Svol keeps its own entries
    // 125 is 5 cubed.
    EXPECT_NEAR(tape.TotalText().toDouble(), 4 * 3.14159265358979 * 125 / 3, 1e-9);
}

TEST_F(FunctionButtonTest, ABadFormulaShowsItsButtonsErrorText) {
    FunctionButtonSet buttons = DefaultFunctionButtonTexts();
    buttons[18] = {QStringLiteral("Vat"), QStringLiteral("X*/(("), {}};
    buttons[19] = {QStringLiteral("Nil"), QString(), {}};
    tape.Buttons() = EngineButtons(buttons);
    TypeText(tape, QStringLiteral("5"));
    tape.Stific_Click(18);
    // The total shows the button's caption followed by " Error" for both a formula that cannot be
    // read and an empty one.
    EXPECT_EQ(tape.TotalText(), QStringLiteral("Vat Error"));
    tape.Stific_Click(19);
    EXPECT_EQ(tape.TotalText(), QStringLiteral("Nil Error"));
}

TEST(FunctionButtonEditorTest, UseTakesTheTextsWithFormulasInCapitals) {
    FunctionButtonEditor editor;
    editor.Load(DefaultFunctionButtonTexts());
    editor.Select(18);
    editor.SetName(QStringLiteral("Vat"));
    editor.SetFormula(QStringLiteral("x*t+1"));
    editor.SetToolTip(QStringLiteral("Tax"));
    EXPECT_TRUE(editor.FormulaShown());
    const FunctionButtonSet applied = editor.Applied();
    EXPECT_EQ(applied[18], (FunctionButtonTexts{QStringLiteral("Vat"), QStringLiteral("X*T+1"), QStringLiteral("Tax")}));
    EXPECT_EQ(applied[15].formula, QStringLiteral("(4*3.14159265358979*X^3)/3"));

    editor.SetName(QStringLiteral("Sin"));
    EXPECT_FALSE(editor.FormulaShown());
    // Only an exact match with a built-in name hides the formula.
    editor.SetName(QStringLiteral("sin"));  // case counts
    EXPECT_TRUE(editor.FormulaShown());
    EXPECT_EQ(BuiltinFunctionNames().size(), 15);
}

}  // namespace
