#include "platform/ProgramExit.h"

#include <cstdlib>

void ProcessExit::EndNow(int exitCode)
{
    // Ending at once means no window's close handler and no object's destructor runs any more.
    std::_Exit(exitCode);
}
