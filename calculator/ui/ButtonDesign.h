#pragma once
// The designed push buttons of the calculator window: place and size in twips, colours as
// &HBBGGRR, font size, border and tool tip. The window makes each a SuperButton from these.
#include "calculator/engine/TotalsEngine.h"
#include "calculator/ui/FunctionButtonEditor.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

struct ButtonDesign {
    int index = 0;
    QString caption;
    QRect twips;
    uint32_t back = 0;
    uint32_t render = 0;
    double fontSize = 0;
    int border = 0;
    QString toolTip;
};

// CalC_Button(0..20) by index; the caption of key 10 is the locale's decimal separator.
std::vector<ButtonDesign> KeypadDesign(QChar decimalSeparator);
// Held down, the figures, the separator and "Del" repeat as typing does; every other key of
// either keypad (an operator, "CA", "C", "+/-", "%") is a command that acts once per press.
bool KeypadKeyRepeats(int index);
// Every click of these keys does something, a quick second one too (a double click): the
// figures, the separator and "Del", the operators, which each move on to a new element, "+/-"
// and "%". "CA" and "C" leave the row as the first click left it.
bool KeypadKeyCountsEveryClick(int index);
// The accounting program's reduced keypad: CalC_Button(0..16) by index.
std::vector<ButtonDesign> ReducedKeypadDesign(QChar decimalSeparator);
ButtonDesign PieValueDesign();
// MemoryRc(0..2) by index.
std::vector<ButtonDesign> MemoryKeyDesign();
// Stific(0..23) with their starting captions and tool tips.
std::vector<ButtonDesign> FunctionButtonDesign();
// The starting captions and formulas of Stific(0..22), as the totals read them.
std::vector<FunctionButton> DefaultFunctionButtons();
// The starting captions, formulas and tool tips of Stific(0..22).
FunctionButtonSet DefaultFunctionButtonTexts();
// The captions and formulas of a set, as the totals read them.
std::vector<FunctionButton> EngineButtons(const FunctionButtonSet& buttons);
