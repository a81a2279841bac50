#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Soak {

// How a soak session went.
struct SoakResult {
    bool passed = true;
    std::string fault;  // the first fault, with the action it happened at
    long actions = 0;   // actions done
    long frames = 0;
    int rounds = 0;                   // rounds decided at a table
    std::vector<std::string> scenes;  // the scenes that were loaded, in the order first seen
    std::int64_t rewards = 0;
    int failedSaves = 0;
    double residentStartMb = 0;  // resident memory after the first scene loaded
    double residentEndMb = 0;
    double residentPeakMb = 0;
    // With timeFrames, wall time of each frame during rounds: the whole frame, and its update alone.
    std::vector<double> roundFrameMs;
    std::vector<double> roundUpdateMs;
};

}  // namespace Soak
