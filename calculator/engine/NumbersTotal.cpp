/*
 * Walks the tape once, folding each entry into pass.total with Combine. TakeElement decides what
 * an entry is: a plain number, an Int, Fix or Roun rounding of the total, a built-in function, a
 * percentage of the total, or a function button whose formula, with argument and current total
 * substituted, goes to EvaluateFormula. Each entry runs in its own try, so a throw ends only that
 * entry. The reduced pass keeps the four basic operators and plain numbers only.
 */
#include "calculator/engine/NumbersTotal.h"

#include "calculator/engine/BuiltinFunctions.h"
#include "calculator/engine/Evalation.h"
#include "common/DecimalErrors.h"

#include <cmath>

namespace {

// "x" is multiplication. An entry under any other operator is skipped, except Int, Fix and Roun,
// which act whatever the operator.
bool IsOperator(QChar op) {
    return op == u'+' || op == u'-' || op == u'x' || op == u'/' || op == u'^';
}
// The reduced pass has no power.
bool IsReducedOperator(QChar op) { return op == u'+' || op == u'-' || op == u'x' || op == u'/'; }

CalcNumber Combine(const CalcNumber& total, QChar op, const CalcNumber& value) {
    switch (op.unicode()) {
    case u'+': return total + value;
    case u'-': return total - value;
    case u'x': return total * value;
    case u'/': return total / value;
    // Reached only for "^", since each caller passes only an operator its pass accepts.
    default: return CalcNumber::Power(total, value);
    }
}

// Every occurrence of `removed` and every ")" goes, so "Roun(2)" leaves "2".
QString WithoutAll(QString text, QStringView removed) {
    text.remove(removed.toString());
    text.remove(u')');
    return text;
}

// The places of a Roun entry: the number its text starts with once "Roun(" and ")" are gone,
// read with "." whatever the locale, rounded half to even to a whole number.
int RoundingPlaces(const QString& text) {
    const double n = std::nearbyint(LeadingNumberValue(WithoutAll(text, u"Roun(")));
    if (n < 0.0) {
        throw RuntimeError(RuntimeErrorNumber::InvalidProcedureCall, QStringLiteral("Invalid procedure call"));
    }
    return n > 1000.0 ? 1000 : static_cast<int>(n);  // beyond any type's places: unchanged
}

// p = q / 100 * total, then combined by the operator; "x" makes p the total.
CalcNumber PercentStep(const CalcNumber& total, QChar op, const QString& text, NumberSeparators separators) {
    QString q = text;
    q.remove(u'%');
    // Total 200 and "15%": p is 30, so "+" gives 230, "-" 170 and "x" 30.
    const CalcNumber p = CalcNumber(ReadDecimalText(q, separators) / Decimal::FromInt64(100)) * total;
    return op == u'x' ? p : Combine(total, op, p);
}

const FunctionButton* FindFormulaButton(const QString& text, std::span<const FunctionButton> buttons) {
    for (const FunctionButton& button : buttons) {
        // The first button, in span order, whose caption followed by "(" appears anywhere in the
        // text wins.
        if (text.contains(button.caption + u'(')) return &button;
    }
    return nullptr;
}

CalcNumber FormulaValue(const FunctionButton& button, const QString& text, const CalcNumber& total,
                        NumberSeparators separators) {
    // Entry "F(3)" with formula "X*T" and total 10 becomes "3*10"; every "X" and "T" is replaced.
    QString argument = WithoutAll(text, QString(button.caption + u'('));
    if (argument.isEmpty()) argument = QStringLiteral("0");
    QString formula = button.formula;
    formula.replace(u'X', argument);
    // A total whose text is "-5" turns "X-T" into "3--5", which the evaluator reads as 3 - (-5).
    formula.replace(u'T', total.PlainText(separators.decimal));
    // An error text is no number, so it fails here like any other failure.
    return ReadDecimalText(EvaluateFormula(formula, separators.decimal), separators);
}

// One element of the full engine. Throws when the step fails.
void TakeElement(NumbersTotal& pass, const TapeValue& value, QChar op, std::span<const FunctionButton> buttons,
                 NumberSeparators separators) {
    // Numbers go straight to the operator step: their text can hold none of the names below.
    if (!value.IsText()) {
        // An empty number, or one under an unknown operator, is skipped without failing.
        if (value.IsEmpty() || !IsOperator(op)) return;
        pass.total = Combine(pass.total, op, value.ReadDecimal(separators));
        return;
    }
    const QString& t = value.TextValue();
    // A text holding "Int" anywhere acts on the total, tested before "Fix" and "Roun(".
    if (t.contains(u"Int")) {
        pass.total = pass.total.Int();
        return;
    }
    if (t.contains(u"Fix")) {
        pass.total = pass.total.Fix();
        return;
    }
    if (t.contains(u"Roun(")) {
        pass.total = pass.total.Round(RoundingPlaces(t));
        return;
    }
    if (!IsOperator(op)) return;

    // Built-in names are tried before "%" and formula buttons, so a text matching both goes to the
    // built-in.
    if (const BuiltinFunction* f = FindBuiltinFunction(t)) {
        if (!f->errorPrefix.isEmpty()) pass.errorPrefix = f->errorPrefix.toString();
        const double argument = ReadDoubleText(WithoutAll(t, f->test), separators);
        pass.total = Combine(pass.total, op, f->compute(argument));
        return;
    }
    if (t.contains(u'%')) {
        pass.total = PercentStep(pass.total, op, t, separators);
        return;
    }
    if (const FunctionButton* button = FindFormulaButton(t, buttons)) {
        pass.errorPrefix = button->caption + u' ';
        pass.total = Combine(pass.total, op, FormulaValue(*button, t, pass.total, separators));
        return;
    }
    // Any other text is read as a number; if that throws, the caller records the failure and keeps
    // the total.
    pass.total = Combine(pass.total, op, value.ReadDecimal(separators));
}

}  // namespace

// Only a RuntimeError numbered Overflow is Overflow; every other exception is Other.
StepFailure ClassifyFailure(const std::exception& failure) {
    const auto* error = dynamic_cast<const RuntimeError*>(&failure);
    return error != nullptr && error->Number() == RuntimeErrorNumber::Overflow ? StepFailure::Overflow
                                                                               : StepFailure::Other;
}

// lastFailure is overwritten by each failing entry, so only the kind of the last failure survives.
NumbersTotal RunNumbersPass(const Tape& tape, std::span<const FunctionButton> buttons, NumberSeparators separators) {
    NumbersTotal pass;
    for (int i = 0; i < tape.Length(); ++i) {
        try {
            TakeElement(pass, tape.Value(i), tape.Op(i), buttons, separators);
        } catch (const std::exception& failure) {
            pass.lastFailure = ClassifyFailure(failure);
        }
    }
    return pass;
}

// Entries under "^" or an unknown operator are skipped, and each value is read as a plain number.
NumbersTotal RunReducedNumbersPass(const Tape& tape, NumberSeparators separators) {
    NumbersTotal pass;
    for (int i = 0; i < tape.Length(); ++i) {
        const QChar op = tape.Op(i);
        if (!IsReducedOperator(op)) continue;
        try {
            pass.total = Combine(pass.total, op, tape.Value(i).ReadDecimal(separators));
        } catch (const std::exception& failure) {
            pass.lastFailure = ClassifyFailure(failure);
        }
    }
    return pass;
}
