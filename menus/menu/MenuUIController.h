#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"
#include "screenkit/SceneBase.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine
class DailyRewardDialog;
class MenuListView;
class MenuUIButton;
class TableListView;
class CollectEffect;

// The main menu, first scene of the game and its hub: the balance, the carousel of the three
// ways to play, the table list that shares the scene, the watch-and-earn entry and the
// settings and statistics buttons. Its start-up routine loads the run's long-lived services
// in order: sprites, player data and daily reward state, then the ads manager and the daily
// reward offer, then the leaderboard service.
//
// Layout: references "_playerCoin", "_tableListView", "_menuListView", "_dailyRewardDialog",
// "_adsIcon", "_adsText", "_collectEffect", the two panels "_menuPanel" and "_tablePanel" (their
// group opacities are cross-faded) and the buttons "_settingButton", "_statisticButton",
// "_watchAdsButton", "_tableBackButton" and "_playTableButton". Each carousel entry names its
// handler in its "_event" field: "OnQuickPlayClick", "SwitchToTable", "OnLevelClick" or "OnTableClick".
class MenuUIController : public SceneBase {
public:
    static constexpr float _TIME_SWITCH = 0.35f;      // seconds of each half of the cross-fade
    static constexpr float _TIME_FIRST_LOAD = 0.1f;   // seconds before the ads manager loads
    static constexpr float _TIME_SECOND_LOAD = 2.0f;  // seconds before the leaderboard service loads

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SetAdsContent(bool available);
    void ProcessDailyReward();

    void OnSettingClick();
    void OnStatisticClick();
    void OnLevelClick();
    void OnQuickPlayClick();
    void OnTableClick(int index);
    void OnPlayTableClick();
    void SwitchToTable();
    void OnBackClick();

    void UpdateCoin(std::int64_t coin);
    void OnRewardVideoCallback(bool result);
    void WatchRewardAds();
    void CloseRewardVideoAds();
    void WatchRewardSuccess();

private:
    Engine::Routine DelayToLoad();
    void BindEntry(MenuUIButton& entry, int index);
    // Fades `from` out, then `to` in; `to` is switched on at once and `from` off halfway.
    void CrossFade(Engine::CanvasGroup& from, Engine::CanvasGroup& to);

    Engine::Label* _playerCoin = nullptr;
    TableListView* _tableListView = nullptr;
    MenuListView* _menuListView = nullptr;
    DailyRewardDialog* _dailyRewardDialog = nullptr;
    Engine::Image* _adsIcon = nullptr;
    Engine::Label* _adsText = nullptr;
    CollectEffect* _collectEffect = nullptr;
    Engine::CanvasGroup* _menuPanel = nullptr;
    Engine::CanvasGroup* _tablePanel = nullptr;
    Engine::Button* _settingButton = nullptr;
    Engine::Button* _statisticButton = nullptr;
    Engine::Button* _watchAdsButton = nullptr;
    Engine::Button* _tableBackButton = nullptr;
    Engine::Button* _playTableButton = nullptr;
};
