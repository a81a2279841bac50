#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/systems/ads/IAdvertisement.h"

namespace Platform::Ads {
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
}  // namespace Platform::Ads

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Implementation {

// The back end over the offline sample network (provider "sample"). It keeps one ad of each kind,
// of the unit last loaded, so the show operations show that one whatever id they are given. Its
// banner stays hidden until shown; a full-screen ad is loaded again once closed, for the same
// unit.
class SampleAdvertisement : public IAdvertisement {
public:
    static constexpr const char* Provider = "sample";

    SampleAdvertisement() = default;
    ~SampleAdvertisement() override;
    SampleAdvertisement(const SampleAdvertisement&) = delete;
    SampleAdvertisement& operator=(const SampleAdvertisement&) = delete;

    void LoadBanner(std::string_view adsId, Data::AdPosition pos) override;
    bool IsBannerReady() const override;
    bool IsBannerShowing() const override;
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial(std::string_view adsId) override;
    bool IsInterstitialReady() const override;
    bool IsInterstitialShowing() const override;
    void ShowInterstitial(std::string_view adsId) override;

    void LoadRewardAds(std::string_view adsId) override;
    bool IsRewardAdsReady() const override;
    bool IsRewardAdShowing() const override;
    void ShowRewardAds(std::string_view adsId) override;

    std::string HandleProvider() const override { return Provider; }
    IAdvertisementDelegate* Callback() const override { return _callback; }
    void Callback(IAdvertisementDelegate* callback) override { _callback = callback; }

private:
    void Tell(void (IAdvertisementDelegate::*event)()) const;
    void ListenToRewardVideo();
    void OnRewardVideoClosed();

    IAdvertisementDelegate* _callback = nullptr;
    std::shared_ptr<Platform::Ads::BannerView> _banner;
    std::shared_ptr<Platform::Ads::InterstitialAd> _interstitial;
    // The network has one rewarded-video object; this back end listens to it once it loads a
    // video, and stops when it goes.
    std::shared_ptr<Platform::Ads::RewardBasedVideoAd> _rewardVideo;
    std::array<Engine::EventToken, 4> _rewardVideoListeners{};
    std::string _rewardVideoUnit;
    bool _rewardEarned = false;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Implementation
