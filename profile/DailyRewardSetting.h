#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

// The chips granted on each day of a run of daily visits, first day first.
struct DailyRewardSetting {
    static constexpr std::string_view Path = "GameSetting/DailyRewardSetting";

    std::vector<std::int64_t> Rewards;

    // Cached for the process; never null.
    static const DailyRewardSetting* LoadAsset();
    static DailyRewardSetting CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape. An empty list is logged (no
    // daily reward will be given); negative rewards become 0 with a log line.
    static std::optional<DailyRewardSetting> FromJson(const nlohmann::json& json);

    // The reward of day `indexDay` of a run: the last entry past the end of the list, the
    // first below 0, and 0 when the list is empty.
    std::int64_t RewardAt(std::int32_t indexDay) const;

    bool operator==(const DailyRewardSetting&) const = default;
};
