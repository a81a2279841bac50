#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Node;
}

namespace Platform::Ads {

// The network's single rewarded-video object (SampleAdProvider::RewardVideo): load a video
// for an ad unit, then show it once. It pays its reward only when watched to the end.
class RewardBasedVideoAd : public std::enable_shared_from_this<RewardBasedVideoAd> {
public:
    // The provider's object.
    static RewardBasedVideoAd& Instance();
    RewardBasedVideoAd() = default;
    ~RewardBasedVideoAd();
    RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
    RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

    void LoadAd(std::string adUnitId);
    bool IsLoaded() const { return _loaded; }
    // Plays the loaded video; false (nothing shown) when none is loaded.
    bool Show();

    Engine::UiEvent<> OnAdLoaded;
    Engine::UiEvent<const std::string&> OnAdFailedToLoad;
    Engine::UiEvent<> OnAdRewarded;
    Engine::UiEvent<> OnAdClosed;
    // The player followed the ad out of the game. The sample videos have no link, so the
    // sample network never raises it.
    Engine::UiEvent<> OnAdLeavingApplication;

private:
    std::string _adUnitId;
    bool _loaded = false;
    Engine::Ref<Engine::Node> _overlay;
};

}  // namespace Platform::Ads
