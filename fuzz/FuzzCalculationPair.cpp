// Any tape the editor may hold saves and opens again to the same rows. The bytes are rows cut at
// 0x1F: an operator byte, a kind byte and the rest as the value's text (T a text, D a typed
// number, F a pasted double, anything else no value). A value the tape refuses (one that would
// not read back as itself) stays off it, as the editor refuses it with a message; every value
// it takes must come back whole, next to any others, in either locale.
#include "calculator/engine/CalculationFile.h"
#include "common/RuntimeError.h"

#include <QList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::array<char16_t, 6> Operators = {u'+', u'-', u'x', u'/', u'^', 0};

TapeValue ValueOf(char kind, const QString& text, NumberSeparators separators) {
    try {
        switch (kind) {
        case 'T': return TapeValue::Text(text);
        case 'D':
            if (const auto number = Decimal::FromText(text, separators)) return TapeValue::Of(*number);
            return TapeValue();
        case 'F': return TapeValue::Of(LeadingNumberValue(text));
        default: return TapeValue();
        }
    } catch (const RuntimeError&) {
        return TapeValue();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const NumberSeparators separators = data[0] % 2 ? NumberSeparators{u',', u'.'} : NumberSeparators{u'.', u','};
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    Tape tape;
    for (const QByteArray& row : bytes.split('\x1f')) {
        if (row.size() < 2) continue;
        const TapeValue value = ValueOf(row[1], QString::fromUtf8(row.mid(2)), separators);
        if (!CalculationFile::Holds(value, separators)) continue;
        const int at = tape.Length();
        tape.Resize(at + 1, QChar(Operators[static_cast<unsigned char>(row[0]) % Operators.size()]));
        tape.SetValue(at, value);
    }
    if (tape.Length() == 0) return 0;
    Tape reopened;
    try {
        reopened = CalculationFile::Decode(CalculationFile::Encode(tape, separators), separators);
    } catch (const RuntimeError&) {
        std::abort();
    }
    if (reopened.Length() != tape.Length()) std::abort();
    for (int i = 0; i < tape.Length(); ++i) {
        if (reopened.Op(i) != tape.Op(i)) std::abort();
        if (reopened.Value(i).Text(separators.decimal) != tape.Value(i).Text(separators.decimal)) std::abort();
    }
    return 0;
}
