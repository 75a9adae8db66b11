// Any bytes as a calculation file: the reader must end in a run-time error or a tape that
// saves and opens again to the same rows, never in a crash or a giant allocation.
#include "calculator/engine/CalculationFile.h"
#include "common/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const NumberSeparators separators{u'.', u','};
    try {
        const Tape tape = CalculationFile::Decode(bytes, separators);
        const QByteArray saved = CalculationFile::Encode(tape, separators);
        if (CalculationFile::Encode(CalculationFile::Decode(saved, separators), separators) != saved)
            std::abort();
    } catch (const RuntimeError&) {
    }
    return 0;
}
