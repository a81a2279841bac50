#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "platform/ads/AdKind.h"

namespace Engine {
class Node;
}

namespace Platform::Ads {

// What the sample network's full-screen ads (InterstitialAd, RewardBasedVideoAd) have in common:
// a load for their ad unit, then one showing per load, on an overlay that goes when the ad does.
// `Ad` is the ad class itself, so that the network's callbacks hold it by its own weak pointer
// and never reach an ad that is gone.
template <class Ad>
class SampleFullScreenAd : public std::enable_shared_from_this<Ad> {
public:
    SampleFullScreenAd(const SampleFullScreenAd&) = delete;
    SampleFullScreenAd& operator=(const SampleFullScreenAd&) = delete;

    bool IsLoaded() const { return _loaded; }
    bool IsShowing() const { return static_cast<bool>(_overlay); }

    Engine::Event<> OnAdLoaded;
    Engine::Event<const std::string&> OnAdFailedToLoad;
    Engine::Event<> OnAdClosed;

protected:
    SampleFullScreenAd(AdKind kind, std::string adUnitId) : _adUnitId(std::move(adUnitId)), _kind(kind) {}
    ~SampleFullScreenAd();

    // Asks the network for an ad of `_adUnitId`; OnAdLoaded or OnAdFailedToLoad tells how it went.
    void Load();
    // Puts the loaded ad's layout on screen: `closeLockSeconds` before it can be closed, a video
    // of `videoSeconds` (0: none) after which `onWatched` runs. False, showing nothing, when no
    // ad is loaded or this one is on screen already.
    bool Play(std::string_view layout, float closeLockSeconds, float videoSeconds,
              std::function<void(Ad&)> onWatched);

    std::string _adUnitId;
    bool _loaded = false;
    Engine::Ref<Engine::Node> _overlay;

private:
    AdKind _kind;
};

}  // namespace Platform::Ads
