#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/ChipSettingData.h"

// Every chip denomination that any table may use.
struct ChipSetting {
    static constexpr std::string_view Path = "GameSetting/ChipSetting";

    std::vector<ChipSettingData> ChipSettingDatas;

    // Cached for the process; never null.
    static const ChipSetting* LoadAsset();
    static ChipSetting CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape. Chips of a value 0 or less or
    // of a value already listed are left out, with a log line.
    static std::optional<ChipSetting> FromJson(const nlohmann::json& json);

    // The first chip of value `coin`; none when no chip has it.
    const ChipSettingData* Find(std::int64_t coin) const;

    bool operator==(const ChipSetting&) const = default;
};
