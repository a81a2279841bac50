#pragma once

#include <string>
#include <string_view>

#include "framework/systems/ads/AdMetaData.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

class IAdvertisementDelegate;

// One advertising network's back end, named by its provider text. It loads and shows the ads of
// the identifiers it is given and reports what becomes of them to its Callback, on the main
// thread. The callback is not owned: whoever sets it clears it before it goes.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    virtual void LoadBanner(std::string_view adsId, Data::AdPosition pos) = 0;
    virtual bool IsBannerReady() const = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial(std::string_view adsId) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialShowing() const = 0;
    virtual void ShowInterstitial(std::string_view adsId) = 0;

    virtual void LoadRewardAds(std::string_view adsId) = 0;
    virtual bool IsRewardAdsReady() const = 0;
    virtual bool IsRewardAdShowing() const = 0;
    virtual void ShowRewardAds(std::string_view adsId) = 0;

    virtual std::string HandleProvider() const = 0;
    virtual IAdvertisementDelegate* Callback() const = 0;
    virtual void Callback(IAdvertisementDelegate* callback) = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
