/*
 * Describes each push button of the calculator window as a ButtonDesign record in twips with
 * &HBBGGRR colours. Helpers fill shared defaults such as the 750-twip height, so each keypad list
 * gives only index, caption, place and colours. The FunctionTexts table feeds the function
 * buttons: FunctionButtonDesign takes its captions and tool tips, DefaultFunctionButtonTexts takes
 * all three columns, and EngineButtons cuts a set down to what the totals read.
 */
#include "calculator/ui/ButtonDesign.h"

#include "calculator/ui/RowDisplay.h"

#include <array>

namespace {

constexpr uint32_t KeyBack = Bgr(153, 204, 204);
constexpr uint32_t GreyBack = Bgr(224, 224, 224);
constexpr uint32_t OperatorBase = Bgr(7, 178, 1);
constexpr uint32_t Red = Bgr(255, 0, 0);
constexpr uint32_t MemoryBase = Bgr(242, 64, 3);
constexpr uint32_t FirstFunctionBase = 99;     // RGB(99,0,0)
constexpr uint32_t LaterFunctionBase = 9999;   // RGB(15,39,0)

// Every key is 750 twips high on the KeyBack background; render is its second colour, and border
// and tool tip default to none.
ButtonDesign Key(int index, const QString& caption, int x, int y, int width, uint32_t render, double font,
                 int border = 0, const QString& tip = {}) {
    return ButtonDesign{index, caption, QRect(x, y, width, 750), KeyBack, render, font, border, tip};
}

// A figure key's caption is its index, so Digit(7, ...) shows "7"; both of its colours are
// KeyBack.
ButtonDesign Digit(int index, int x, int y) {
    return Key(index, QString::number(index), x, y, 750, KeyBack, 20.25);
}

// Operators share the column at x = 6480, 975 twips wide, with border 3, so only the row differs.
ButtonDesign Operator(int index, const QString& caption, int y, const QString& tip) {
    return Key(index, caption, 6480, y, 975, OperatorBase, 20.25, 3, tip);
}

struct FunctionText {
    const char* caption;
    const char* formula;
    const char* toolTip;
};

// Row k is Stific(k). Only Svol, Kilo and Ibs carry a formula; rows 18 to 22 have no caption and
// row 23 is Edit.
const std::array<FunctionText, 24> FunctionTexts = {{
    {"Exp", "", "Specifying e (the base of natural logarithms) raised to a power."},
    {"Log", "", "Specifying the natural logarithm of a number"},
    {"Sqr", "", "Specifying the square root of a number."},
    {"Sin", "", "Specifying the sine of an angle"},
    {"Cos", "", "Specifying the cosine of an angle"},
    {"Tan", "", ""},
    {"Cot", "", "Specifying the Cotangent of a number."},
    {"Csc", "", "Specifying the Cosecant of a number."},
    {"Sec", "", "Specifying the Secant of a number."},
    {"Asin", "", "Specifying the Inverse Sine of a number."},
    {"Acos", "", "Specifying the Inverse Cosine of a number."},
    {"Atan", "", ""},
    {"Fix", "", "Fix function returns the current total to the first negative integer greater than or equal to "
                "number..."},
    {"Int", "", "Int function returns the total of first negative integer less than or equal to number..."},
    {"Roun", "", "Round funtion returns a number rounded to a specified number of decimal places... Roun(1) - "
                 "Rounds total to one decimal place..."},
    {"Svol", "(4*3.14159265358979*X^3)/3", "Volume of Sphere... Svol(Radius)"},
    {"Kilo", "X/2.2", "Pounds to Kilograms function button... Kilo(Pounds)"},
    {"Ibs", "X*2.2", "Kilograms to Pounds function button... Ibs(Kilos)"},
    {"", "", "Custom function button..."},
    {"", "", "Custom function button..."},
    {"", "", "Custom function button..."},
    {"", "", "Custom function button..."},
    {"", "", "Custom function button..."},
    {"Edit", "", "Edit function buttons..."},
}};

}  // namespace

std::vector<ButtonDesign> KeypadDesign(QChar decimalSeparator) {
    // The list is written in index order, so keys[i].index is i for every key from 0 to 20.
    std::vector<ButtonDesign> keys = {
        Digit(0, 4050, 6210), Digit(1, 4050, 5400), Digit(2, 4860, 5400), Digit(3, 5670, 5400),
        Digit(4, 4050, 4590), Digit(5, 4860, 4590), Digit(6, 5670, 4590), Digit(7, 4050, 3780),
        Digit(8, 4860, 3780), Digit(9, 5670, 3780),
        Key(10, QString(decimalSeparator), 5670, 6210, 750, KeyBack, 20.25, 0, QStringLiteral("Positive or Negative...")),
        Key(11, QStringLiteral("CA"), 4050, 2160, 1215, Red, 18, 3, QStringLiteral("Clear All...")),
        Operator(12, QStringLiteral("+"), 2970, QStringLiteral("Addition...")),
        Operator(13, QStringLiteral("-"), 3780, QStringLiteral("Subtraction...")),
        Operator(14, QStringLiteral("x"), 4590, QStringLiteral("Multiplication...")),
        Operator(15, QStringLiteral("/"), 5400, QStringLiteral("Division...")),
        Key(16, QStringLiteral("C"), 5340, 2160, 1065, Red, 18, 3, QStringLiteral("Clear current number...")),
        Key(17, QStringLiteral("Del"), 6480, 2160, 975, Bgr(192, 192, 0), 18, 3, QStringLiteral("Back space...")),
        Operator(18, QStringLiteral("^"), 6210, QStringLiteral("Raise a number to the power of an exponent")),
        Key(19, QStringLiteral("+/-"), 5670, 2970, 750, KeyBack, 15.75),
        Key(20, QStringLiteral("%"), 4860, 2970, 750, KeyBack, 15.75),
    };
    // The 0 key spans two columns: the next column starts 810 twips on (4050 to 4860), and 810 +
    // 750 = 1560, so the key ends at 5610, before the separator key at 5670.
    keys[0].twips.setWidth(1560);
    return keys;
}

