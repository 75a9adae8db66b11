/*
 * Each function of an argument wraps its <cmath> result in the checked helpers. A fixed table
 * pairs each function with the text that selects it. FindBuiltinFunction walks the table in order.
 */
#include "calculator/engine/BuiltinFunctions.h"

#include "calculator/engine/CheckedDouble.h"

#include <array>
#include <cmath>

namespace {

double Sin(double a) { return CheckedResult(std::sin(a)); }
double Cos(double a) { return CheckedResult(std::cos(a)); }
double Tan(double a) { return CheckedResult(std::tan(a)); }
double Log(double a) { return CheckedLogarithm(a); }
double Exp(double a) { return CheckedResult(std::exp(a)); }
double Sqr(double a) { return CheckedSquareRoot(a); }
// Cotangent, cosecant and secant are reciprocals taken through CheckedDivide, so a zero tangent,
// sine or cosine goes through its divisor check.
double Cot(double a) { return CheckedDivide(1.0, std::tan(a)); }
double Csc(double a) { return CheckedDivide(1.0, std::sin(a)); }
double Sec(double a) { return CheckedDivide(1.0, std::cos(a)); }
// The arc sine and cosine through the arc tangent: at 1 and -1 the divisor is 0, beyond
// them the square root has no real value.
double Asin(double a) { return std::atan(CheckedDivide(a, CheckedSquareRoot(1.0 - a * a))); }
double Acos(double a) {
    // Adding 2·atan(1), which is π/2, turns the arc tangent of −a/√(1−a²) into the arc cosine: at
    // a = 0 it gives atan(0) + π/2 = π/2.
    return std::atan(CheckedDivide(-a, CheckedSquareRoot(1.0 - a * a))) + 2.0 * std::atan(1.0);
}
double Atan(double a) { return CheckedResult(std::atan(a)); }

// Table order decides between two names in one text: "Cos(Sin(1))" finds Sin, because Sin comes
// first. The tests are case-sensitive, so "Sin(" never matches inside "Asin(".
const std::array<BuiltinFunction, 12> Functions{{
    {u"Sin(", {}, Sin},
    {u"Cos(", {}, Cos},
    {u"Tan(", {}, Tan},
    {u"Log(", {}, Log},
    {u"Exp(", {}, Exp},
    {u"Sqr(", {}, Sqr},
    {u"Cot(", {}, Cot},
    {u"Csc(", {}, Csc},
    {u"Sec(", {}, Sec},
    {u"Asin(", u"Asin ", Asin},
    {u"Acos(", u"Acos ", Acos},
    {u"Atan(", u"Atan ", Atan},
}};

}  // namespace

const BuiltinFunction* FindBuiltinFunction(const QString& text) {
    // Every test ends in "(", so a text without one cannot match.
    if (!text.contains(u'(')) return nullptr;
    for (const BuiltinFunction& f : Functions) {
        if (text.contains(f.test)) return &f;
    }
    return nullptr;
}
