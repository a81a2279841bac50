#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// The advertisements' setting: the ad unit identifiers at the advertising network, the chips
// paid for a video watched from the main menu and the interstitial interval.
struct AdsSetting {
    static constexpr std::string_view Path = "GameSetting/AdsSetting";

    std::string AndroidAppID;
    std::string AndroidBannerID;
    std::string AndroidIntertitialID;
    std::string AndroidRewardVideoID;
    std::string IOSAppID;
    std::string IOSBannerID;
    std::string IOSIntertitialID;
    std::string IOSRewardVideoID;
    std::int64_t RewardCoinMenu = 0;     // chips for a rewarded video watched from the main menu
    std::int32_t MinShowFullScreen = 0;  // lowest interstitial interval, inclusive (round ends)
    std::int32_t MaxShowFullScreen = 0;  // highest interstitial interval, exclusive (round ends)

    // Cached for the process; never null.
    static const AdsSetting* LoadAsset();
    static AdsSetting CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape. A negative `RewardCoinMenu` or
    // `MinShowFullScreen` becomes 0, a `MaxShowFullScreen` below the minimum becomes the
    // minimum; each with a log line.
    static std::optional<AdsSetting> FromJson(const nlohmann::json& json);

    bool operator==(const AdsSetting&) const = default;
};
