#include "monetisation/StoreSetting.h"

#include <nlohmann/json.hpp>

#include "profile/AssetFields.h"
#include "profile/SettingAsset.h"

const StoreSetting* StoreSetting::LoadAsset() {
    return SettingAsset::Load(Path, &SettingAsset::ReadOrCreate<StoreSetting>);
}

std::optional<StoreSetting> StoreSetting::FromJson(const nlohmann::json& json) {
    StoreSetting asset = CreateAsset();
    AssetFields fields(json, std::string(Path));
    fields.Read("ApplicationID", asset.ApplicationID);
    if (!fields.OkOrLogged()) return std::nullopt;
    return asset;
}
