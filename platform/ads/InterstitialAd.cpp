#include "platform/ads/InterstitialAd.h"

#include "engine/scene/Node.h"
#include "platform/ads/SampleAdOverlay.h"
#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

InterstitialAd::~InterstitialAd() {
    if (Engine::Node* overlay = _overlay.Get()) overlay->Destroy();
}

void InterstitialAd::LoadAd() {
    std::weak_ptr<InterstitialAd> weak = weak_from_this();
    SampleAdProvider::Instance().Load(AdKind::Interstitial, _adUnitId, [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        self->_loaded = error.empty();
        if (error.empty())
            self->OnAdLoaded.Invoke();
        else
            self->OnAdFailedToLoad.Invoke(error);
    });
}

bool InterstitialAd::Show() {
    if (!_loaded || _overlay) return false;
    _loaded = false;
    SampleAdProvider& provider = SampleAdProvider::Instance();
    Engine::Node* overlay = provider.ShowLayout(SampleAdProvider::InterstitialLayout);
    _overlay = overlay;
    std::weak_ptr<InterstitialAd> weak = weak_from_this();
    overlay->GetComponent<SampleAdOverlay>()->Play(provider.CloseLockSeconds(), 0,
                                                   {{}, [weak] {
                                                        // Closing runs inside a click or a teardown: the
                                                        // event goes out next frame.
                                                        SampleAdProvider::Instance().Post([weak] {
                                                            // Kept alive while its handlers run: they may
                                                            // replace this very ad.
                                                            if (auto self = weak.lock())
                                                                self->OnAdClosed.Invoke();
                                                        });
                                                    }});
    return true;
}

}  // namespace Platform::Ads
