#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/systems/ads/IAdvertisement.h"

namespace FrameworkSystemsTest {

// A back end whose ads are ready or showing as a case sets them, and which notes every call it
// gets as "<provider>.<operation> <ad id>" in a journal the case shares among its fakes.
class FakeAdvertisement : public TarnFramework::Gameplay::GameSystem::Advertisements::IAdvertisement {
public:
    using IAdvertisementDelegate =
        TarnFramework::Gameplay::GameSystem::Advertisements::IAdvertisementDelegate;
    using AdPosition = TarnFramework::Gameplay::GameSystem::Advertisements::Data::AdPosition;

    // The journal, and the provider named in its lines, are set by the case.
    std::vector<std::string>* journal = nullptr;
    std::string provider = "alpha";
    bool bannerReady = true, bannerShowing = false;
    bool interstitialReady = true, interstitialShowing = false;
    bool rewardReady = true, rewardShowing = false;

    void LoadBanner(std::string_view adsId, AdPosition pos) override {
        Note("LoadBanner", std::string(adsId) + (pos == AdPosition::Top ? " Top" : " Bot"));
    }
    bool IsBannerReady() const override { return bannerReady; }
    bool IsBannerShowing() const override { return bannerShowing; }
    void ShowBanner() override { Note("ShowBanner", ""); }
    void HideBanner() override { Note("HideBanner", ""); }

    void LoadInterstitial(std::string_view adsId) override { Note("LoadInterstitial", adsId); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsInterstitialShowing() const override { return interstitialShowing; }
    void ShowInterstitial(std::string_view adsId) override { Note("ShowInterstitial", adsId); }

    void LoadRewardAds(std::string_view adsId) override { Note("LoadRewardAds", adsId); }
    bool IsRewardAdsReady() const override { return rewardReady; }
    bool IsRewardAdShowing() const override { return rewardShowing; }
    void ShowRewardAds(std::string_view adsId) override { Note("ShowRewardAds", adsId); }

    std::string HandleProvider() const override { return provider; }
    IAdvertisementDelegate* Callback() const override { return _callback; }
    void Callback(IAdvertisementDelegate* callback) override { _callback = callback; }

private:
    void Note(std::string_view operation, std::string_view detail) const {
        if (journal == nullptr) return;
        std::string line = provider + "." + std::string(operation);
        if (!detail.empty()) line += " " + std::string(detail);
        journal->push_back(line);
    }

    IAdvertisementDelegate* _callback = nullptr;
};

// Two back end types, so that one registry holds both.
class FakeAlpha : public FakeAdvertisement {};
class FakeBeta : public FakeAdvertisement {
public:
    FakeBeta() { provider = "beta"; }
};

}  // namespace FrameworkSystemsTest