// Indices 0 to 10 and 17 give true; every other index gives false.
bool KeypadKeyRepeats(int index) { return (index >= 0 && index <= 10) || index == 17; }

// True for indices 0 to 20 except 11 and 16; out-of-range indices give false.
bool KeypadKeyCountsEveryClick(int index) { return index != 11 && index != 16 && index >= 0 && index <= 20; }

std::vector<ButtonDesign> ReducedKeypadDesign(QChar decimalSeparator) {
    const auto key = [](int index, const QString& caption, int x, int y, int width, uint32_t render) {
        return ButtonDesign{index, caption, QRect(x, y, width, 750), KeyBack, render, 20.25, 0, {}};
    };
    const auto digit = [&](int d, int x, int y) { return key(d, QString::number(d), x, y, 750, KeyBack); };
    constexpr uint32_t ClearBase = Bgr(200, 0, 0);
    // Rows sit at y 90, 900, 1710, 2520 and 3330. The operators take the right column beside the
    // figure rows instead of rows of their own, and 0 is given width 1560 directly.
    return {
        key(0, QStringLiteral("0"), 4050, 3330, 1560, KeyBack),
        digit(1, 4050, 2520), digit(2, 4860, 2520), digit(3, 5670, 2520),
        digit(4, 4050, 1710), digit(5, 4860, 1710), digit(6, 5670, 1710),
        digit(7, 4050, 900), digit(8, 4860, 900), digit(9, 5670, 900),
        key(10, QString(decimalSeparator), 5670, 3330, 750, KeyBack),
        key(11, QStringLiteral("CA"), 4050, 90, 750, ClearBase),
        key(12, QStringLiteral("+"), 6480, 900, 975, OperatorBase),
        key(13, QStringLiteral("-"), 6480, 1710, 975, OperatorBase),
        key(14, QStringLiteral("x"), 6480, 2520, 975, OperatorBase),
        key(15, QStringLiteral("/"), 6480, 3330, 975, OperatorBase),
        key(16, QStringLiteral("C"), 4860, 90, 1560, ClearBase),
    };
}

ButtonDesign PieValueDesign() {
    // Unlike the keypad keys, the Pi key is 735 twips high, on the GreyBack background with
    // KeyBack as its second colour.
    return ButtonDesign{0, QStringLiteral("Pi"), QRect(4050, 2970, 750, 735), GreyBack, KeyBack, 12, 0,
                        QStringLiteral("Value of Pi.")};
}

std::vector<ButtonDesign> MemoryKeyDesign() {
    // Listed by index; from left to right they stand M= at 4140, M+ at 5175 and MR at 6210.
    return {
        {0, QStringLiteral("M+"), QRect(5175, 1410, 975, 600), GreyBack, MemoryBase, 18, 3,
         QStringLiteral("Store selected value to memory...")},
        {1, QStringLiteral("MR"), QRect(6210, 1395, 1155, 600), GreyBack, MemoryBase, 18, 3,
         QStringLiteral("Memory Recall...")},
        {2, QStringLiteral("M="), QRect(4140, 1395, 975, 600), GreyBack, MemoryBase, 18, 3,
         QStringLiteral("Store total to memory...")},
    };
}

std::vector<ButtonDesign> FunctionButtonDesign() {
    // Three columns 855 apart and eight rows give the 24 places: k % 3 picks the column and k / 3
    // the row, so k = 13 lands at (8370, 4095).
    static constexpr std::array<int, 3> Columns = {7515, 8370, 9225};
    static constexpr std::array<int, 8> Rows = {1170, 1890, 2610, 3330, 4095, 4815, 5535, 6255};
    std::vector<ButtonDesign> buttons;
    for (int k = 0; k < static_cast<int>(FunctionTexts.size()); ++k) {
        const FunctionText& text = FunctionTexts[static_cast<size_t>(k)];
        // The first twelve buttons, rows 0 to 3, render with FirstFunctionBase and the rest with
        // LaterFunctionBase; each is 810 by 690 twips with border 3.
        buttons.push_back(ButtonDesign{k, QString::fromLatin1(text.caption),
                                       QRect(Columns[static_cast<size_t>(k % 3)], Rows[static_cast<size_t>(k / 3)], 810, 690),
                                       GreyBack, k < 12 ? FirstFunctionBase : LaterFunctionBase, 12, 3,
                                       QString::fromLatin1(text.toolTip)});
    }
    return buttons;
}

std::vector<FunctionButton> DefaultFunctionButtons() {
    return EngineButtons(DefaultFunctionButtonTexts());
}

FunctionButtonSet DefaultFunctionButtonTexts() {
    FunctionButtonSet buttons;
    // Entry k of the set takes row k of FunctionTexts, so each entry stays aligned with Stific(k).
    for (size_t k = 0; k < buttons.size(); ++k)
        buttons[k] = FunctionButtonTexts{QString::fromLatin1(FunctionTexts[k].caption),
                                         QString::fromLatin1(FunctionTexts[k].formula),
                                         QString::fromLatin1(FunctionTexts[k].toolTip)};
    return buttons;
}

std::vector<FunctionButton> EngineButtons(const FunctionButtonSet& buttons) {
    std::vector<FunctionButton> engine;
    // Keeps the set's order and drops the tool tips.
    for (const FunctionButtonTexts& button : buttons) engine.push_back(FunctionButton{button.caption, button.formula});
    return engine;
}
