// What the kernel tells of a running process: its memory, and the CPU time and
// voluntary context switches (wakeups) of all its threads together.
#pragma once

#include <sys/types.h>

struct Memory {
    double residentMiB = 0;
    // Private anonymous memory: the heap and what the program itself allocated.
    double anonMiB = 0;
    // Mapped files: the program, its libraries, fonts read through mmap.
    double fileMiB = 0;
};

struct Usage {
    double cpuMs = 0;
    long wakeups = 0;
};

Memory memoryOf(pid_t pid);
Usage usageOf(pid_t pid);
Usage operator-(const Usage& later, const Usage& earlier);
