/*
 * Evaluates a formula by repeated text substitution. After the character and bracket checks, each
 * pass finds the innermost bracket group, splits it into raw token slots, folds signs into the
 * numbers, reduces the tokens to one value and splices that value's text back into EvalText.
 * Reduction takes powers, then divisions, then multiplications, then a signed sum; once signs are
 * folded no "+" or "-" operator token is left. Check failures end the call with a message text,
 * while reading and arithmetic failures throw.
 */
#include "calculator/engine/Evalation.h"

#include "calculator/engine/CheckedDouble.h"
#include "calculator/engine/TapeValue.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int KindEmpty = 0;
constexpr int KindNumber = 1;
constexpr int KindOperator = 2;

// The 19 characters a formula may hold: "()0123456789+-^/*.,".
bool IsAllowedCharacter(QChar c) {
    switch (c.unicode()) {
    case u'(': case u')': case u'+': case u'-': case u'^': case u'/': case u'*': case u'.': case u',':
        return true;
    default:
        return c >= u'0' && c <= u'9';
    }
}
// Tokens hold "." only ("," is turned into it), power results use "." too.
constexpr NumberSeparators TokenSeparators{u'.', QChar()};

bool IsDigitOrPoint(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }
bool IsOperatorCharacter(QChar c) {
    return c == u'+' || c == u'-' || c == u'/' || c == u'*' || c == u'^';
}
// Shared texts, so that an operator token costs no allocation.
const QString& OperatorText(QChar c) {
    static const QString Plus = QStringLiteral("+");
    static const QString Minus = QStringLiteral("-");
    static const QString Times = QStringLiteral("*");
    static const QString Divide = QStringLiteral("/");
    static const QString Power = QStringLiteral("^");
    switch (c.unicode()) {
    case u'+': return Plus;
    case u'-': return Minus;
    case u'*': return Times;
    case u'/': return Divide;
    default: return Power;
    }
}

// Only a one-character operator token counts; a number token such as "-3" is excluded by its Kind.
bool IsSign(const EvalToken& t) {
    return t.Kind == KindOperator && t.Text.size() == 1 && (t.Text.front() == u'+' || t.Text.front() == u'-');
}

// A sign put in front of a number's characters.
QString Joined(const QString& sign, QStringView number) {
    QString text;
    text.reserve(sign.size() + number.size());
    text.append(sign);
    text.append(number);
    return text;
}

// A number that owns its text (Start stays -1), used once a sign has been joined on, so TokenText
// reads Text instead of GroupText.
EvalToken NumberToken(QString text, bool subtracted = false) {
    EvalToken t;
    t.Kind = KindNumber;
    t.Text = std::move(text);
    t.Subtracted = subtracted;
    return t;
}

}  // namespace

// Each thread reuses one evaluator, so its vector and raw slots keep their storage between calls;
// the per-call and per-group state is reset where it is used.
QString EvaluateFormula(const QString& formula, QChar decimalSeparator) {
    thread_local Evalation evaluation;
    return evaluation.EvaluateFormula(formula, decimalSeparator);
}

QString Evalation::EvaluateFormula(const QString& formula, QChar decimalSeparator) {
    EvalError = false;
    EvalMessage.clear();
    if (formula.size() > MaxFormulaLength) throw ArithmeticOverflow();
    // Spaces go before any check, so "1 2" is read as 12 and a formula of spaces alone gives
    // "Error".
    EvalText = formula.contains(u' ') ? StripSpaces(formula).toUpper() : formula.toUpper();
    if (EvalText.isEmpty()) return QStringLiteral("Error");

    // Each check ends the call with its message text instead of throwing.
    CheckTokens();
    if (EvalError) return EvalMessage;
    CheckBrackets();
    if (EvalError) return EvalMessage;

    // One innermost group per pass; when no bracket is left (GroupOpen 0) the group is the whole
    // text and its value is the result.
    for (;;) {
        FindInnermostGroup();
        SplitTokens();
        if (EvalError) return EvalMessage;
        ReduceTokens();
        if (EvalError) return EvalMessage;
        // GroupText already holds the value with "."; any other separator formats groupValue_
        // again.
        if (GroupOpen == 0) return decimalSeparator == u'.' ? GroupText : groupValue_.ToPlainText(decimalSeparator);
        // Nothing goes between the value and its neighbours: 2(3) is 23, 5-(2-3) is 5--1.
        QString replaced;
        // For "2*(1+2)", GroupOpen 3 and GroupClose 7 give "2*" + "3" + "" = "2*3".
        replaced.reserve(EvalText.size() - (GroupClose - GroupOpen + 1) + GroupText.size());
        replaced.append(QStringView(EvalText).left(GroupOpen - 1));
        replaced.append(GroupText);
        replaced.append(QStringView(EvalText).mid(GroupClose));
        EvalText = std::move(replaced);
        // Tested again after each splice, because a value's text can be longer than the bracketed
        // group it replaces.
        if (EvalText.size() > MaxFormulaLength) throw ArithmeticOverflow();
    }
}

