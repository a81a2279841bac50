#pragma once

namespace Soak {

// The process's memory as the kernel counts it, in megabytes (0 where it cannot be read).
class ProcessMemory {
public:
    static double ResidentMb();      // resident set now
    static double PeakResidentMb();  // high-water mark of the resident set
};

}  // namespace Soak
