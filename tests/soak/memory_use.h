// How much memory the process holds, for the checks that nothing grows.
#pragma once

#include <cstddef>

// Bytes of heap in use, as the allocator counts them: malloc's own count in a
// normal build, AddressSanitizer's under it (where malloc's count stays empty).
std::size_t heapInUse();

// The process's anonymous resident memory in KiB, as the kernel reports it.
long long rssAnonKiB();
