/*
 * Wires four buttons to four panels and turns what the player picks there into gold, log lines and
 * the text of one label. Start hooks the buttons; each Show method gives its panel new callbacks
 * before showing it, and those callbacks end in Report or WatchAd. Gold arrives by two paths:
 * straight from the reward panel's take callback, or through WatchAd, which notes the amount and
 * leaves the crediting to OnRewardDidReward. For that second path the page has to be the
 * advertisement system's delegate, from Awake to OnDestroy.
 */
#include "app/gallery/GalleryPanelsPage.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/data/player/InventoryItem.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementSystem.h"
#include "framework/ui/MessagePanel.h"
#include "framework/ui/RewardPanel.h"
#include "framework/ui/SettingPanel.h"
#include "framework/ui/WatchAdPanel.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryPanelsPage);

using TarnFramework::Gameplay::GameDirector;
using TarnFramework::UI::BasePanel;

namespace {
const char* Bool(bool value) {
    return value ? "true" : "false";
}
}  // namespace

void GalleryPanelsPage::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_showMessage", _showMessage);
    references.Bind("_showReward", _showReward);
    references.Bind("_showWatchAd", _showWatchAd);
    references.Bind("_showSetting", _showSetting);
    references.Bind("_messagePanel", _messagePanel);
    references.Bind("_rewardPanel", _rewardPanel);
    references.Bind("_watchAdPanel", _watchAdPanel);
    references.Bind("_settingPanel", _settingPanel);
    references.Bind("_result", _result);
}

void GalleryPanelsPage::Awake() {
    GameDirector::Advertiser()->SetDelegate(this);
}

void GalleryPanelsPage::OnDestroy() {
    // Another object may have become the delegate since Awake; clearing it then would cut off that
    // object's events.
    if (GameDirector::Advertiser()->Delegate() == this) GameDirector::Advertiser()->SetDelegate(nullptr);
}

void GalleryPanelsPage::Start() {
    _showMessage->onClick.AddListener([this] { ShowMessage(); });
    _showReward->onClick.AddListener([this] { ShowReward(); });
    _showWatchAd->onClick.AddListener([this] { ShowWatchAd(); });
    _showSetting->onClick.AddListener([this] { ShowSetting(); });
    // Empty text is neither logged nor remembered: this call only fills the label, with "Choose a
    // panel" and the gold held.
    Report("");
}

void GalleryPanelsPage::ShowMessage() {
    _messagePanel->Setup("Message", "A title, a text and up to two buttons",
                         [this] { Report("MessagePanel closed"); });
    _messagePanel->SetButtonLeft("Left", [this] { Report("MessagePanel button 0"); });
    _messagePanel->SetButtonRight("Right", [this] { Report("MessagePanel button 1"); });
    _messagePanel->Show();
}

void GalleryPanelsPage::ShowReward() {
    _rewardPanel->Setup(
        RewardValue,
        [this](bool isTake, float value) {
            // Credit goes before Report, which reads the inventory for its gold line: from 0 gold,
            // taking 5 shows "Gold: 5" at once.
            if (isTake) Credit(value);
            Report(std::string("RewardPanel closed ") + Bool(isTake) + " " + BasePanel::NumberText(value));
        },
        [this](float value) {
            Report("RewardPanel watch " + BasePanel::NumberText(value));
            WatchAd(value);
        });
    _rewardPanel->Show();
}

void GalleryPanelsPage::ShowWatchAd() {
    _watchAdPanel->Setup(
        PaidValue,
        [this](bool isPaid, float value) {
            Report(std::string("WatchAdPanel paid ") + Bool(isPaid) + " " + BasePanel::NumberText(value));
        },
        [this] {
            Report("WatchAdPanel watch " + BasePanel::NumberText(PaidValue));
            WatchAd(PaidValue);
        });
    _watchAdPanel->SetDecisionDuration(true, CountdownSeconds);
    _watchAdPanel->Show();
}

void GalleryPanelsPage::ShowSetting() {
    _settingPanel->Setup([this](TarnFramework::UI::Setting::SettingActionType action) {
        Report(std::string("SettingPanel action ") + ToString(action));
    });
    _settingPanel->Show();
}

void GalleryPanelsPage::WatchAd(float value) {
    // Stored before the ad is asked for, since the reward event carries no amount and
    // OnRewardDidReward takes it from here.
    _pendingReward = value;
    GameDirector::Advertiser()->ShowRewardAds(RewardPlacement);
}

void GalleryPanelsPage::OnRewardDidReward() {
    // A reward event that no WatchAd of this page is waiting for credits nothing. Zeroing the
    // amount at the end makes a repeated event for the same ad harmless too.
    if (_pendingReward <= 0) return;
    Credit(_pendingReward);
    Report("rewarded " + BasePanel::NumberText(_pendingReward));
    _pendingReward = 0;
}

void GalleryPanelsPage::Credit(float value) {
    GameDirector::Inventory()->Lazy_GetItem<TarnFramework::Player::Inventory::InventoryItem>(Gold)->Value +=
        value;
}

float GalleryPanelsPage::GoldInInventory() {
    return GameDirector::Inventory()
        ->Lazy_GetItem<TarnFramework::Player::Inventory::InventoryItem>(Gold)
        ->Value;
}

void GalleryPanelsPage::Report(const std::string& choice) {
    if (!choice.empty()) {
        Engine::Log::Info("Gallery: " + choice);
        _lastChoice = choice;
    }
    _result->SetText((_lastChoice.empty() ? std::string("Choose a panel") : _lastChoice) +
                     "\nGold: " + BasePanel::NumberText(GoldInInventory()));
}

}  // namespace Gallery
