#pragma once

#include <string>
#include <vector>

#include "framework/systems/ads/AdMetaData.h"
#include "framework/systems/ads/AdRewardData.h"
#include "framework/systems/ads/IPlatformAdId.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Interface {

// One provider's ads: their identifiers, how the banner shows and the rewards they carry.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;

    // Matched against the back ends' HandleProvider.
    virtual const std::string& Provider() const = 0;
    virtual const IPlatformAdId& AdId() const = 0;
    virtual const Data::AdMetaData& AdMeta() const = 0;
    virtual const std::vector<Data::AdRewardData>& RewardItems() const = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Interface
