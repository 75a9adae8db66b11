#pragma once
// The value of one tape entry: empty, a number (a Decimal as typed or loaded, a double as the
// Pi key and pasted journal amounts store it) or a text (a function entry such as Sin(30), a
// percent entry such as 10%).
#include "calculator/engine/CalcNumber.h"
#include "common/Decimal.h"

#include <QString>
#include <variant>

class TapeValue {
public:
    TapeValue() = default;  // empty
    static TapeValue Of(const Decimal& value);
    static TapeValue Of(double value);
    static TapeValue Text(const QString& text);  // the empty text is an empty value

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsDecimal() const { return std::holds_alternative<Decimal>(value_); }
    bool IsDouble() const { return std::holds_alternative<double>(value_); }
    bool IsNumber() const { return IsDecimal() || IsDouble(); }
    bool IsText() const { return std::holds_alternative<QString>(value_); }

    const Decimal& DecimalValue() const { return std::get<Decimal>(value_); }
    double DoubleValue() const { return std::get<double>(value_); }
    const QString& TextValue() const { return std::get<QString>(value_); }

    // A number's plain text, a text unchanged, empty as "".
    QString Text(QChar decimalSeparator) const;
    // Empty reads as 0; a text is read in the locale's number format. A text that is no
    // number throws RuntimeError(13), one beyond the range ArithmeticOverflow.
    Decimal ReadDecimal(NumberSeparators separators) const;
    double ReadDouble(NumberSeparators separators) const;
    // Numbers keep their kind; a text is read as a Decimal.
    CalcNumber ReadNumber(NumberSeparators separators) const;

private:
    std::variant<std::monostate, Decimal, double, QString> value_;
};

// A function entry (a "(" after the first character) or a percent entry (a "%" anywhere).
bool IsTextEntry(const QString& text);

// Whether a double can stand on the tape: a calculation file writes it with fifteen figures
// and reads it back as a Decimal, so one beyond the Decimal's range, an infinity or a NaN
// would make a file that never opens again.
bool TapeCanHold(double value);

// Texts that are no number in the locale's format fail the step that reads them.
[[noreturn]] void ThrowTypeMismatch();
Decimal ReadDecimalText(QStringView text, NumberSeparators separators);
double ReadDoubleText(QStringView text, NumberSeparators separators);
