#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "monetisation/AdsSetting.h"

namespace Platform::Ads {
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
}  // namespace Platform::Ads

// The game's advertisements: the bottom banner, an interstitial every few round ends and the
// rewarded videos that pay chips. Keeps every ad loaded (a failed interstitial or video is
// asked for again 30 s later) and reports the video's availability, reward and closing on the
// bus ("RewardAdsVideoCallback" with a bool, "WatchRewardAdsSuccess", "CloseRewardVideo"). It
// credits no chips itself: the screens listening to those events do.
//
// A component on the node "AdsManager", made by the first GetInstance() and kept across scene
// loads. Load() runs once per process, from the main menu; everything else expects it.
class AdsManager final : public Engine::Component {
public:
    static constexpr float _RELOAD_SECONDS = 30.0f;

    static AdsManager& GetInstance();

    void Load();

    void RequestBanner();
    void InitFullBanner();
    void InitRewardAds();
    void RequestRewardAds();

    // One finished round: shows an interstitial when one is due and loaded.
    void RequestInterstitial();
    // Whether a rewarded video is loaded and ready to show.
    bool AllowWatchRewardAds() const { return _allowWatchRewardAds; }
    // Shows the loaded rewarded video; nothing without one.
    void ShowRewardVideo();
    // Chips for a video watched from the main menu.
    std::int64_t GetRewardInMenu() const;
    // The next interstitial interval, drawn from [MinShowFullScreen, MaxShowFullScreen).
    std::int32_t GetNumberShowAds() const;

    bool IsInitialized() const { return _initialized; }
    std::int32_t NumberNextShowAds() const { return _numberNextShowAds; }
    const Platform::Ads::InterstitialAd* Interstitial() const { return _interstitial.get(); }

    void OnDestroy() override;

private:
    void _bannerView_OnAdLoaded();
    void _bannerView_OnAdFailedToLoad(const std::string& message);
    void OnFullBannerLoaded();
    void OnFullBannerFailToLoad(const std::string& message);
    void OnFullBannerClose();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    Engine::Routine ReloadFullBanner();
    Engine::Routine ReloadRewardVideoAfterFail();
    void UnsubscribeInterstitial();
    void UnsubscribeRewardVideo();

    bool _allowWatchRewardAds = false;
    std::shared_ptr<Platform::Ads::BannerView> _bannerView;
    std::shared_ptr<Platform::Ads::InterstitialAd> _interstitial;
    // Shared with the network: the manager's handlers come off it even when the network goes first.
    std::shared_ptr<Platform::Ads::RewardBasedVideoAd> _rewardVideoAd;
    bool _initialized = false;
    const AdsSetting* _adsSetting = nullptr;
    std::int32_t _numberNextShowAds = 0;
    std::int32_t _countNumberShowAds = 0;

    // The handlers on the current interstitial (loaded, failed, closed) and the video's five.
    Engine::EventToken _interstitialListeners[3] = {};
    Engine::EventToken _rewardVideoListeners[5] = {};
};
