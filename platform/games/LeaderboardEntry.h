#pragma once

#include <cstdint>
#include <string>

namespace Platform::Games {

// The player's standing on one leaderboard: the best score reported and when.
struct LeaderboardEntry {
    std::int64_t best = 0;
    std::string bestDate;   // UTC date the best was first reported, "YYYY-MM-DD"
    std::int64_t last = 0;  // the latest report
    std::string lastDate;   // UTC date of the latest report
    std::int64_t reports = 0;
};

}  // namespace Platform::Games
