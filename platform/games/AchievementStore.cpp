#include "platform/games/AchievementStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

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
    if (progress == json.end() || !progress->is_number() || completed == json.end() ||
        !completed->is_string() || last == json.end() || !last->is_string() || reports == json.end() ||
        !reports->is_number_integer())
        return false;
    entry.progress = progress->get<double>();
    entry.completedDate = completed->get<std::string>();
    entry.lastDate = last->get<std::string>();
    entry.reports = reports->get<std::int64_t>();
    return entry.progress >= 0 && entry.progress <= 100;
}

std::map<std::string, AchievementEntry, std::less<>> ReadEntries(std::span<const std::uint8_t> bytes) {
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto list = json.is_object() ? json.find("achievements") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_object())
        throw std::runtime_error("it does not hold the achievements");
    std::map<std::string, AchievementEntry, std::less<>> entries;
    for (const auto& [id, value] : list->items()) {
        AchievementEntry entry;
        if (!ReadEntry(value, entry))
            throw std::runtime_error("the achievement \"" + id + "\" is not of its shape");
        entries.emplace(id, std::move(entry));
    }
    return entries;
}

}  // namespace

AchievementStore::AchievementStore(Engine::DataFolder& folder) : _folder(folder) {
    Load();
}

void AchievementStore::Load() {
    const Engine::SaveSource source =
        ServiceFile::Read(_folder, FileName, "Achievement file", "the achievements start empty",
                          [this](std::span<const std::uint8_t> bytes) { _entries = ReadEntries(bytes); });
    // Progress that comes from the backup is written back at once, like the scores.
    if (source == Engine::SaveSource::Backup) Save();
}

bool AchievementStore::Report(std::string_view achievementId, double progress, std::string_view date) {
    auto found = _entries.find(achievementId);
    if (found == _entries.end())
        found = _entries.emplace(std::string(achievementId), AchievementEntry{}).first;
    AchievementEntry& entry = found->second;
    entry.progress = std::max(entry.progress, std::clamp(progress, 0.0, 100.0));
    if (entry.progress >= 100 && !entry.Completed()) entry.completedDate = date;
    entry.lastDate = date;
    ++entry.reports;
    return Save();
}

const AchievementEntry* AchievementStore::Find(std::string_view achievementId) const {
    auto found = _entries.find(achievementId);
    return found == _entries.end() ? nullptr : &found->second;
}

bool AchievementStore::Save() {
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [id, entry] : _entries)
        list[id] = {{"progress", entry.progress},
                    {"completedDate", entry.completedDate},
                    {"lastDate", entry.lastDate},
                    {"reports", entry.reports}};
    return ServiceFile::Write(_folder, FileName, nlohmann::json{{"achievements", list}}, "Achievement file",
                              "the progress is kept until the next report");
}

}  // namespace Platform::Games
