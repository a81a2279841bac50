/*
 * Reads a unit's banner settings from the fields of an asset.
 */
#include "framework/systems/ads/AdMetaData.h"

#include "engine/resources/AssetFields.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

void AdMetaData::Read(Engine::AssetFields& fields, AdMetaData& meta) {
    int position = static_cast<int>(meta.BannerAdPosition);
    // The names stand in the order of AdPosition's values because the index is cast back to it:
    // "Bot" is index 1.
    fields.ReadChoice("BannerAdPosition", position, {"Top", "Bot"});
    meta.BannerAdPosition = static_cast<AdPosition>(position);
    fields.Read("AutoShowBanner", meta.AutoShowBanner);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
