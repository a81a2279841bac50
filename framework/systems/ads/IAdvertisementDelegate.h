#pragma once

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

// What becomes of the ads: a back end tells its Callback, and the advertisement system, every
// back end's callback, tells the game's delegate.
class IAdvertisementDelegate {
public:
    virtual ~IAdvertisementDelegate() = default;

    virtual void OnBannerAdLoaded() = 0;
    virtual void OnBannerAdDismiss() = 0;
    virtual void OnBannerAdShow() = 0;
    virtual void OnBannerAdFailedToLoad() = 0;
    virtual void OnInterstitialLoaded() = 0;
    virtual void OnInterstitialDismiss() = 0;
    virtual void OnInterstitialShow() = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnRewardLoaded() = 0;
    virtual void OnRewardShow() = 0;
    // Closed before the reward was earned; OnRewardDismiss follows.
    virtual void OnRewardSkipped() = 0;
    virtual void OnRewardDismiss() = 0;
    virtual void OnRewardDidReward() = 0;
    virtual void OnRewardFailedToLoad() = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
