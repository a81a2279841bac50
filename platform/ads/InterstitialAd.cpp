/*
 * Shows an interstitial by passing the provider's close lock time, a video length of 0 and no
 * reward action to the shared Play.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

bool InterstitialAd::Show() {
    return Play(SampleAdProvider::InterstitialLayout, SampleAdProvider::Instance().CloseLockSeconds(), 0, {});
}

}  // namespace Platform::Ads
