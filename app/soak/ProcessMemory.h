#pragma once

namespace Soak {

// The process's memory as the kernel counts it, in megabytes (0 where it cannot be read).
class ProcessMemory {
public:
    static double ResidentMb();      // resident set now
    static double PeakResidentMb();  // high-water mark of the resident set
    // What the program's allocations hold now, as the C library counts them: the part of the
    // resident set that is not code, stacks or memory the allocator keeps for later.
    static double HeapInUseMb();
};

}  // namespace Soak
