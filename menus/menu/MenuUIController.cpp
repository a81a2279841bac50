/*
 * Runs the main menu: it joins the two carousels and the buttons to their handlers, loads the
 * player's data and shows the coin balance and advert state. Awake binds clicks and starts the
 * loading routine; Start registers the messenger handlers and shows the menu panel, with the table
 * panel hidden. Navigation clicks then either leave for another scene or cross-fade between the
 * two panels. A rewarded video reports back through messages: one credits the coins and holds the
 * effect, another plays the held effect once the video has closed.
 */
#include "menus/menu/MenuUIController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "menus/menu/MenuListView.h"
#include "menus/menu/MenuUIButton.h"
#include "menus/tablelist/TableListView.h"
#include "monetisation/AdsManager.h"
#include "monetisation/GameCenter.h"
#include "profile/CheckDailyReward.h"
#include "profile/GameDataManager.h"
#include "screenkit/CollectEffect.h"
#include "screenkit/DailyRewardDialog.h"
#include "screenkit/ResourceManager.h"
#include "screenkit/SceneName.h"
#include "screenkit/Sound.h"
#include "screenkit/Utilities.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Messenger::TarnMessenger;
using TarnFramework::Sound::TarnSound2DPlayer;

namespace {
constexpr Engine::Color _ADS_AVAILABLE{1, 1, 1, 1};
constexpr Engine::Color _ADS_UNAVAILABLE{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void MenuUIController::BindReferences(Engine::SceneReferences& references) {
    SceneBase::BindReferences(references);
    references.Bind("_playerCoin", _playerCoin);
    references.Bind("_tableListView", _tableListView);
    references.Bind("_menuListView", _menuListView);
    references.Bind("_dailyRewardDialog", _dailyRewardDialog);
    references.Bind("_adsIcon", _adsIcon);
    references.Bind("_adsText", _adsText);
    references.Bind("_collectEffect", _collectEffect);
    references.Bind("_menuPanel", _menuPanel);
    references.Bind("_tablePanel", _tablePanel);
    references.Bind("_settingButton", _settingButton);
    references.Bind("_statisticButton", _statisticButton);
    references.Bind("_watchAdsButton", _watchAdsButton);
    references.Bind("_tableBackButton", _tableBackButton);
    references.Bind("_playTableButton", _playTableButton);
}

void MenuUIController::Awake() {
    Engine::RoutineScheduler::Start(*this, DelayToLoad());

    // Entries is not virtual, so the cast selects ListView's own version and both lists yield
    // MenuUIButton entries for BindEntry.
    const auto& menuEntries = static_cast<const ListView*>(_menuListView)->Entries();
    for (std::size_t i = 0; i < menuEntries.size(); ++i) BindEntry(*menuEntries[i], static_cast<int>(i));
    const auto& tableEntries = static_cast<const ListView*>(_tableListView)->Entries();
    for (std::size_t i = 0; i < tableEntries.size(); ++i) BindEntry(*tableEntries[i], static_cast<int>(i));

    _settingButton->onClick.AddListener([this] { OnSettingClick(); });
    _statisticButton->onClick.AddListener([this] { OnStatisticClick(); });
    _watchAdsButton->onClick.AddListener([this] { WatchRewardAds(); });
    _tableBackButton->onClick.AddListener([this] { OnBackClick(); });
    _playTableButton->onClick.AddListener([this] { OnPlayTableClick(); });
}

// Matches the handler name authored in the layout. The index matters only to OnTableClick and is
// captured by value, so the listener keeps its own copy. An unknown name is logged and gets no
// listener here: a MenuUIButton would still flash when tapped but start nothing.
void MenuUIController::BindEntry(MenuUIButton& entry, int index) {
    const std::string& name = entry.EventName();
    if (name == "OnQuickPlayClick")
        entry.OnClick.AddListener([this] { OnQuickPlayClick(); });
    else if (name == "SwitchToTable")
        entry.OnClick.AddListener([this] { SwitchToTable(); });
    else if (name == "OnLevelClick")
        entry.OnClick.AddListener([this] { OnLevelClick(); });
    else if (name == "OnTableClick")
        entry.OnClick.AddListener([this, index] { OnTableClick(index); });
    else
        Engine::Log::Error("MenuUIController: no handler \"" + name + "\" for the entry " +
                           entry.GetNode()->Path());
}

void MenuUIController::Start() {
    TarnMessenger::AddEvent("UpdatePlayerCoin", this, &MenuUIController::UpdateCoin);
    TarnMessenger::AddEvent("RewardAdsVideoCallback", this, &MenuUIController::OnRewardVideoCallback);
    TarnMessenger::AddEvent("CloseRewardVideo", this, &MenuUIController::CloseRewardVideoAds);
    TarnMessenger::AddEvent("WatchRewardAdsSuccess", this, &MenuUIController::WatchRewardSuccess);
    // The starting state for CrossFade: one panel active and opaque, the other transparent and
    // switched off.
    _menuPanel->GetNode()->SetActive(true);
    _menuPanel->alpha = 1;
    _tablePanel->alpha = 0;
    _tablePanel->GetNode()->SetActive(false);
    TransitionIn();
    // Shows the present availability; later changes arrive through OnRewardVideoCallback.
    SetAdsContent(AdsManager::GetInstance().AllowWatchRewardAds());
}

// Removes the four handlers added in Start, so that a message sent later does not call a destroyed
// controller. A handler added there needs its counterpart here.
void MenuUIController::OnDestroy() {
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &MenuUIController::UpdateCoin);
    TarnMessenger::RemoveEvent("RewardAdsVideoCallback", this, &MenuUIController::OnRewardVideoCallback);
    TarnMessenger::RemoveEvent("CloseRewardVideo", this, &MenuUIController::CloseRewardVideoAds);
    TarnMessenger::RemoveEvent("WatchRewardAdsSuccess", this, &MenuUIController::WatchRewardSuccess);
}

// DelayToLoad offers the reward once, after its first wait; this covers a player who comes back to
// a menu that is already open.
void MenuUIController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ProcessDailyReward();
}

