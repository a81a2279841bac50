#include "platform/ads/RewardBasedVideoAd.h"

#include "engine/scene/Node.h"
#include "platform/ads/SampleAdOverlay.h"
#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    return SampleAdProvider::Instance().RewardVideo();
}

RewardBasedVideoAd::~RewardBasedVideoAd() {
    if (Engine::Node* overlay = _overlay.Get()) overlay->Destroy();
}

void RewardBasedVideoAd::LoadAd(std::string adUnitId) {
    _adUnitId = std::move(adUnitId);
    _loaded = false;
    std::weak_ptr<RewardBasedVideoAd> weak = weak_from_this();
    SampleAdProvider::Instance().Load(AdKind::RewardedVideo, _adUnitId, [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        self->_loaded = error.empty();
        if (error.empty())
            self->OnAdLoaded.Invoke();
        else
            self->OnAdFailedToLoad.Invoke(error);
    });
}

bool RewardBasedVideoAd::Show() {
    if (!_loaded || _overlay) return false;
    _loaded = false;
    SampleAdProvider& provider = SampleAdProvider::Instance();
    Engine::Node* overlay = provider.ShowLayout(SampleAdProvider::RewardedLayout);
    _overlay = overlay;
    std::weak_ptr<RewardBasedVideoAd> weak = weak_from_this();
    overlay->GetComponent<SampleAdOverlay>()->Play(0, provider.VideoSeconds(),
                                                   {[weak] {
                                                        if (auto self = weak.lock())
                                                            self->OnAdRewarded.Invoke();
                                                    },
                                                    [weak] {
                                                        // Closing runs inside a click or a teardown: the
                                                        // event goes out next frame.
                                                        SampleAdProvider::Instance().Post([weak] {
                                                            if (auto self = weak.lock())
                                                                self->OnAdClosed.Invoke();
                                                        });
                                                    }});
    return true;
}

}  // namespace Platform::Ads
