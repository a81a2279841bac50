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
    // Throws ImpossibleRecord for a balance or level below 0: values this game never writes.
    void CheckPossible() const;
    // A level past the last of `totalLevel` levels becomes the last one (a build with a shorter
    // level list reads the record of a longer one); true when it changed.
    bool ClampLevel(std::int32_t totalLevel);

    bool operator==(const PlayerData&) const = default;
};
