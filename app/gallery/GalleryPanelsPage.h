#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/systems/ads/IAdvertisementDelegate.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace TarnFramework::UI {
namespace Message {
class MessagePanel;
}
namespace Reward {
class RewardPanel;
}
namespace WatchAd {
class WatchAdPanel;
}
namespace Setting {
class SettingPanel;
}
}  // namespace TarnFramework::UI

namespace Gallery {

// The gallery's page of the four panels: each "Show" button sets its panel up and shows it, and
// every choice is logged as "Gallery: <panel> <choice> <values>" and shown on "_result". Taking
// the reward adds it to the inventory's "gold"; the watch buttons show a rewarded ad at the
// gallery's placement, and the ad's reward adds the panel's value. As the advertisement
// system's delegate while it lives, it hears of the reward itself.
// Layout refs: "_showMessage", "_showReward", "_showWatchAd", "_showSetting" (Buttons), the
// panels "_messagePanel", "_rewardPanel", "_watchAdPanel", "_settingPanel", and "_result".
class GalleryPanelsPage final
    : public Engine::Component,
      public TarnFramework::Gameplay::GameSystem::Advertisements::IAdvertisementDelegate {
public:
    static constexpr const char* RewardPlacement = "gallery_reward";
    static constexpr const char* Gold = "gold";
    static constexpr float RewardValue = 5;
    static constexpr float PaidValue = 2.5f;
    static constexpr float CountdownSeconds = 5;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The other ad events need nothing here.
    void OnBannerAdLoaded() override {}
    void OnBannerAdDismiss() override {}
    void OnBannerAdShow() override {}
    void OnBannerAdFailedToLoad() override {}
    void OnInterstitialLoaded() override {}
    void OnInterstitialDismiss() override {}
    void OnInterstitialShow() override {}
    void OnInterstitialFailedToLoad() override {}
    void OnRewardLoaded() override {}
    void OnRewardShow() override {}
    void OnRewardSkipped() override {}
    void OnRewardDismiss() override {}
    void OnRewardFailedToLoad() override {}
    void OnRewardDidReward() override;

    // What the inventory holds of "gold".
    static float GoldInInventory();

private:
    void ShowMessage();
    void ShowReward();
    void ShowWatchAd();
    void ShowSetting();
    void WatchAd(float value);
    void Report(const std::string& choice);
    static void Credit(float value);

    Engine::Button* _showMessage = nullptr;
    Engine::Button* _showReward = nullptr;
    Engine::Button* _showWatchAd = nullptr;
    Engine::Button* _showSetting = nullptr;
    TarnFramework::UI::Message::MessagePanel* _messagePanel = nullptr;
    TarnFramework::UI::Reward::RewardPanel* _rewardPanel = nullptr;
    TarnFramework::UI::WatchAd::WatchAdPanel* _watchAdPanel = nullptr;
    TarnFramework::UI::Setting::SettingPanel* _settingPanel = nullptr;
    Engine::Label* _result = nullptr;
    // The value the rewarded ad being shown pays, 0 when none is.
    float _pendingReward = 0;
    std::string _lastChoice;
};

}  // namespace Gallery
