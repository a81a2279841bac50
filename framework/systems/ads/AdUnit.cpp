/*
 * Assembles an ad unit either from parts given in code or from the fields of an asset.
 */
#include "framework/systems/ads/AdUnit.h"

#include "engine/resources/AssetFields.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

AdUnit::AdUnit(std::string provider, PlatformAdId adId, AdMetaData adMeta,
               std::vector<AdRewardData> rewardItems)
    : _provider(std::move(provider)),
      _adId(std::move(adId)),
      _adMeta(adMeta),
      _rewardItems(std::move(rewardItems)) {}

// The id, banner settings and rewards are read by their own types' Read functions, so a field
// added to one of those needs no change here.
void AdUnit::Read(Engine::AssetFields& fields, AdUnit& unit) {
    fields.Read("provider", unit._provider);
    fields.ReadObject("adId", unit._adId, &PlatformAdId::Read);
    fields.ReadObject("adMeta", unit._adMeta, &AdMetaData::Read);
    fields.ReadList("rewardItems", unit._rewardItems, &AdRewardData::Read);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
