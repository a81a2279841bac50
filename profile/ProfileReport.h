#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
class DataFolder;
}

// What the game would read from the save files of a data folder, found without changing or
// creating anything: for each record file, whether it and its backup are good, missing or
// damaged (and why), what the game will do at its next start, and the record it will use.
class ProfileReport {
public:
    // {"dataDir": ..., "PlayerData": {...}, "StatisticData": {...}, "DailyReward": {...},
    // "RoundHistory": {...}} (the last hands, their record {"Rounds": [...]}); each
    // file entry has "file", "state" and "backup" ("good", "missing" or "damaged"), "error"
    // and "backupError" when damaged, "gameWill" and "record" (null when the game will create
    // the record at its start).
    static nlohmann::ordered_json Inspect(const Engine::DataFolder& folder);
    // The same for a reader, one line per fact.
    static std::string ToText(const nlohmann::ordered_json& report);
};
