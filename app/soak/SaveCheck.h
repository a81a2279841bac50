#pragma once

#include <optional>
#include <string>

struct PlayerData;
struct StatisticData;

namespace Soak {

class WatchedDataFolder;

// Reads the save files back from disk: each must hold exactly the bytes of its last write that
// reached the disk, and decode to the record the store held when it made that write
// (`player`, `statistic`; null: not compared). A description of the first difference, or none.
class SaveCheck {
public:
    static std::optional<std::string> Run(const WatchedDataFolder& folder, const PlayerData* player,
                                          const StatisticData* statistic);
};

}  // namespace Soak
