#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/games/AchievementEntry.h"

namespace Engine {
class DataFolder;
}

namespace Platform::Games {

// The achievement progress the offline games service keeps, per achievement identifier, in
// "/Achievements.json" of the data folder, kept like the leaderboards' scores:
//     {"achievements": {"<id>": {"progress": 50, "completedDate": "", "lastDate": "2024-05-01", "reports": 2}}}
// Progress only grows and stays within 0 to 100. Every change is written at once (atomically);
// a file that cannot be read is kept aside and logged, and the backup is used, else the store
// starts empty.
class AchievementStore {
public:
    static constexpr std::string_view FileName = "/Achievements.json";

    explicit AchievementStore(Engine::DataFolder& folder);

    // Records `progress` (percent) reported on `date`; false (logged) when it could not be
    // written, in which case it stays in memory and goes out with the next write.
    bool Report(std::string_view achievementId, double progress, std::string_view date);
    // None when nothing was reported for that achievement.
    const AchievementEntry* Find(std::string_view achievementId) const;

private:
    void Load();
    bool Save();

    Engine::DataFolder& _folder;
    std::map<std::string, AchievementEntry, std::less<>> _entries;
};

}  // namespace Platform::Games
