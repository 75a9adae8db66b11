#pragma once
// The function-button editor without its window: working copies of the 23 editable buttons,
// the button being edited, and what "Use" hands back. Nothing typed is checked.
#include "calculator/engine/CalculatorSettingsFile.h"

#include <QStringList>
#include <array>

inline const QString ButtonNameRefusedNotice =
    QStringLiteral("A button's name stands on one line; a name with a line break cannot be kept.");

using FunctionButtonSet = std::array<FunctionButtonTexts, EditableFunctionButtons>;

// The totals engine's own functions, in the order the editor's name list shows them.
const QStringList& BuiltinFunctionNames();
// Case counts: "sin" is a name of a button's own.
bool IsBuiltinFunctionName(const QString& name);

class FunctionButtonEditor {
public:
    // Fresh from the calculator's buttons; a reload keeps the button being edited.
    void Load(const FunctionButtonSet& buttons) { working_ = buttons; }
    void Select(int index);
    void SetName(const QString& name) { Current().caption = name; }
    void SetFormula(const QString& formula) { Current().formula = formula; }
    void SetToolTip(const QString& tip) { Current().toolTip = tip; }

    int EditIndex() const { return editIndex_; }
    const FunctionButtonTexts& Button(int index) const { return working_.at(static_cast<size_t>(index)); }
    // A built-in name needs no formula: the formula box is hidden for it.
    bool FormulaShown() const { return !IsBuiltinFunctionName(Button(editIndex_).caption); }
    // What "Use" gives the calculator: the working copies with their formulas in capitals,
    // so that an "x" or "t" typed in lower case stands for the argument and the total.
    FunctionButtonSet Applied() const;

private:
    FunctionButtonTexts& Current() { return working_.at(static_cast<size_t>(editIndex_)); }

    FunctionButtonSet working_{};
    int editIndex_ = 0;
};
