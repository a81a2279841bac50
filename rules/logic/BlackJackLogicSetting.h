#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

// The weights of the three target outcomes of a round (dealer wins, normal game, player wins),
// used as relative weights: their sum need not be 100.
struct BlackJackLogicSetting {
    static constexpr std::string_view Path = "GameSetting/BlackJackLogicSetting";

    std::int32_t PercentDealerWin = 0;
    std::int32_t PercentNormalGame = 0;
    std::int32_t PercentPlayerWin = 0;

    // Cached for the process; never null. Every weight 0 when the asset is missing.
    static const BlackJackLogicSetting* LoadAsset();
    static BlackJackLogicSetting CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape.
    static std::optional<BlackJackLogicSetting> FromJson(const nlohmann::json& json);

    bool operator==(const BlackJackLogicSetting&) const = default;
};
