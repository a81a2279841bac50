#include "monetisation/AdsSetting.h"

#include <nlohmann/json.hpp>

#include "profile/AssetFields.h"
#include "profile/SettingAsset.h"

const AdsSetting* AdsSetting::LoadAsset() {
    return SettingAsset::Load(Path, &SettingAsset::ReadOrCreate<AdsSetting>);
}

std::optional<AdsSetting> AdsSetting::FromJson(const nlohmann::json& json) {
    AdsSetting asset = CreateAsset();
    AssetFields fields(json, std::string(Path));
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
    AssetFields::AtLeast(Path, "RewardCoinMenu", asset.RewardCoinMenu, 0);
    AssetFields::AtLeast(Path, "MinShowFullScreen", asset.MinShowFullScreen, 0);
    AssetFields::AtLeast(Path, "MaxShowFullScreen", asset.MaxShowFullScreen, asset.MinShowFullScreen);
    return asset;
}
