/*
 * Reads the daily reward's configuration from a JSON asset. An empty result tells
 * DailyReward::LoadConfig to keep the model it has.
 */
#include "framework/data/player/DailyRewardConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/SettingAsset.h"

namespace TarnFramework::Player::DailyReward {

std::optional<DailyRewardConfig> DailyRewardConfig::LoadAsset(std::string_view path) {
    const auto json = Engine::SettingAsset::ReadJson(path);
    if (!json.has_value()) return std::nullopt;
    try {
        if (!json->is_object()) throw std::invalid_argument("the asset is not an object");
        DailyRewardConfig config;
        // An object without this key still counts as a configuration, so its default model
        // replaces the current one. Only an unreadable or invalid asset leaves that in place.
        if (json->contains("RewardData"))
            config.RewardData = DailyRewardModel::FromJson(json->at("RewardData"));
        return config;
    } catch (const std::invalid_argument& problem) {
        Engine::Log::Error("Setting asset " + std::string(path) + ": " + problem.what() +
                           "; the daily reward keeps its configuration");
        return std::nullopt;
    }
}

}  // namespace TarnFramework::Player::DailyReward
