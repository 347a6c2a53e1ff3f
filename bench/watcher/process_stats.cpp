// Reads /proc: status for memory, and each thread's schedstat (nanoseconds on a
// CPU) and status (voluntary switches), since a process's own status counts
// the main thread's switches only.
#include "process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr double kibPerMiB = 1024;
constexpr double nsPerMs = 1e6;

// The number after "field:" in a /proc status file, or 0 if the field is absent.
long statusField(const std::filesystem::path& status, const std::string& field)
{
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// A field given in KiB, such as "RssAnon", in MiB.
double mibField(const std::filesystem::path& status, const std::string& field)
{
    return static_cast<double>(statusField(status, field)) / kibPerMiB;
}

std::filesystem::path procOf(pid_t pid)
{
    return std::filesystem::path("/proc") / std::to_string(pid);
}

}

Memory memoryOf(pid_t pid)
{
    const auto status = procOf(pid) / "status";
    return {mibField(status, "VmRSS"), mibField(status, "RssAnon"), mibField(status, "RssFile")};
}

Usage usageOf(pid_t pid)
{
    Usage usage;
    std::error_code gone;
    for (const auto& task : std::filesystem::directory_iterator(procOf(pid) / "task", gone)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        schedstat >> ns;
        usage.cpuMs += ns / nsPerMs;
        usage.wakeups += statusField(task.path() / "status", "voluntary_ctxt_switches");
    }
    return usage;
}

Usage operator-(const Usage& later, const Usage& earlier)
{
    return {later.cpuMs - earlier.cpuMs, later.wakeups - earlier.wakeups};
}
