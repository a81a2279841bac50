/*
 * Reads the save files back through the watched folder and describes the first mismatch. Run first
 * compares the raw bytes of each file in Written() with its last write, then decodes the player
 * and statistic files and compares them with the records passed in. The second pass finds bytes
 * that reached the disk intact but do not decode to the record saved.
 */
#include "app/soak/SaveCheck.h"

#include <exception>
#include <vector>

#include "app/soak/WatchedDataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/PlayerData.h"
#include "profile/StatisticData.h"

namespace Soak {

namespace {

// Fills bytes and returns none when the read succeeds; otherwise the result is the fault to pass
// on.
std::optional<std::string> ReadBack(const WatchedDataFolder& folder, std::string_view name,
                                    std::vector<std::uint8_t>& bytes) {
    std::string error;
    switch (folder.Read(name, bytes, error)) {
        case Engine::ReadStatus::Ok:
            return std::nullopt;
        case Engine::ReadStatus::Missing:
            return "the save file " + std::string(name) + " is missing";
        case Engine::ReadStatus::Unreadable:
            return "the save file " + std::string(name) + " cannot be read (" + error + ")";
    }
    return std::nullopt;
}

// Record needs a static Deserialize and an equality operator.
template <class Record>
std::optional<std::string> Compare(const WatchedDataFolder& folder, std::string_view name,
                                   const Record& saved) {
    std::vector<std::uint8_t> bytes;
    if (auto fault = ReadBack(folder, name, bytes)) return fault;
    // A decoding exception becomes a fault text here, so a damaged file ends the check with a
    // description instead of unwinding into the caller.
    try {
        if (Record::Deserialize(bytes) == saved) return std::nullopt;
        return "the save file " + std::string(name) +
               " holds another record than the store had when it saved";
    } catch (const std::exception& error) {
        return "the save file " + std::string(name) + " does not decode (" + error.what() + ")";
    }
}

}  // namespace

std::optional<std::string> SaveCheck::Run(const WatchedDataFolder& folder, const PlayerData* player,
                                          const StatisticData* statistic) {
    std::vector<std::uint8_t> bytes;
    for (const auto& [name, written] : folder.Written()) {
        if (auto fault = ReadBack(folder, name, bytes)) return fault;
        if (bytes != written)
            return "the save file " + name + " differs from what was last written to it (" +
                   std::to_string(bytes.size()) + " bytes on disk, " + std::to_string(written.size()) +
                   " written)";
    }
    // A null record skips only this comparison; the file's bytes were still checked above if it is
    // in Written().
    if (player)
        if (auto fault = Compare(folder, GameDataManager::PlayerFileName, *player)) return fault;
    if (statistic)
        if (auto fault = Compare(folder, GameDataManager::StatisticFileName, *statistic)) return fault;
    return std::nullopt;
}

}  // namespace Soak
