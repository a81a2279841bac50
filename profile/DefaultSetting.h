#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// The starting values of the game.
struct DefaultSetting {
    static constexpr std::string_view Path = "GameSetting/DefaultSetting";
    // The shoe is built whole at every round controller and shuffled every round; past this
    // many decks it costs memory and time for no difference a player could see.
    static constexpr std::int32_t MaxNumberDeck = 64;

    std::int64_t PlayerCoin = 0;     // balance of a new player, in chips
    std::int32_t TotalLevel = 0;     // levels in level mode
    std::int32_t NumberNeedWin = 0;  // hands won to complete a level, and lost to fail it
    bool SFX = true;
    bool BGM = true;
    std::int32_t NumberDeck = 0;  // 52-card decks in the shoe
    std::string AndroidLeaderboardTopCoinID;
    std::string AndroidLeaderboardTopLevelID;
    std::string IOSLeaderboardTopCoinID;
    std::string IOSLeaderboardTopLevelID;

    // Cached for the process; never null. A missing asset is logged and gives `CreateAsset`.
    static const DefaultSetting* LoadAsset();
    // The game's built-in defaults, the same as its authored asset: used when the asset is
    // missing or not of its shape, so that a new player still starts with chips.
    static DefaultSetting CreateAsset();
    // None (logged) when the JSON is not of this asset's shape. A `NumberDeck` of 0 or less
    // becomes 1 and one above `MaxNumberDeck` becomes that; a negative `PlayerCoin`,
    // `TotalLevel` or `NumberNeedWin` becomes 0; each with a log line.
    static std::optional<DefaultSetting> FromJson(const nlohmann::json& json);

    bool operator==(const DefaultSetting&) const = default;
};
