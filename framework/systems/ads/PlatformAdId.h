#pragma once

#include <string>

#include "framework/systems/ads/IPlatformAdId.h"

namespace Engine {
class AssetFields;
}

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

// The six identifiers of one ad unit. Android reads its own; the iPhone and every other
// platform, the desktop included, read the iOS ones.
class PlatformAdId : public Interface::IPlatformAdId {
public:
    PlatformAdId() = default;
    PlatformAdId(std::string iosBannerAdId, std::string iosInterstitialAdId, std::string iosRewardedAdId,
                 std::string androidBannerAdId, std::string androidInterstitialAdId,
                 std::string androidRewardedAdId);

    const std::string& BannerAdId() const override;
    const std::string& InterstitielAdId() const override;
    const std::string& RewardedAdId() const override;

    // The asset's fields, named as the members are.
    static void Read(Engine::AssetFields& fields, PlatformAdId& id);

private:
    std::string _iosBannerAdId;
    std::string _iosInterstitialAdId;
    std::string _iosRewardedAdId;
    std::string _androidBannerAdId;
    std::string _androidInterstitialAdId;
    std::string _androidRewardedAdId;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
