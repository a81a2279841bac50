/*
 * Loads the store setting by its path and parses it from JSON into a default-built struct, which
 * is returned only when the read succeeded.
 */
#include "monetisation/StoreSetting.h"

#include <nlohmann/json.hpp>

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

const StoreSetting* StoreSetting::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<StoreSetting>);
}

std::optional<StoreSetting> StoreSetting::FromJson(const nlohmann::json& json) {
    StoreSetting asset = CreateAsset();
    Engine::AssetFields fields(json, std::string(Path));
    fields.Read("ApplicationID", asset.ApplicationID);
    if (!fields.OkOrLogged()) return std::nullopt;
    return asset;
}
