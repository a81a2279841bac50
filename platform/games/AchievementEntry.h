#pragma once

#include <cstdint>
#include <string>

namespace Platform::Games {

// The player's standing on one achievement: the furthest progress reported and when it was
// completed.
struct AchievementEntry {
    double progress = 0;        // percent, 0 to 100; the highest reported
    std::string completedDate;  // UTC date progress first reached 100, "YYYY-MM-DD"; empty before
    std::string lastDate;       // UTC date of the latest report
    std::int64_t reports = 0;

    bool Completed() const { return !completedDate.empty(); }
};

}  // namespace Platform::Games
