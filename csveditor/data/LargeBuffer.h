#pragma once
// A buffer of tens of megabytes, such as a loaded file or its table, is first touched page by
// page; asking for large pages before that spares most of the page faults, which otherwise
// take about as long as reading the file.
#include <cstddef>

namespace LargeBuffer {
// Only a hint: ignored where the system has no large pages or the buffer is small.
void AdviseLargePages(void* data, size_t bytes);
}
