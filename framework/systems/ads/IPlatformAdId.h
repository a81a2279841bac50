#pragma once

#include <string>

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Interface {

// An ad unit's identifiers at the network for the platform the game runs on; an empty one means
// the unit has no ad of that kind.
class IPlatformAdId {
public:
    virtual ~IPlatformAdId() = default;

    virtual const std::string& BannerAdId() const = 0;
    virtual const std::string& InterstitielAdId() const = 0;
    virtual const std::string& RewardedAdId() const = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Interface
