/*
 * Loads and plays the provider's one rewarded video, with no close lock and with a reward action
 * that raises OnAdRewarded.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    return SampleAdProvider::Instance().RewardVideo();
}

void RewardBasedVideoAd::LoadAd(std::string adUnitId) {
    _adUnitId = std::move(adUnitId);
    // A video from an earlier load must not count as ready while the new one is pending.
    _loaded = false;
    Load();
}

bool RewardBasedVideoAd::Show() {
    return Play(SampleAdProvider::RewardedLayout, 0, SampleAdProvider::Instance().VideoSeconds(),
                [](RewardBasedVideoAd& ad) { ad.OnAdRewarded.Raise(); });
}

}  // namespace Platform::Ads
