/*
 * Builds a JSON report on the four record files of a data folder and renders it as text. Inspect
 * hands each file to InspectFile, which decodes the file and its backup with the record type's own
 * Deserialize and CheckPossible, takes the one the game would load, adjusts that copy and words
 * the outcome. The ToJson overloads supply the record shown. Escaping runs last, over the whole
 * report, and ToText then works from the finished JSON alone, so the key names used in both must
 * stay the same.
 */
#include "profile/ProfileReport.h"

#include <deque>
#include <functional>
#include <optional>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "profile/DailyRewardSetting.h"
#include "profile/DefaultSetting.h"
#include "profile/GameDataManager.h"
#include "profile/PlayerData.h"
#include "profile/PrintableText.h"
#include "profile/RoundHistory.h"
#include "profile/SaveDailyReward.h"
#include "profile/StatisticData.h"

namespace {

// The last hands' file, in the shape the report reads every record file in.
struct HistoryRecord {
    std::deque<HistoryRound> Rounds;

    static HistoryRecord Deserialize(std::span<const std::uint8_t> bytes) {
        return {RoundHistory::Decode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
    }
    // Decode throws by itself on a list it refuses, so nothing is left to test here; the function
    // exists because Decoder calls it on whatever record type it is given.
    void CheckPossible() const {}
};

nlohmann::ordered_json ToJson(const HistoryRecord& history) {
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    for (const HistoryRound& round : history.Rounds) rounds.push_back(round.ToJson());
    return {{"Rounds", std::move(rounds)}};
}

// The rounds as the history panel tells them, indented under the file's entry.
std::string HistoryText(const nlohmann::ordered_json& rounds) {
    // ToText has only the JSON, so the rounds are turned back into HistoryRound objects for
    // Describe to word them.
    std::deque<HistoryRound> history;
    for (const auto& round : rounds) history.push_back(HistoryRound::FromJson(round));
    std::string text = "  " + std::to_string(history.size()) + " of the last " +
                       std::to_string(RoundHistory::_CAPACITY) + " rounds, newest first:\n";
    // The list is stored newest last, so it is walked backwards.
    for (auto round = history.rbegin(); round != history.rend(); ++round) {
        std::string lines = RoundHistory::Describe(*round);
        // Each newline grows into five characters, a newline and four spaces. Stepping on by 5
        // lands behind them; a smaller step of 0 would find the same newline again and never end.
        // In "a\nb" the newline at 1 is replaced and the search resumes at 6, on the "b".
        for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 5)
            lines.replace(at, 1, "\n    ");
        text += "    " + lines + "\n";
    }
    return text;
}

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
    // Whatever is neither good nor missing counts as damaged, including a file that was read but
    // whose content the decoder refused.
    return status == Engine::ReadStatus::Missing ? "missing" : "damaged";
}

// What the game refuses at its start, this refuses too: a record that does not decode and one
// that holds a value the game never writes.
template <typename Record>
Engine::SaveFile::Decode Decoder(std::optional<Record>& out) {
    // The callback holds `out` by reference, so the optional must outlive it. `out` is set only
    // after both calls have returned, so a record that makes either of them throw leaves it empty.
    return [&out](std::span<const std::uint8_t> bytes) {
        Record decoded = Record::Deserialize(bytes);
        decoded.CheckPossible();
        out = std::move(decoded);
    };
}

// `defaults` is the record the game creates when it has none (null: made at the start).
// `adjust` brings a usable record to what the game plays from it and says what changed
// (empty when nothing does).
template <typename Record>
nlohmann::ordered_json InspectFile(const Engine::DataFolder& folder, std::string_view name,
                                   nlohmann::ordered_json defaults,
                                   const std::function<std::string(Record&)>& adjust = {}) {
    // File and backup decode into separate optionals, since both are reported on whichever one the
    // game would use.
    std::optional<Record> fromFile, fromBackup;
    const auto inspection = Engine::SaveFile::Inspect(folder, name, Decoder(fromFile), Decoder(fromBackup));

    nlohmann::ordered_json entry = {{"file", folder.Path() + std::string(name)},
                                    {"state", StateName(inspection.fileStatus, inspection.fileGood)},
                                    {"backup", StateName(inspection.backupStatus, inspection.backupGood)}};
    // A missing file gets no error text, so the "error" key is there exactly when the file is
    // damaged; `damaged` below relies on that.
    if (!inspection.fileGood && inspection.fileStatus != Engine::ReadStatus::Missing)
        entry["error"] = inspection.fileError;
    if (!inspection.backupGood && inspection.backupStatus != Engine::ReadStatus::Missing) {
        entry["backupError"] = inspection.backupError;
    }
    const bool damaged = entry.contains("error");
    const std::string keepAside = damaged ? "keep the damaged file aside and " : "";
    // `adjust` has to run before ToJson, so that the record shown is the one played. For a damaged
    // file, 10 levels and a stored level of 12 in the backup, the text is "keep the damaged file
    // aside and read the backup; play level 9, the last of 10, in place of level 12".
    auto use = [&](const char* what, Record& record) {
        const std::string change = adjust ? adjust(record) : std::string();
        entry["gameWill"] = keepAside + what + (change.empty() ? "" : "; " + change);
        entry["record"] = ToJson(record);
    };
    // Dereferencing the optionals relies on WouldLoad naming a source only when its decoder
    // succeeded.
    switch (inspection.WouldLoad()) {
        case Engine::SaveSource::File:
            use("read the file", *fromFile);
            break;
        case Engine::SaveSource::Backup:
            use("read the backup", *fromBackup);
            break;
        default:
            // Null defaults change the wording and also become the record itself, which ToText
            // then prints as no fields at all.
            entry["gameWill"] = keepAside + (defaults.is_null() ? "start a new record when it starts"
                                                                : "create a new record from the defaults");
            entry["record"] = std::move(defaults);
            break;
    }
    return entry;
}

}  // namespace