QString Evalation::StripSpaces(const QString& text) {
    QString out = text;
    out.remove(u' ');
    return out;
}

void Evalation::Fail(const QString& message) {
    EvalError = true;
    EvalMessage = message;
}

void Evalation::CheckTokens() {
    // Stops at the first character outside the allowed set; any letter gives "Error - Token".
    for (const QChar c : std::as_const(EvalText)) {
        if (!IsAllowedCharacter(c)) {
            Fail(QStringLiteral("Error - Token"));
            return;
        }
    }
}

// A ")" with no open "(" before it fails at once, so ")(" is rejected although the counts match;
// this balance lets FindInnermostGroup take every first ")" as having a "(" before it.
void Evalation::CheckBrackets() {
    int open = 0;
    for (const QChar c : std::as_const(EvalText)) {
        if (c == u'(') {
            ++open;
        } else if (c == u')') {
            if (open == 0) {
                Fail(QStringLiteral("Error - ()"));
                return;
            }
            --open;
        }
    }
    if (open != 0) Fail(QStringLiteral("Error - ()"));
}

void Evalation::FindInnermostGroup() {
    GroupOpen = 0;
    GroupClose = 0;
    // GroupOpen ends on the last "(" before the first ")", a group holding no other bracket; both
    // positions are 1-based so that 0 means none.
    for (int i = 0; i < EvalText.size(); ++i) {
        if (EvalText.at(i) == u'(') {
            GroupOpen = i + 1;
        } else if (EvalText.at(i) == u')') {
            GroupClose = i + 1;
            break;
        }
    }
    // GroupOpen is the "(" index plus 1, so mid starts just after it: "(2+3)" gives GroupOpen 1,
    // GroupClose 5 and mid(1, 3) = "2+3".
    GroupText = GroupOpen > 0 ? EvalText.mid(GroupOpen, GroupClose - GroupOpen - 1) : EvalText;
}

