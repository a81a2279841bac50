/*
 * Runs the load, show and close cycle shared by the two ad classes instantiated at the end. Load
 * sets `_loaded` from the network's answer, Play spends that flag and puts an overlay on screen,
 * and closing the overlay raises OnAdClosed by way of the provider's next frame.
 */
#include "platform/ads/SampleFullScreenAd.h"

#include "engine/scene/Node.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/SampleAdOverlay.h"
#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

template <class Ad>
SampleFullScreenAd<Ad>::~SampleFullScreenAd() {
    if (Engine::Node* overlay = _overlay.Get()) overlay->Destroy();
}

template <class Ad>
void SampleFullScreenAd<Ad>::Load() {
    // The ad must already be owned by a shared_ptr. Called from a constructor, this would give an
    // empty weak pointer and the result would be dropped.
    std::weak_ptr<Ad> weak = this->weak_from_this();
    SampleAdProvider::Instance().Load(_kind, _adUnitId, [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        // Set before the event is raised, so a handler of OnAdLoaded can show the ad at once.
        self->_loaded = error.empty();
        if (error.empty())
            self->OnAdLoaded.Raise();
        else
            self->OnAdFailedToLoad.Raise(error);
    });
}

template <class Ad>
bool SampleFullScreenAd<Ad>::Play(std::string_view layout, float closeLockSeconds, float videoSeconds,
                                  std::function<void(Ad&)> onWatched) {
    // An ad loaded while the previous overlay is still up stays loaded, because this returns
    // before the flag is spent.
    if (!_loaded || _overlay) return false;
    _loaded = false;
    Engine::Node* overlay = SampleAdProvider::Instance().ShowLayout(layout);
    _overlay = overlay;
    std::weak_ptr<Ad> weak = this->weak_from_this();
    SampleAdOverlay::Callbacks callbacks;
    if (onWatched)
        callbacks.onRewarded = [weak, onWatched = std::move(onWatched)] {
            if (auto self = weak.lock()) onWatched(*self);
        };
    callbacks.onClosed = [weak] {
        // Closing runs inside a click or a teardown: the event goes out next frame.
        SampleAdProvider::Instance().Post([weak] {
            // Kept alive while its handlers run: they may replace this very ad.
            if (auto self = weak.lock()) self->OnAdClosed.Raise();
        });
    };
    overlay->GetComponent<SampleAdOverlay>()->Play(closeLockSeconds, videoSeconds, std::move(callbacks));
    return true;
}

// The member bodies live in this .cpp, so an ad class needs a line here to link.
template class SampleFullScreenAd<InterstitialAd>;
template class SampleFullScreenAd<RewardBasedVideoAd>;

}  // namespace Platform::Ads
