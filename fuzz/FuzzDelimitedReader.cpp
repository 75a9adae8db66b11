// Any bytes as a delimited file: the reader must end in a table or a refusal, never in a
// crash or a hang, an unedited table must be written back as the bytes it was read from, and
// the table may not take room out of proportion to the file.
#include "DelimitedFuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DelimitedFuzzInput::Outcome outcome = DelimitedFuzzInput::Run(data, size);
    if (outcome.status == LoadStatus::Loaded && (!outcome.writtenBackWhole || !outcome.cellsWithinFields)) std::abort();
    return 0;
}
