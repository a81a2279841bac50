/*
 * Keeps leaderboard scores in a map backed by one JSON file. The constructor loads it, Report
 * updates the best and latest score of a leaderboard and saves the whole map, and Find looks in
 * memory. ReadEntry and the lambda in Save describe the same five fields and have to change
 * together.
 */
#include "platform/games/LeaderboardStore.h"

#include <nlohmann/json.hpp>
#include <span>

#include "platform/games/ServiceFile.h"

namespace Platform::Games {

namespace {

// One entry from its JSON form; false when the shape is wrong.
bool ReadEntry(const nlohmann::json& json, LeaderboardEntry& entry) {
    if (!json.is_object()) return false;
    // Both helpers write `out` after the key and its type have been checked. A number stored as
    // 1500.0 is a float to the JSON library and fails here.
    auto integer = [&](const char* key, std::int64_t& out) {
        auto found = json.find(key);
        if (found == json.end() || !found->is_number_integer()) return false;
        out = found->get<std::int64_t>();
        return true;
    };
    auto text = [&](const char* key, std::string& out) {
        auto found = json.find(key);
        if (found == json.end() || !found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    // Stops at the first field that fails, so `entry` may be partly filled when this returns
    // false.
    return integer("best", entry.best) && text("bestDate", entry.bestDate) && integer("last", entry.last) &&
           text("lastDate", entry.lastDate) && integer("reports", entry.reports);
}

}  // namespace

LeaderboardStore::LeaderboardStore(Engine::DataFolder& folder) : _folder(folder) {
    Load();
}

// Recovered like the save records: a file that cannot be read is kept aside (logged) and the
// backup is tried; scores that come from the backup are written back at once.
void LeaderboardStore::Load() {
    const Engine::SaveSource source =
        ServiceFile::Read(_folder, FileName, "Leaderboard file", "the leaderboards start empty",
                          [this](std::span<const std::uint8_t> bytes) {
                              // The old content is replaced after the list has been read in full;
                              // an exception on the way leaves the map unchanged.
                              _entries = ServiceFile::ReadEntries<LeaderboardEntry>(bytes, "leaderboards",
                                                                                    "leaderboard", ReadEntry);
                          });
    if (source == Engine::SaveSource::Backup) Save();
}

bool LeaderboardStore::Report(std::string_view leaderboardId, std::int64_t score, std::string_view date) {
    auto found = _entries.find(leaderboardId);
    if (found == _entries.end())
        found = _entries.emplace(std::string(leaderboardId), LeaderboardEntry{}).first;
    LeaderboardEntry& entry = found->second;
    // The first report counts whatever its value: without the check on reports, a score of -50
    // would lose to the default best of 0. An equal score keeps the earlier date.
    if (entry.reports == 0 || score > entry.best) {
        entry.best = score;
        entry.bestDate = date;
    }
    // Reports of 1500 and then 900 leave best at 1500 with its own date, last at 900 and reports
    // at 2.
    entry.last = score;
    entry.lastDate = date;
    ++entry.reports;
    return Save();
}

const LeaderboardEntry* LeaderboardStore::Find(std::string_view leaderboardId) const {
    return ServiceFile::Find(_entries, leaderboardId);
}

bool LeaderboardStore::Save() {
    return ServiceFile::WriteEntries(
        _folder, FileName, "leaderboards", _entries,
        [](const LeaderboardEntry& entry) {
            // ReadEntry rejects an entry that lacks one of these keys, so renaming a key makes
            // entries in existing files unreadable.
            return nlohmann::json{{"best", entry.best},
                                  {"bestDate", entry.bestDate},
                                  {"last", entry.last},
                                  {"lastDate", entry.lastDate},
                                  {"reports", entry.reports}};
        },
        "Leaderboard file", "the scores are kept until the next report");
}

}  // namespace Platform::Games
