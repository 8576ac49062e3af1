#include "platform/core/Memory.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

bool keepListMemory()
{
#if defined(__GLIBC__)
    // Setting either value also stops the library from moving its own
    // limits as blocks come and go: both are set, so they stay as said.
    return mallopt(M_MMAP_THRESHOLD, int(kHeapBlockLimit)) == 1 &&
           mallopt(M_TRIM_THRESHOLD, int(kKeptFreeMemory)) == 1;
#else
    return false;
#endif
}

} // namespace platform
