/*
 * Reports the process's memory in megabytes, from /proc/self/status for the resident set and from
 * glibc's allocator for the heap.
 */
#include "app/soak/ProcessMemory.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <string>

namespace Soak {

namespace {
// A "Name:   1234 kB" line of /proc/self/status.
double StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // The colon rules out longer field names; stod skips the padding and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    return 0;
}
}  // namespace

double ProcessMemory::ResidentMb() {
    return StatusKb("VmRSS") / 1024.0;
}

double ProcessMemory::PeakResidentMb() {
    return StatusKb("VmHWM") / 1024.0;
}

double ProcessMemory::HeapInUseMb() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // hblkhd adds the blocks obtained by mmap, which uordblks leaves out.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

}  // namespace Soak
