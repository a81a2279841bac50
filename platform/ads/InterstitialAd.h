#pragma once

#include <memory>
#include <string>

#include "platform/ads/SampleFullScreenAd.h"

namespace Platform::Ads {

// A full-screen ad unit, shown once per load.
class InterstitialAd : public SampleFullScreenAd<InterstitialAd> {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    void LoadAd() { Load(); }
    // Shows the loaded ad; false (nothing shown) when none is loaded.
    bool Show();

private:
    explicit InterstitialAd(std::string adUnitId)
        : SampleFullScreenAd(AdKind::Interstitial, std::move(adUnitId)) {}
};

}  // namespace Platform::Ads
