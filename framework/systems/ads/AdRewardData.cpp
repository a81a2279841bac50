/*
 * Reads one reward, its type and its value, from the fields of an asset.
 */
#include "framework/systems/ads/AdRewardData.h"

#include "engine/resources/AssetFields.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

void AdRewardData::Read(Engine::AssetFields& fields, AdRewardData& reward) {
    int type = static_cast<int>(reward.Type);
    // The names follow AdRewardType's order, so "LIVES" gives 2; keep both in step.
    fields.ReadChoice("Type", type, {"NONE", "GEM", "LIVES"});
    reward.Type = static_cast<AdRewardType>(type);
    fields.Read("Value", reward.Value);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
