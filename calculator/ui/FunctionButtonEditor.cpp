/*
 * Holds the fixed list of built-in function names, keeps the selected button in range and makes
 * the copies that Use hands back.
 */
#include "calculator/ui/FunctionButtonEditor.h"

#include <algorithm>

const QStringList& BuiltinFunctionNames() {
    static const QStringList names = {
        QStringLiteral("Exp"),  QStringLiteral("Log"),  QStringLiteral("Sqr"),  QStringLiteral("Sin"),
        QStringLiteral("Cos"),  QStringLiteral("Tan"),  QStringLiteral("Cot"),  QStringLiteral("Csc"),
        QStringLiteral("Sec"),  QStringLiteral("Asin"), QStringLiteral("Acos"), QStringLiteral("Atan"),
        QStringLiteral("Fix"),  QStringLiteral("Int"),  QStringLiteral("Roun")};
    return names;
}

bool IsBuiltinFunctionName(const QString& name) {
    return BuiltinFunctionNames().contains(name, Qt::CaseSensitive);
}

void FunctionButtonEditor::Select(int index) {
    // Out-of-range indexes snap to the nearest end: -3 selects button 0, and any index past the
    // last selects the last button.
    editIndex_ = std::clamp(index, 0, EditableFunctionButtons - 1);
}

FunctionButtonSet FunctionButtonEditor::Applied() const {
    FunctionButtonSet applied = working_;
    // Only the formulas are capitalised. Captions and tool tips go back as typed, and working_ is
    // left unchanged.
    for (FunctionButtonTexts& button : applied) button.formula = button.formula.toUpper();
    return applied;
}
