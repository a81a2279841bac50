/*
 * Holds one provider's ad ids, banner settings and rewards behind the IAdUnit interface, with no
 * setters: the values come from a constructor, Read or assignment of a whole unit.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/systems/ads/IAdUnit.h"
#include "framework/systems/ads/PlatformAdId.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

// A unit as the configuration lists it ("provider", "adId", "adMeta", "rewardItems").
class AdUnit : public Interface::IAdUnit {
public:
    AdUnit() = default;
    AdUnit(std::string provider, PlatformAdId adId, AdMetaData adMeta = {},
           std::vector<AdRewardData> rewardItems = {});

    // The getters return references into the unit, so a result lasts only as long as the unit
    // does; replacing the list that holds the unit ends it.
    const std::string& Provider() const override { return _provider; }
    const Interface::IPlatformAdId& AdId() const override { return _adId; }
    const AdMetaData& AdMeta() const override { return _adMeta; }
    const std::vector<AdRewardData>& RewardItems() const override { return _rewardItems; }

    static void Read(Engine::AssetFields& fields, AdUnit& unit);

private:
    std::string _provider;
    PlatformAdId _adId;
    AdMetaData _adMeta;
    std::vector<AdRewardData> _rewardItems;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
