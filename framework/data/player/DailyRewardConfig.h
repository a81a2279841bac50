#pragma once

#include <optional>
#include <string_view>

#include "framework/data/player/DailyRewardModel.h"

namespace TarnFramework::Player::DailyReward {

// The daily reward's setting asset: {"RewardData": {...}} at an asset path such as
// "GameSetting/DailyRewardConfig".
struct DailyRewardConfig {
    static constexpr std::string_view DefaultPath = "GameSetting/DailyRewardConfig";

    DailyRewardModel RewardData;

    // The asset at `path`; none when there is no such asset, or it is not of this shape
    // (logged, naming the asset and the field).
    static std::optional<DailyRewardConfig> LoadAsset(std::string_view path);
};

}  // namespace TarnFramework::Player::DailyReward
