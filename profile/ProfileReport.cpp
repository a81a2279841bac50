#include "profile/ProfileReport.h"

#include <functional>
#include <optional>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "profile/DefaultSetting.h"
#include "profile/GameDataManager.h"
#include "profile/PlayerData.h"
#include "profile/SaveDailyReward.h"
#include "profile/StatisticData.h"

namespace {

nlohmann::ordered_json ToJson(const PlayerData& player) {
    return {{"Coin", player.Coin}, {"CurrentLevel", player.CurrentLevel}};
}

nlohmann::ordered_json ToJson(const StatisticData& s) {
    return {{"TotalTime", s.TotalTime},
            {"TotalWin", s.TotalWin},
            {"TotalLose", s.TotalLose},
            {"TotalPush", s.TotalPush},
            {"NumberBlackJack", s.NumberBlackJack},
            {"NumberBusts", s.NumberBusts},
            {"HighestBet", s.HighestBet},
            {"HighestGain", s.HighestGain}};
}

nlohmann::ordered_json ToJson(const SaveDailyReward& reward) {
    return {{"StartDay", reward.StartDay},
            {"IndexDay", reward.IndexDay},
            {"AllowGetReward", reward.AllowGetReward}};
}

const char* StateName(Engine::ReadStatus status, bool good) {
    if (good) return "good";
    return status == Engine::ReadStatus::Missing ? "missing" : "damaged";
}

// `defaults` is the record the game creates when it has none (null: made at the start).
template <typename Record>
nlohmann::ordered_json InspectFile(const Engine::DataFolder& folder, std::string_view name,
                                   nlohmann::ordered_json defaults) {
    std::optional<Record> fromFile, fromBackup;
    const auto inspection = Engine::SaveFile::Inspect(
        folder, name, [&](std::span<const std::uint8_t> bytes) { fromFile = Record::Deserialize(bytes); },
        [&](std::span<const std::uint8_t> bytes) { fromBackup = Record::Deserialize(bytes); });

    nlohmann::ordered_json entry = {{"file", folder.Path() + std::string(name)},
                                    {"state", StateName(inspection.fileStatus, inspection.fileGood)},
                                    {"backup", StateName(inspection.backupStatus, inspection.backupGood)}};
    if (!inspection.fileGood && inspection.fileStatus != Engine::ReadStatus::Missing)
        entry["error"] = inspection.fileError;
    if (!inspection.backupGood && inspection.backupStatus != Engine::ReadStatus::Missing) {
        entry["backupError"] = inspection.backupError;
    }
    const bool damaged = entry.contains("error");
    const std::string keepAside = damaged ? "keep the damaged file aside and " : "";
    switch (inspection.WouldLoad()) {
        case Engine::SaveSource::File:
            entry["gameWill"] = "read the file";
            entry["record"] = ToJson(*fromFile);
            break;
        case Engine::SaveSource::Backup:
            entry["gameWill"] = keepAside + "read the backup";
            entry["record"] = ToJson(*fromBackup);
            break;
        default:
            entry["gameWill"] = keepAside + (defaults.is_null() ? "start a new record when it starts"
                                                                : "create a new record from the defaults");
            entry["record"] = std::move(defaults);
            break;
    }
    return entry;
}

}  // namespace

nlohmann::ordered_json ProfileReport::Inspect(const Engine::DataFolder& folder) {
    PlayerData newPlayer;
    newPlayer.Coin = DefaultSetting::LoadAsset()->PlayerCoin;
    return {
        {"dataDir", folder.Path()},
        {"PlayerData", InspectFile<PlayerData>(folder, GameDataManager::PlayerFileName, ToJson(newPlayer))},
        {"StatisticData",
         InspectFile<StatisticData>(folder, GameDataManager::StatisticFileName, ToJson(StatisticData{}))},
        {"DailyReward", InspectFile<SaveDailyReward>(folder, SaveDailyReward::FileName, nullptr)}};
}

std::string ProfileReport::ToText(const nlohmann::ordered_json& report) {
    std::string text = "Data folder: " + report["dataDir"].get<std::string>() + "\n";
    for (const char* key : {"PlayerData", "StatisticData", "DailyReward"}) {
        const auto& entry = report[key];
        text += "\n" + entry["file"].get<std::string>() + ": " + entry["state"].get<std::string>();
        if (entry.contains("error")) text += " (" + entry["error"].get<std::string>() + ")";
        text += "\n  backup: " + entry["backup"].get<std::string>();
        if (entry.contains("backupError")) text += " (" + entry["backupError"].get<std::string>() + ")";
        text += "\n  the game will " + entry["gameWill"].get<std::string>() + "\n";
        for (const auto& [field, value] : entry["record"].items())
            text += "  " + field + ": " + value.dump() + "\n";
    }
    return text;
}
