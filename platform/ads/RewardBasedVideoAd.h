#pragma once

#include <string>

#include "platform/ads/SampleFullScreenAd.h"

namespace Platform::Ads {

// The network's single rewarded-video object (SampleAdProvider::RewardVideo): load a video
// for an ad unit, then show it once. It pays its reward only when watched to the end.
class RewardBasedVideoAd : public SampleFullScreenAd<RewardBasedVideoAd> {
public:
    // The provider's object.
    static RewardBasedVideoAd& Instance();
    RewardBasedVideoAd() : SampleFullScreenAd(AdKind::RewardedVideo, {}) {}

    void LoadAd(std::string adUnitId);
    // Plays the loaded video; false (nothing shown) when none is loaded.
    bool Show();

    Engine::Event<> OnAdRewarded;
    // The player followed the ad out of the game. The sample videos have no link, so the
    // sample network never raises it.
    Engine::Event<> OnAdLeavingApplication;
};

}  // namespace Platform::Ads
