// Reads the allocator's and the kernel's counts of the memory in use.
#include "memory_use.h"

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's allocator interface, whose header GCC does not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Small blocks in the arenas and large blocks mapped on their own.
    return info.uordblks + info.hblkhd;
#endif
}

long long rssAnonKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "RssAnon:") {
            long long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}
