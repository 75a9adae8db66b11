#include "calculator/engine/Evalation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const Overflow = "<overflow>";
const char* const Failure = "<failure>";

std::string Outcome(Evalation& evaluation, const QString& formula) {
    try {
        return evaluation.EvaluateFormula(formula).toStdString();
    } catch (const RuntimeError& e) {
        return e.Number() == RuntimeErrorNumber::Overflow ? Overflow : Failure;
    }
}

std::string Evaluate(const QString& formula) {
    Evalation evaluation;
    return Outcome(evaluation, formula);
}

struct FormulaCase {
    const char* formula;
    const char* expected;
};

const FormulaCase FormulaCases[] = {
    // Precedence and brackets.
    {"1+2*3", "7"},
    {"10-2-3", "5"},
    {"2*(3+4)", "14"},
    {"2 * ( 3 + 4 ) ^ 2 - 10 / 4", "95.5"},
    {"((2))", "2"},
    {"5-(2-3)", "6"},
    // Division before multiplication, each quotient rounded first.
    {"8/2*2", "8"},
    {"2*3/4", "1.5"},
    {"3*1/3", "0.9999999999999999999999999999"},
    {"(1/3)*3", "0.9999999999999999999999999999"},
    {"100/3", "33.333333333333333333333333333"},
    // Powers in double precision, 15 significant digits.
    {"2^0.5", "1.4142135623731"},
    {"2^-1", "0.5"},
    {"10^20", "100000000000000000000"},
    {"2^3^2", "64"},
    {"5^", "1"},
    // A power binds tighter than a minus between two operands; a sign that belongs to the
    // number (leading, after an operator, or from a bracket's negative value) is kept.
    {"2-3^2", "-7"},
    {"2+3^2", "11"},
    {"10-2^3*2", "-6"},
    {"2-4^0.5", "0"},
    {"-2^2", "4"},
    {"(0-3)^2", "9"},
    {"5-(0-3)^2", "-4"},
    {"5--3^2", "-4"},
    {"2*-3^2", "18"},
    // Signs.
    {"5--3", "8"},
    {"5+-3", "2"},
    {"5-+3", "2"},
    {"5++3", "8"},
    {"5*-3", "-15"},
    {"-5", "-5"},
    {"--5", "5"},
    // "," is a decimal point; nothing joins a value to its neighbours.
    {"1,5*2", "3"},
    {"1,000", "1"},
    {"2(3)", "23"},
    {"(2)(3)", "23"},
    {"2x3", "Error - Token"},
    {"(a", "Error - Token"},
    {"2\t+3", "Error - Token"},
    {"", "Error"},
    {"    ", "Error"},
    {"(2+3", "Error - ()"},
    {"2+3)", "Error - ()"},
    {")2(", "Error - ()"},
    {"+5", "Error - Sign"},
    {"*5", "Error - Sign"},
    {"5-", "Error - Sign"},
    {"5*-*3", "Error - Sign"},
    {"(^2)", "Error - Sign"},
    {"5/0", "Error - Division"},
    {"5/-0", "Error - Division"},
    {"5/0.0", "Error - Division"},
    {"5/", "Error - Division"},
    {"10^30/0", "Error - Division"},  // the dividend is never read
    // Failures handed to the caller.
    {"5*", Failure},
    {"1.2.3+1", Failure},
    {"()", Failure},
    {"5---2", Failure},
    {"(0-8)^0.5", Failure},
    {"10^30", Overflow},
    {"10^400", Overflow},
    {"0^-1", Overflow},
    {"79228162514264337593543950335+1", Overflow},
    {"79228162514264337593543950335*2", Overflow},
};

TEST(Evaluator, Formulas) {
    for (const FormulaCase& c : FormulaCases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(Evaluate(QString::fromLatin1(c.formula)), c.expected);
    }
}

TEST(Evaluator, RawTokenLimitPerGroup) {
    // "-1" and 49 times "+1": 100 raw tokens ending in a number.
    const QString hundred = QStringLiteral("-1") + QStringLiteral("+1").repeated(49);
    EXPECT_EQ(Evaluate(hundred), "48");
    EXPECT_EQ(Evaluate(QStringLiteral("1") + QStringLiteral("+1").repeated(50)), Failure);
    // The limit is per group: brackets split a long formula.
    EXPECT_EQ(Evaluate(u'(' + hundred + u')' + u'+' + u'(' + hundred + u')'), "96");
}

TEST(Evaluator, FormulaLongerThanTheLimitIsAnOverflow) {
    EXPECT_EQ(Evaluate(QStringLiteral("(1)").repeated(10922) + QStringLiteral("+1")), Overflow);
    // Also when the formula only grows that long as its groups are replaced by their values.
    EXPECT_EQ(Evaluate(QStringLiteral("(1/3)+").repeated(5000) + QStringLiteral("0")), Overflow);
}

TEST(Evaluator, ResultUsesTheGivenDecimalSeparator) {
    EXPECT_EQ(EvaluateFormula(QStringLiteral("1/4"), u','), u"0,25");
    EXPECT_EQ(EvaluateFormula(QStringLiteral("1,5+1"), u','), u"2,5");
    EXPECT_EQ(EvaluateFormula(QStringLiteral("1.5+1"), u'.'), u"2.5");
}

TEST(Evaluator, FailedEvaluationLeavesNothingForTheNext) {
    Evalation evaluation;
    EXPECT_EQ(Outcome(evaluation, QStringLiteral("5/0")), "Error - Division");
    EXPECT_EQ(Outcome(evaluation, QStringLiteral("1+1")), "2");
    EXPECT_EQ(Outcome(evaluation, QStringLiteral("10^30")), Overflow);
    EXPECT_EQ(Outcome(evaluation, QStringLiteral("2*(3+4)")), "14");
    EXPECT_EQ(Outcome(evaluation, QStringLiteral("(2+3")), "Error - ()");
    EXPECT_EQ(Outcome(evaluation, QStringLiteral("7")), "7");
}

}  // namespace
