#pragma once

#include <cstdint>
#include <string>

#include "simulator/SimulationOptions.h"
#include "simulator/SimulationResult.h"

// Plays many rounds on the real round controller, one simulated player per thread, and sums
// what happened. Rounds are shared out to the threads in a fixed way and the per-thread
// results merged in thread order, so a seeded run is reproducible whatever the timing.
class Simulator {
public:
    static SimulationResult Run(const SimulationOptions& options);
    // The seed of thread `index` for a run seeded with `seed`.
    static std::uint64_t ThreadSeed(std::uint64_t seed, int index);

    // The report: one JSON object on one line, or a table for people.
    static std::string ToJson(const SimulationOptions& options, const SimulationResult& result);
    static std::string ToTable(const SimulationOptions& options, const SimulationResult& result);
};
