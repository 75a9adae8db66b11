/*
 * Asks the kernel through madvise, where MADV_HUGEPAGE exists, to back buffers of 8 MiB or more
 * with large pages; elsewhere it does nothing.
 */
#include "csveditor/data/LargeBuffer.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace LargeBuffer {

void AdviseLargePages(void* data, size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr size_t LargePage = size_t{2} << 20;
    if (bytes < 4 * LargePage) return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise takes a page-aligned start, so it is rounded up: 5000 becomes 8192 with 4096-byte
    // pages.
    const auto begin = (reinterpret_cast<uintptr_t>(data) + page - 1) / page * page;
    const auto end = reinterpret_cast<uintptr_t>(data) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace LargeBuffer
