#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "framework/systems/ads/IAdvertisementDelegate.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Gallery {

// The gallery's page of the director's systems: its buttons ask the advertisement system for an
// ad at the gallery's placements, show and hide the banner, capture the screen into the data
// folder and share that picture, and it lists the last ad events it is told, as the
// application's delegate, on the "_events" Label.
// Layout refs: "_interstitial", "_rewarded", "_banner", "_hideBanner", "_capture", "_share"
// (Buttons) and "_events".
class GallerySystemsPage final
    : public Engine::Component,
      public TarnFramework::Gameplay::GameSystem::Advertisements::IAdvertisementDelegate {
public:
    static constexpr const char* ScreenName = "GallerySystems";
    static constexpr const char* InterstitialPlacement = "gallery_interstitial";
    static constexpr const char* RewardPlacement = "gallery_reward";
    static constexpr const char* ShareText = "A picture of the scene gallery";
    static constexpr const char* ShareTitle = "Share the gallery";
    // How many events the label lists, the latest last.
    static constexpr std::size_t ShownEvents = 12;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnBannerAdLoaded() override { Note("OnBannerAdLoaded"); }
    void OnBannerAdDismiss() override { Note("OnBannerAdDismiss"); }
    void OnBannerAdShow() override { Note("OnBannerAdShow"); }
    void OnBannerAdFailedToLoad() override { Note("OnBannerAdFailedToLoad"); }
    void OnInterstitialLoaded() override { Note("OnInterstitialLoaded"); }
    void OnInterstitialDismiss() override { Note("OnInterstitialDismiss"); }
    void OnInterstitialShow() override { Note("OnInterstitialShow"); }
    void OnInterstitialFailedToLoad() override { Note("OnInterstitialFailedToLoad"); }
    void OnRewardLoaded() override { Note("OnRewardLoaded"); }
    void OnRewardShow() override { Note("OnRewardShow"); }
    void OnRewardSkipped() override { Note("OnRewardSkipped"); }
    void OnRewardDismiss() override { Note("OnRewardDismiss"); }
    void OnRewardDidReward() override { Note("OnRewardDidReward"); }
    void OnRewardFailedToLoad() override { Note("OnRewardFailedToLoad"); }

    // "<data folder>/Captures/gallery.png", where Capture writes and Share takes the picture from.
    static std::filesystem::path CapturePath();

private:
    static void Capture();
    static void Share();
    void Note(const char* event);
    void ShowEvents();

    Engine::Button* _interstitial = nullptr;
    Engine::Button* _rewarded = nullptr;
    Engine::Button* _banner = nullptr;
    Engine::Button* _hideBanner = nullptr;
    Engine::Button* _capture = nullptr;
    Engine::Button* _share = nullptr;
    Engine::Label* _events = nullptr;
    std::deque<std::string> _lastEvents;
};

}  // namespace Gallery
