/*
 * Reads the social settings from JSON, with one reader function for each nested object, and loads
 * them through the engine's setting loader.
 */
#include "framework/data/social/SocialConfig.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/AssetFields.h"
#include "engine/resources/SettingAsset.h"

namespace TarnFramework::Social::Data {

namespace {

void ReadConnect(Engine::AssetFields& fields, SocialConnectData& data) {
    fields.ReadObject("platformId", data.platformId, &SocialPlatformData::Read);
}

}  // namespace

const SocialConfig* SocialConfig::LoadAsset() {
    return Engine::SettingAsset::Load(Path, &Engine::SettingAsset::ReadOrCreate<SocialConfig>);
}

std::optional<SocialConfig> SocialConfig::FromJson(const nlohmann::json& json) {
    SocialConfig asset;
    Engine::AssetFields fields(json, std::string(Path));
    fields.ReadObject("socialConnect", asset.socialConnect, &ReadConnect);
    // Checked once, after the nested readers have used the same fields object, so a half-read
    // config is never returned.
    if (!fields.OkOrLogged()) return std::nullopt;
    return asset;
}

}  // namespace TarnFramework::Social::Data
