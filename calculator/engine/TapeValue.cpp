/*
 * Builds tape values and reads them as text, Decimal, double or calculator number. A text that is
 * no number becomes a type-mismatch RuntimeError.
 */
#include "calculator/engine/TapeValue.h"

#include "common/DecimalErrors.h"

#include <cmath>

// indexOf > 0 needs the "(" after the first character, so "(5)" is no function entry while
// "Sin(30)" is.
bool IsTextEntry(const QString& text) {
    return text.indexOf(u'(') > 0 || text.contains(u'%');
}

// A finite double fits when Decimal::FromDouble succeeds; its ArithmeticOverflow is caught and
// turned into false.
bool TapeCanHold(double value) {
    if (!std::isfinite(value)) return false;
    try {
        Decimal::FromDouble(value);
        return true;
    } catch (const ArithmeticOverflow&) {
        return false;
    }
}

void ThrowTypeMismatch() {
    throw RuntimeError(RuntimeErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}

Decimal ReadDecimalText(QStringView text, NumberSeparators separators) {
    const std::optional<Decimal> value = Decimal::FromText(text, separators);
    if (!value) ThrowTypeMismatch();
    return *value;
}

double ReadDoubleText(QStringView text, NumberSeparators separators) {
    const std::optional<NumberDigits> number = ParseNumberText(text, separators);
    if (!number) ThrowTypeMismatch();
    return DoubleFromDigits(*number);
}

TapeValue TapeValue::Of(const Decimal& value) {
    TapeValue v;
    v.value_ = value;
    return v;
}

TapeValue TapeValue::Of(double value) {
    TapeValue v;
    // A zero keeps no sign: "-0" would be written as a row that reads back as another value.
    v.value_ = value == 0.0 ? 0.0 : value;
    return v;
}

TapeValue TapeValue::Text(const QString& text) {
    TapeValue v;
    // An empty text leaves the variant empty, so IsText never holds for an empty string.
    if (!text.isEmpty()) v.value_ = text;
    return v;
}

QString TapeValue::Text(QChar decimalSeparator) const {
    if (IsDecimal()) return DecimalValue().ToPlainText(decimalSeparator);
    if (IsDouble()) return DoubleToText(DoubleValue(), decimalSeparator);
    if (IsText()) return TextValue();
    return QString();
}

Decimal TapeValue::ReadDecimal(NumberSeparators separators) const {
    if (IsDecimal()) return DecimalValue();
    // A double converts through Decimal::FromDouble, which throws ArithmeticOverflow beyond the
    // Decimal's range.
    if (IsDouble()) return Decimal::FromDouble(DoubleValue());
    if (IsText()) return ReadDecimalText(TextValue(), separators);
    return Decimal();
}

double TapeValue::ReadDouble(NumberSeparators separators) const {
    if (IsDecimal()) return DecimalValue().ToDouble();
    if (IsDouble()) return DoubleValue();
    if (IsText()) return ReadDoubleText(TextValue(), separators);
    return 0.0;
}

// A double stays a double; empty, Decimal and text values all come back as a Decimal, with empty
// as 0.
CalcNumber TapeValue::ReadNumber(NumberSeparators separators) const {
    if (IsDouble()) return DoubleValue();
    return ReadDecimal(separators);
}
