#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/systems/ads/AdPlacementData.h"
#include "framework/systems/ads/AdUnit.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

// The ad units and placements of a game, a setting asset of its own at a path the game names
// (the gallery's is "GameSetting/AdvertisementConfig"):
//
//     {"listAds": [{"provider": "sample",
//                   "adId": {"_iosBannerAdId": "...", "_iosInterstitialAdId": "...", ...},
//                   "adMeta": {"BannerAdPosition": "Bot", "AutoShowBanner": false},
//                   "rewardItems": [{"Type": "GEM", "Value": 5}]}],
//      "listPlacement": [{"placementName": "level_end", "frequency": 3,
//                         "enableShowByPercentage": false}]}
struct AdvertisementConfig {
    std::vector<Data::AdUnit> listAds;
    std::vector<Data::AdPlacementData> listPlacement;

    // None, with a log line naming the problem, when the JSON is not of this shape.
    static std::optional<AdvertisementConfig> FromJson(const nlohmann::json& json, std::string_view path);
    // The asset at `path`; none when there is no file or it is not a configuration.
    static std::optional<AdvertisementConfig> Load(std::string_view path);
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