nlohmann::ordered_json ProfileReport::Inspect(const Engine::DataFolder& folder) {
    const DefaultSetting& setting = *DefaultSetting::LoadAsset();
    PlayerData newPlayer;
    newPlayer.Coin = setting.PlayerCoin;
    const std::function<std::string(PlayerData&)> clampLevel = [&setting](PlayerData& player) {
        const std::int32_t stored = player.CurrentLevel;
        // The clamp changes only the copy decoded for this report; nothing is written back to the
        // folder.
        if (!player.ClampLevel(setting.TotalLevel)) return std::string();
        return "play level " + std::to_string(player.CurrentLevel) + ", the last of " +
               std::to_string(setting.TotalLevel) + ", in place of level " + std::to_string(stored);
    };
    const std::size_t rewardDays = DailyRewardSetting::LoadAsset()->Rewards.size();
    const std::function<std::string(SaveDailyReward&)> clampDay = [rewardDays](SaveDailyReward& reward) {
        const std::int32_t stored = reward.IndexDay;
        // With 7 rewards a stored day 9 becomes 6, the last zero-based day.
        if (!reward.ClampDay(rewardDays)) return std::string();
        return "stay on day " + std::to_string(reward.IndexDay) + ", the last of the run, in place of day " +
               std::to_string(stored);
    };
    nlohmann::ordered_json report = {
        {"dataDir", folder.Path()},
        {"PlayerData",
         InspectFile<PlayerData>(folder, GameDataManager::PlayerFileName, ToJson(newPlayer), clampLevel)},
        {"StatisticData",
         InspectFile<StatisticData>(folder, GameDataManager::StatisticFileName, ToJson(StatisticData{}))},
        {"DailyReward", InspectFile<SaveDailyReward>(folder, SaveDailyReward::FileName, nullptr, clampDay)},
        {"RoundHistory", InspectFile<HistoryRecord>(folder, RoundHistory::FileName, nullptr)}};
    // Paths and damaged records may hold any bytes; the report is always valid UTF-8.
    PrintableText::EscapeAll(report);
    return report;
}

// Expects a report shaped as Inspect builds it, because the lookups by key on a const JSON value
// do not check that the key exists.
std::string ProfileReport::ToText(const nlohmann::ordered_json& report) {
    std::string text = "Data folder: " + report["dataDir"].get<std::string>() + "\n";
    for (const char* key : {"PlayerData", "StatisticData", "DailyReward", "RoundHistory"}) {
        const auto& entry = report[key];
        text += "\n" + entry["file"].get<std::string>() + ": " + entry["state"].get<std::string>();
        if (entry.contains("error")) text += " (" + entry["error"].get<std::string>() + ")";
        text += "\n  backup: " + entry["backup"].get<std::string>();
        if (entry.contains("backupError")) text += " (" + entry["backupError"].get<std::string>() + ")";
        text += "\n  the game will " + entry["gameWill"].get<std::string>() + "\n";
        // A null record has no items, so the loop adds nothing for it. Dumped strings keep their
        // quotes while numbers stand bare, and dump throws on invalid UTF-8, which the escaping in
        // Inspect has already replaced.
        for (const auto& [field, value] : entry["record"].items()) {
            if (field == "Rounds")
                text += HistoryText(value);
            else
                text += "  " + field + ": " + value.dump() + "\n";
        }
    }
    return text;
}
