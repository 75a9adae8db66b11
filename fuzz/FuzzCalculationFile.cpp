// Any bytes as a calculation file, through the reader the program opens files with: it must end
// in a run-time error or a tape that saves and opens again to the same rows, never in a crash
// or a giant allocation.
#include "calculator/engine/CalculationFile.h"
#include "common/RuntimeError.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const NumberSeparators separators{u'.', u','};
    try {
        QBuffer file;
        file.setData(bytes);
        if (!file.open(QIODevice::ReadOnly)) std::abort();
        const Tape tape = CalculationFile::Read(file, separators);
        const QByteArray saved = CalculationFile::Encode(tape, separators);
        if (CalculationFile::Encode(CalculationFile::Decode(saved, separators), separators) != saved)
            std::abort();
    } catch (const RuntimeError&) {
    }
    return 0;
}