// Spreads the loading over time. Player data loads first because the coin text reads it, and the
// daily reward state loads before ProcessDailyReward makes its offer. Adverts wait for
// _TIME_FIRST_LOAD, and GameCenter for a further _TIME_SECOND_LOAD.
Engine::Routine MenuUIController::DelayToLoad() {
    ResourceManager::Load();
    GameDataManager::Instance().Load();
    CheckDailyReward::GetInstance().Load();
    _playerCoin->SetText(Utilities::ConvertCoin(GameDataManager::Instance().Coin()));
    co_await Engine::WaitSeconds{_TIME_FIRST_LOAD};
    AdsManager::GetInstance().Load();
    ProcessDailyReward();
    co_await Engine::WaitSeconds{_TIME_SECOND_LOAD};
    GameCenter::GetInstance().Load();
}

void MenuUIController::ProcessDailyReward() {
    _dailyRewardDialog->Offer(*_collectEffect);
}

void MenuUIController::SetAdsContent(bool available) {
    const Engine::Color color = available ? _ADS_AVAILABLE : _ADS_UNAVAILABLE;
    _adsIcon->color = color;
    _adsText->color = color;
    _adsText->SetText(available ? "Watch & Earn" : "No ads available");
}

void MenuUIController::OnSettingClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::SettingScene);
}

void MenuUIController::OnStatisticClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::StatisticScene);
}

void MenuUIController::OnLevelClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::LevelScene);
}

void MenuUIController::OnQuickPlayClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    GameDataManager::Instance().QuickPlay();
    TransitionOutTo(Constant::SceneName::GameScene);
}

void MenuUIController::OnTableClick(int index) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    // The index is the entry's place in the table carousel, counted from 0, and is handed over
    // before the scene changes.
    GameDataManager::Instance().PlayTableAtIndex(index);
    TransitionOutTo(Constant::SceneName::GameScene);
}

void MenuUIController::OnPlayTableClick() {
    // Takes the same route as a tap on a table entry, with the carousel's current index.
    OnTableClick(_tableListView->IndexIcon());
}

void MenuUIController::SwitchToTable() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    CrossFade(*_menuPanel, *_tablePanel);
}

void MenuUIController::OnBackClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    CrossFade(*_tablePanel, *_menuPanel);
}

// Fades in sequence, not together: the old panel goes to 0 first, then the new one rises to 1, so
// a full switch takes twice _TIME_SWITCH. The new panel is active but transparent during the first
// half.
void MenuUIController::CrossFade(Engine::CanvasGroup& from, Engine::CanvasGroup& to) {
    // A switch back during the cross-fade would otherwise let the first one's second half
    // switch off the panel the second one is bringing in, leaving no panel on screen.
    Engine::Tween::Kill(from);
    Engine::Tween::Kill(to);
    to.GetNode()->SetActive(true);
    to.alpha = 0;
    Engine::Tweens::Fade(from, 0, _TIME_SWITCH).OnComplete([&from, &to] {
        Engine::Tweens::Fade(to, 1, _TIME_SWITCH);
        // Switched off only after its fade, since an inactive panel would vanish at once.
        from.GetNode()->SetActive(false);
    });
}

void MenuUIController::UpdateCoin(std::int64_t coin) {
    _playerCoin->SetText(Utilities::ConvertCoin(coin));
}

void MenuUIController::OnRewardVideoCallback(bool result) {
    // The result is taken as availability: false greys the icon and text and changes the wording
    // to match.
    SetAdsContent(result);
}

void MenuUIController::WatchRewardAds() {
    // Nothing is credited here; success and closing arrive as separate messages.
    AdsManager::GetInstance().ShowRewardVideo();
}

// A paid-out video has been credited already; its chips fly in now that it is gone.
void MenuUIController::CloseRewardVideoAds() {
    _collectEffect->PlayHeld();
}

void MenuUIController::WatchRewardSuccess() {
    Engine::Log::Info("WatchRewardSuccess");
    // Read once, so the amount credited and the amount given to the effect are the same.
    const std::int64_t reward = AdsManager::GetInstance().GetRewardInMenu();
    GameDataManager& data = GameDataManager::Instance();
    data.AddCoin(reward);
    // Saves right after crediting instead of waiting for the video to close.
    data.SavePlayerData();
    _collectEffect->Hold(reward);
}

BJ_REGISTER_COMPONENT(MenuUIController);
