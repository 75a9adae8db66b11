// Any bytes as the calculator's settings file: the reader must give settings whose file reads
// back to the same settings, never crash or allocate beyond the file.
#include "calculator/engine/CalculatorSettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CalculatorSettings read = CalculatorSettingsFile::Decode(bytes, CalculatorSettings{});
    if (CalculatorSettingsFile::Decode(CalculatorSettingsFile::Encode(read), CalculatorSettings{}) != read)
        std::abort();
    return 0;
}