const EvalToken& Evalation::RawToken(int slot) const {
    // Slots above MaxRawTokens throw SubscriptOutOfRange; SplitTokens calls this for the slots it
    // fills or reads, which limits a group to 100 raw tokens.
    if (slot > MaxRawTokens) {
        throw RuntimeError(RuntimeErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    }
    return rawTokens_[static_cast<size_t>(slot)];
}

void Evalation::SplitTokens() {
    // Clears slots 0 through rawTokensUsed_, the last group's numbers and operators, instead of
    // all 102.
    for (int i = 0; i <= rawTokensUsed_ && i <= MaxRawTokens + 1; ++i) rawTokens_[static_cast<size_t>(i)] = EvalToken();
    rawTokensUsed_ = 0;
    EvalTokens.clear();
    EvalTokenCount = 1;

    if (GroupText.contains(u',')) GroupText.replace(u',', u'.');
    int r = 1;
    qsizetype numberStart = -1;  // where the number in slot r began
    // A number's characters are not copied: the slot records where they start in GroupText and how
    // many there are.
    const auto closeNumber = [&](qsizetype end) {
        if (numberStart >= 0) {
            rawTokens_[static_cast<size_t>(r)].Start = numberStart;
            rawTokens_[static_cast<size_t>(r)].Length = end - numberStart;
        }
        numberStart = -1;
    };
    // "2*-3" fills slot 1 with 2, slot 2 with "*", slot 3 with "-" and slot 4 with 3; r ends at 4.
    for (qsizetype i = 0; i < GroupText.size(); ++i) {
        const QChar c = GroupText.at(i);
        if (IsDigitOrPoint(c)) {
            // Digits and points run into one token, so 1.2.3 is a single number.
            RawToken(r);
            rawTokensUsed_ = r;
            if (numberStart < 0) numberStart = i;
            rawTokens_[static_cast<size_t>(r)].Kind = KindNumber;
        } else if (IsOperatorCharacter(c)) {
            closeNumber(i);
            // After a number the operator takes a new slot; after another operator slot r is
            // already fresh, since each operator moves r past itself.
            if (RawToken(r).Kind != KindEmpty) ++r;
            RawToken(r);
            rawTokensUsed_ = r;
            EvalToken& slot = rawTokens_[static_cast<size_t>(r)];
            slot.Kind = KindOperator;
            slot.Text = OperatorText(c);
            ++r;
        }
    }
    // When the text ends with an operator, r is an empty slot that the walk below still visits.
    closeNumber(GroupText.size());
    RawToken(r);

    // Only "-" may open a group, as in "-1*2" left by splicing "(0-1)*2"; a leading "*", "/", "^"
    // or "+" fails.
    if (RawToken(1).Kind == KindOperator && RawToken(1).Text != QLatin1String("-")) {
        Fail(QStringLiteral("Error - Sign"));
        return;
    }

    // Fold signs into the numbers after them. A sign right after a number is the operator
    // between two operands and is kept beside the number (Subtracted) so that a power of
    // that number is taken before the subtraction; a sign anywhere else belongs to the number.
    int j = 1;
    while (j <= r) {
        EvalToken& t = rawTokens_[static_cast<size_t>(j)];
        RawToken(j);
        if (!IsSign(t)) {
            // Each raw token is read once the walk has passed it, so it can be moved.
            if (t.Kind != KindNumber) t.Kind = KindOperator;
            EvalTokens.push_back(std::move(t));
            ++j;
            continue;
        }
        // In "2-3" the "-" follows the number 2, so 3 is pushed with Subtracted and no operator
        // token remains; the sum gives 2 - 3.
        const bool betweenOperands = !EvalTokens.empty() && EvalTokens.back().Kind == KindNumber;
        const bool minus = t.Text.front() == u'-';
        EvalToken& next = rawTokens_[static_cast<size_t>(j + 1)];
        RawToken(j + 1);
        if (next.Kind == KindNumber) {
            if (betweenOperands) {
                next.Subtracted = minus;
                EvalTokens.push_back(std::move(next));
            } else {
                // Otherwise the sign joins the number's text: "2*-3" yields 2, "*" and "-3".
                EvalTokens.push_back(NumberToken(Joined(t.Text, TokenText(next))));
            }
            j += 2;
        } else if (IsSign(next)) {
            EvalToken& after = rawTokens_[static_cast<size_t>(j + 2)];
            RawToken(j + 2);
            if (betweenOperands && after.Kind == KindNumber) {
                // "5--1", left by 5-(2-3), becomes 5 and "-1" with Subtracted, summed as 5 - (-1)
                // = 6.
                EvalTokens.push_back(NumberToken(Joined(next.Text, TokenText(after)), minus));
            } else if (t.Text == next.Text) {
                // Two signs in a row; a third is taken as a number and fails when read.
                after.Kind = KindNumber;
                EvalTokens.push_back(std::move(after));
            } else {
                // Two different signs not between operands make the number negative: "2*+-3" and
                // "2*-+3" both give -3.
                EvalTokens.push_back(NumberToken(Joined(QStringLiteral("-"), TokenText(after))));
            }
            j += 3;
        } else {
            // A sign followed by "*", "/", "^" or nothing, as in "2-" or "2-*3", has no operand.
            Fail(QStringLiteral("Error - Sign"));
            return;
        }
    }
    EvalTokenCount = static_cast<int>(EvalTokens.size());
}

// A computed token has Start -1 and empty Text, so its text is empty; its value is in Value or
// PowerValue.
QStringView Evalation::TokenText(const EvalToken& token) const {
    if (token.Start < 0) return token.Text;
    return QStringView(GroupText).mid(token.Start, token.Length);
}

// Matches Text only, so number tokens, whose Text is empty or a signed number, do not match an
// operator; gives the 1-based slot or 0.
int Evalation::FindToken(const QString& text, int start) const {
    for (int i = start; i <= EvalTokenCount; ++i) {
        const QString& candidate = EvalTokens[static_cast<size_t>(i - 1)].Text;
        if (candidate.size() == text.size() && std::equal(candidate.begin(), candidate.end(), text.begin())) return i;
    }
    return 0;
}

// A missing operand, such as after a trailing operator, is out of range and throws; the value is
// cached in the token.
Decimal Evalation::ReadSlot(int slot) {
    if (slot < 1 || slot > EvalTokenCount) ThrowTypeMismatch();
    EvalToken& t = EvalTokens[static_cast<size_t>(slot - 1)];
    if (!t.Value) {
        // A power result is read back from its 15 significant digits, as its text would be.
        t.Value = t.PowerValue ? Decimal::FromDouble(*t.PowerValue) : ReadDecimalText(TokenText(t), TokenSeparators);
    }
    return *t.Value;
}

// Slot `slot` took the value of itself, the operator after it and the operand after that.
void Evalation::CloseUp(int slot) {
    // Erases 0-based indexes slot and slot+1, the operator and right operand; min keeps the range
    // inside the vector when the operator is last.
    const auto first = EvalTokens.begin() + slot;
    const auto last = EvalTokens.begin() + std::min(slot + 2, EvalTokenCount);
    EvalTokens.erase(first, last);
    EvalTokenCount = static_cast<int>(EvalTokens.size());
}

void Evalation::ReduceTokens() {
    const auto operand = [this](int slot) -> const EvalToken& {
        static const EvalToken none;
        return slot >= 1 && slot <= EvalTokenCount ? EvalTokens[static_cast<size_t>(slot - 1)] : none;
    };
    // The result takes the left operand's Subtracted: in "1-2^2" the 4 stays subtracted, giving
    // -3, while "-2^2" joined the sign into the base and gives 4.
    const auto store = [this](int slot, EvalToken&& result) {
        EvalToken& target = EvalTokens[static_cast<size_t>(slot - 1)];
        result.Kind = KindNumber;
        result.Subtracted = target.Subtracted;
        target = std::move(result);
        CloseUp(slot);
    };

    // Powers, left first: 2^3^2 is 64.
    for (int i = FindToken(QStringLiteral("^"), 1); i > 0; i = FindToken(QStringLiteral("^"), 1)) {
        // Each pass searches again from slot 1, since CloseUp shifts later slots: 2^3^2 becomes 8,
        // "^", 2.
        const double base = ReadSlot(i - 1).ToDouble();
        // Unlike the base, which ReadSlot reads as a Decimal, the exponent goes straight from its
        // text through LeadingNumberValue.
        const double exponent = LeadingNumberValue(TokenText(operand(i + 1)));
        EvalToken result;
        result.PowerValue = CheckedPower(base, exponent);
        store(i - 1, std::move(result));
    }
    // Every division before any multiplication; a zero divisor is tested leniently and
    // before the dividend is read.
    for (int i = FindToken(QStringLiteral("/"), 1); i > 0; i = FindToken(QStringLiteral("/"), 1)) {
        // A zero divisor returns "Error - Division" as text instead of throwing.
        const EvalToken& divisor = operand(i + 1);
        const bool zero = divisor.Value          ? divisor.Value->IsZero()
                          : divisor.PowerValue ? *divisor.PowerValue == 0.0
                                               : LeadingNumberValue(TokenText(divisor)) == 0.0;
        if (zero) {
            Fail(QStringLiteral("Error - Division"));
            return;
        }
        const Decimal dividend = ReadSlot(i - 1);
        EvalToken result;
        // Searching from slot 1 each time divides left first: 12/3/2 is 4/2 = 2.
        result.Value = dividend / ReadSlot(i + 1);
        store(i - 1, std::move(result));
    }
    // Products come after every quotient: 2*3/4 computes 3/4 first, then 2*0.75 = 1.5.
    for (int i = FindToken(QStringLiteral("*"), 1); i > 0; i = FindToken(QStringLiteral("*"), 1)) {
        const Decimal left = ReadSlot(i - 1);
        EvalToken result;
        result.Value = left * ReadSlot(i + 1);
        store(i - 1, std::move(result));
    }
    // Only numbers are left; each is added, or subtracted when Subtracted, from zero in slot
    // order: 2, 3 (Subtracted), 4 from "2-3+4" give 3.
    if (EvalTokenCount > 1) {
        Decimal sum;
        for (int i = 1; i <= EvalTokenCount; ++i) {
            const Decimal term = ReadSlot(i);
            sum = EvalTokens[static_cast<size_t>(i - 1)].Subtracted ? sum - term : sum + term;
        }
        EvalTokens.resize(1);
        EvalTokens[0] = EvalToken();
        EvalTokens[0].Kind = KindNumber;
        EvalTokens[0].Value = sum;
        EvalTokenCount = 1;
    }
    // groupValue_ keeps the exact value for the final result, while GroupText gets its "." text
    // for splicing into EvalText.
    groupValue_ = ReadSlot(1);
    GroupText = groupValue_.ToPlainText(u'.');
}
