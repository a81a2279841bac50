#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace TarnFramework::Player::DailyReward {

// The daily reward's configuration.
struct DailyRewardModel {
    std::int32_t TotalDayForReward = 0;  // days in the reward period from its first; 0: no rewards
    bool MissOneDayReset = false;        // only consecutive days count
    float Reward = 0.0f;                 // the reward when it does not vary by day
    bool EnableRewardPerDay = false;     // use RewardPerDay
    std::vector<float> RewardPerDay;     // the reward of each day of the run, first day first

    // Fields that are absent keep their defaults; throws std::invalid_argument, naming the
    // field, on one of another type or a negative period.
    static DailyRewardModel FromJson(const nlohmann::json& json);
};

}  // namespace TarnFramework::Player::DailyReward
