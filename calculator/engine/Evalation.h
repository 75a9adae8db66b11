#pragma once
// Evaluates the arithmetic formula of a function button: numbers, "+", "-", "*", "/", "^" and
// brackets, nothing else. It works on the text itself: the innermost bracket group is reduced
// to the text of its value and put back in place of the group until no bracket is left.
//
// The evaluator's own checks come back as texts ("Error", "Error - Token", "Error - ()",
// "Error - Sign", "Error - Division"). Everything else that goes wrong is thrown and left to
// the caller: ArithmeticOverflow for an overflow (a result beyond the Decimal range, a power
// beyond the double range, a formula longer than 32767 characters), another RuntimeError for
// any other failure (a token that is no number, a power without a real value, a group of more
// than 100 raw tokens).
#include "common/Decimal.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct EvalToken {
    int Kind = 0;  // 0 empty, 1 number, 2 operator
    QString Text;
    // A number read straight from the group names its characters in GroupText instead of
    // holding a copy in Text (Start -1: the characters are in Text).
    qsizetype Start = -1;
    qsizetype Length = 0;
    // A number after a "-" that stands between two operands: the minus applies after any
    // power of the number, so 2-3^2 is 2 - 9.
    bool Subtracted = false;
    // The value once known, so that results need not round-trip through text: a product,
    // quotient or sum keeps Value, a power the double, which is read as a Decimal from its
    // 15 significant digits as its text would be. The Text of a computed value stays empty.
    std::optional<Decimal> Value;
    std::optional<double> PowerValue;
};

class Evalation {
public:
    static constexpr int MaxFormulaLength = 32767;
    static constexpr int MaxRawTokens = 100;

    // The result comes back with the given decimal separator; the formula may use "." or ",".
    QString EvaluateFormula(const QString& formula, QChar decimalSeparator = u'.');

    static QString StripSpaces(const QString& text);
    void CheckTokens();
    void CheckBrackets();
    void FindInnermostGroup();
    void SplitTokens();
    void ReduceTokens();
    int FindToken(const QString& text, int start) const;

    bool EvalError = false;
    QString EvalMessage;
    QString EvalText;
    int GroupOpen = 0;
    int GroupClose = 0;
    QString GroupText;
    std::vector<EvalToken> EvalTokens;  // slot i is EvalTokens[i - 1]
    int EvalTokenCount = 0;

private:
    void Fail(const QString& message);
    const EvalToken& RawToken(int slot) const;
    QStringView TokenText(const EvalToken& token) const;
    Decimal ReadSlot(int slot);
    void CloseUp(int slot);

    std::array<EvalToken, MaxRawTokens + 2> rawTokens_;  // slots 1..100; 0 unused
    int rawTokensUsed_ = 0;  // slots that may hold something from the last group
    Decimal groupValue_;
};

// The program's evaluator (one per thread; every evaluation resets what it reads).
QString EvaluateFormula(const QString& formula, QChar decimalSeparator = u'.');
