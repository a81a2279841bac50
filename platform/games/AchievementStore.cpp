/*
 * Keeps achievement progress in a map backed by one JSON file. The constructor loads the file
 * through ServiceFile, Report merges a new value into its entry and saves the whole map, and Find
 * looks in memory. ReadEntry and the lambda in Save are two halves of one format, so a field added
 * to one has to be added to the other.
 */
#include "platform/games/AchievementStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "platform/games/ServiceFile.h"

namespace Platform::Games {

namespace {

// One entry from its JSON form; false when the shape is wrong.
bool ReadEntry(const nlohmann::json& json, AchievementEntry& entry) {
    if (!json.is_object()) return false;
    const auto progress = json.find("progress");
    const auto completed = json.find("completedDate");
    const auto last = json.find("lastDate");
    const auto reports = json.find("reports");
    // A missing key or a wrong type rejects the entry before `entry` is touched. Progress may be
    // 50 or 50.5, but reports must be stored as an integer.
    if (progress == json.end() || !progress->is_number() || completed == json.end() ||
        !completed->is_string() || last == json.end() || !last->is_string() || reports == json.end() ||
        !reports->is_number_integer())
        return false;
    entry.progress = progress->get<double>();
    entry.completedDate = completed->get<std::string>();
    entry.lastDate = last->get<std::string>();
    entry.reports = reports->get<std::int64_t>();
    // A progress of 100.5 has the right shape and still fails here, with `entry` already filled
    // in, so the caller has to go by the result.
    return entry.progress >= 0 && entry.progress <= 100;
}

}  // namespace

AchievementStore::AchievementStore(Engine::DataFolder& folder) : _folder(folder) {
    Load();
}

void AchievementStore::Load() {
    const Engine::SaveSource source =
        ServiceFile::Read(_folder, FileName, "Achievement file", "the achievements start empty",
                          [this](std::span<const std::uint8_t> bytes) {
                              // The map is assigned once ReadEntries has returned, so an exception
                              // while parsing leaves it as it was.
                              _entries = ServiceFile::ReadEntries<AchievementEntry>(bytes, "achievements",
                                                                                    "achievement", ReadEntry);
                          });
    // Progress that comes from the backup is written back at once, like the scores.
    if (source == Engine::SaveSource::Backup) Save();
}

bool AchievementStore::Report(std::string_view achievementId, double progress, std::string_view date) {
    auto found = _entries.find(achievementId);
    if (found == _entries.end())
        found = _entries.emplace(std::string(achievementId), AchievementEntry{}).first;
    AchievementEntry& entry = found->second;
    // With 40 stored, a report of 25 keeps 40 and a report of 150 gives 100.
    entry.progress = std::max(entry.progress, std::clamp(progress, 0.0, 100.0));
    // Completed() goes by this date, so it must not be empty, and a later report of 100 keeps the
    // first one.
    if (entry.progress >= 100 && !entry.Completed()) entry.completedDate = date;
    entry.lastDate = date;
    ++entry.reports;
    return Save();
}

const AchievementEntry* AchievementStore::Find(std::string_view achievementId) const {
    return ServiceFile::Find(_entries, achievementId);
}

bool AchievementStore::Save() {
    return ServiceFile::WriteEntries(
        _folder, FileName, "achievements", _entries,
        [](const AchievementEntry& entry) {
            return nlohmann::json{{"progress", entry.progress},
                                  {"completedDate", entry.completedDate},
                                  {"lastDate", entry.lastDate},
                                  {"reports", entry.reports}};
        },
        "Achievement file", "the progress is kept until the next report");
}

}  // namespace Platform::Games
