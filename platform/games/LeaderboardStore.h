#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/games/LeaderboardEntry.h"

namespace Engine {
class DataFolder;
}

namespace Platform::Games {

// The scores the offline games service keeps, per leaderboard identifier, in
// "/Leaderboards.json" of the data folder:
//     {"leaderboards": {"<id>": {"best": 1500, "bestDate": "2024-05-01", "last": 900, ...}}}
// Higher is better. Every change is written at once (atomically); a file that cannot be read
// is kept aside and logged, and the backup is used, else the store starts empty.
class LeaderboardStore {
public:
    static constexpr std::string_view FileName = "/Leaderboards.json";

    explicit LeaderboardStore(Engine::DataFolder& folder);

    // Records a report made on `date` ("YYYY-MM-DD"); false (logged) when it could not be
    // written, in which case it stays in memory and goes out with the next write.
    bool Report(std::string_view leaderboardId, std::int64_t score, std::string_view date);
    // None when nothing was reported to that leaderboard.
    const LeaderboardEntry* Find(std::string_view leaderboardId) const;
    const std::map<std::string, LeaderboardEntry, std::less<>>& Entries() const { return _entries; }

private:
    void Load();
    bool Save();

    Engine::DataFolder& _folder;
    std::map<std::string, LeaderboardEntry, std::less<>> _entries;
};

}  // namespace Platform::Games
