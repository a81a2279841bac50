#include "framework/systems/ads/AdvertisementConfig.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

std::optional<AdvertisementConfig> AdvertisementConfig::FromJson(const nlohmann::json& json,
                                                                 std::string_view path) {
    AdvertisementConfig config;
    Engine::AssetFields fields(json, std::string(path));
    fields.ReadList("listAds", config.listAds, &Data::AdUnit::Read);
    fields.ReadList("listPlacement", config.listPlacement, &Data::AdPlacementData::Read);
    if (!fields.OkOrLogged()) return std::nullopt;
    return config;
}

// Read afresh at every call, not through the setting-asset cache: that cache keeps one asset
// per type, and configurations are named by path.
std::optional<AdvertisementConfig> AdvertisementConfig::Load(std::string_view path) {
    auto json = Engine::SettingAsset::ReadJson(path);
    if (!json) return std::nullopt;
    return FromJson(*json, path);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
