/*
 * Builds the advertising setting from JSON: a default-built struct is filled field by field, then
 * its numbers are brought into range. The fields are checked together once all have been read, and
 * a failure ends the parse before any number is corrected. LoadAsset gives the loader the path and
 * the reader for this type.
 */
#include "monetisation/AdsSetting.h"

#include <nlohmann/json.hpp>

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

const AdsSetting* AdsSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<AdsSetting>);
}

std::optional<AdsSetting> AdsSetting::FromJson(const nlohmann::json& json) {
    AdsSetting asset = CreateAsset();
    Engine::AssetFields fields(json, std::string(Path));
    fields.Read("AndroidAppID", asset.AndroidAppID);
    fields.Read("AndroidBannerID", asset.AndroidBannerID);
    fields.Read("AndroidIntertitialID", asset.AndroidIntertitialID);
    fields.Read("AndroidRewardVideoID", asset.AndroidRewardVideoID);
    fields.Read("IOSAppID", asset.IOSAppID);
    fields.Read("IOSBannerID", asset.IOSBannerID);
    fields.Read("IOSIntertitialID", asset.IOSIntertitialID);
    fields.Read("IOSRewardVideoID", asset.IOSRewardVideoID);
    fields.Read("RewardCoinMenu", asset.RewardCoinMenu);
    fields.Read("MinShowFullScreen", asset.MinShowFullScreen);
    fields.Read("MaxShowFullScreen", asset.MaxShowFullScreen);
    if (!fields.OkOrLogged()) return std::nullopt;
    Engine::AssetFields::AtLeast(Path, "RewardCoinMenu", asset.RewardCoinMenu, 0);
    Engine::AssetFields::AtLeast(Path, "MinShowFullScreen", asset.MinShowFullScreen, 0);
    // The minimum has to be corrected first because it is the lower bound here: -3 and -1 in the
    // JSON become 0 and 0. In the other order -1 would pass against -3 and end up below the
    // minimum.
    Engine::AssetFields::AtLeast(Path, "MaxShowFullScreen", asset.MaxShowFullScreen, asset.MinShowFullScreen);
    return asset;
}
