#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "framework/data/social/SocialConnectData.h"

namespace TarnFramework::Social::Data {

// The social services' setting asset:
//     {"socialConnect": {"platformId": {"_iosLeaderboardId": "...", ..., "_androidRateUrl": "..."}}}
struct SocialConfig {
    static constexpr std::string_view Path = "GameSetting/SocialConfig";

    SocialConnectData socialConnect;

    // Cached for the process; never null. A missing or misshapen asset gives CreateAsset.
    static const SocialConfig* LoadAsset();
    // Every identifier empty: a game names its own.
    static SocialConfig CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape.
    static std::optional<SocialConfig> FromJson(const nlohmann::json& json);

    bool operator==(const SocialConfig&) const = default;
};

}  // namespace TarnFramework::Social::Data
