/*
 * Keeps both platforms' identifiers side by side and chooses between them at each getter call
 * rather than at construction or load, so one asset can serve either platform. The getters return
 * references into the object, so a result must not outlive it and changes if Read fills the object
 * again.
 */
#include "framework/systems/ads/PlatformAdId.h"

#include "engine/core/RunningPlatform.h"
#include "engine/resources/AssetFields.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

namespace {

bool OnAndroid() {
    return Engine::RunningPlatform::Kind() == Engine::PlatformKind::Android;
}

}  // namespace

// All six arguments are strings, so the compiler cannot notice a swap: the three iOS identifiers
// come first, then the three Android ones, each group in the order banner, interstitial, rewarded.
PlatformAdId::PlatformAdId(std::string iosBannerAdId, std::string iosInterstitialAdId,
                           std::string iosRewardedAdId, std::string androidBannerAdId,
                           std::string androidInterstitialAdId, std::string androidRewardedAdId)
    : _iosBannerAdId(std::move(iosBannerAdId)),
      _iosInterstitialAdId(std::move(iosInterstitialAdId)),
      _iosRewardedAdId(std::move(iosRewardedAdId)),
      _androidBannerAdId(std::move(androidBannerAdId)),
      _androidInterstitialAdId(std::move(androidInterstitialAdId)),
      _androidRewardedAdId(std::move(androidRewardedAdId)) {}

const std::string& PlatformAdId::BannerAdId() const {
    return OnAndroid() ? _androidBannerAdId : _iosBannerAdId;
}

const std::string& PlatformAdId::InterstitielAdId() const {
    return OnAndroid() ? _androidInterstitialAdId : _iosInterstitialAdId;
}

const std::string& PlatformAdId::RewardedAdId() const {
    return OnAndroid() ? _androidRewardedAdId : _iosRewardedAdId;
}

// The keys are plain text that has to match the asset, so renaming a member does not rename its
// field.
void PlatformAdId::Read(Engine::AssetFields& fields, PlatformAdId& id) {
    fields.Read("_iosBannerAdId", id._iosBannerAdId);
    fields.Read("_iosInterstitialAdId", id._iosInterstitialAdId);
    fields.Read("_iosRewardedAdId", id._iosRewardedAdId);
    fields.Read("_androidBannerAdId", id._androidBannerAdId);
    fields.Read("_androidInterstitialAdId", id._androidInterstitialAdId);
    fields.Read("_androidRewardedAdId", id._androidRewardedAdId);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
