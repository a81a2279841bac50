#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The persisted player record, saved as one MS-NRBF object of class "PlayerData".
struct PlayerData {
    std::int64_t Coin = 0;          // chip balance; never negative after `AddCoin`
    std::int32_t CurrentLevel = 0;  // zero-based level reached in level mode

    // Replaces `out` with the record's bytes (keeping its capacity).
    void Serialize(std::vector<std::uint8_t>& out) const;
    // Throws Engine::Nrbf::NrbfError when the bytes are not a well-formed "PlayerData" with
    // these members and types.
    static PlayerData Deserialize(std::span<const std::uint8_t> bytes);

    bool operator==(const PlayerData&) const = default;
};
