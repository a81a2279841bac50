#include "screenkit/DailyRewardDialog.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/CheckDailyReward.h"
#include "profile/DailyRewardClaim.h"
#include "profile/GameDataManager.h"
#include "screenkit/CollectEffect.h"
#include "screenkit/Utilities.h"

void DailyRewardDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_content", _content);
    references.Bind("_okButton", _okButton);
    references.Bind("_listDay", _listDay);
}

void DailyRewardDialog::Awake() {
    OnClick(_okButton, [this] { OnOkClick(); });
}

void DailyRewardDialog::Offer(CollectEffect& collect) {
    CheckDailyReward& daily = CheckDailyReward::GetInstance();
    const std::int64_t owed =
        DailyRewardClaim::Resume(daily, GameDataManager::Instance(), Engine::KeyValueStore::Current());
    if (owed > 0) {
        _creditedCoin += owed;
        collect.Play(owed);
    }
    daily.Check();
    const std::int64_t reward = daily.DueReward();
    if (reward < 0) return;
    // The dialog and the effect belong to one scene, and OK is pressed in it.
    Show(reward, [this, &collect] {
        const std::int64_t chips = DailyRewardClaim::Claim(
            CheckDailyReward::GetInstance(), GameDataManager::Instance(), Engine::KeyValueStore::Current());
        if (chips <= 0) return;
        _creditedCoin += chips;
        collect.Play(chips);
    });
}

void DailyRewardDialog::Show(std::int64_t coin, std::function<void()> action) {
    // Shown again (focus came back) before OK: the same reward is still due, so the new action
    // replaces the old one rather than adding to it.
    _pendingAction = std::move(action);
    _content->SetText("You receive " + Utilities::ConvertCoin(coin) + " chips from daily reward");
    ShowDays();
    BaseDialog::Show();
}

// The reward being shown is the run's current day: today's tile.
void DailyRewardDialog::ShowDays() {
    const CheckDailyReward& daily = CheckDailyReward::GetInstance();
    const auto& rewards = daily.Rewards();
    const std::int32_t today = daily.Record() ? daily.Record()->IndexDay : 0;
    for (std::size_t i = 0; i < _listDay.size(); ++i) {
        Engine::Node* tile = _listDay[i];
        tile->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        const auto day = static_cast<std::int32_t>(i);
        tile->GetComponent<Engine::Image>()->SetSprite(std::string_view(day < today    ? _TILE_CLAIMED
                                                                        : day == today ? _TILE_TODAY
                                                                                       : _TILE_LATER));
        tile->Find("Caption")->GetComponent<Engine::Label>()->SetText("Day " + std::to_string(i + 1));
        tile->Find("Amount")->GetComponent<Engine::Label>()->SetText(Utilities::ConvertCoin(rewards[i]));
    }
    // A run shorter than the row keeps its tiles centred in the panel.
    const std::size_t shown = std::min(rewards.size(), _listDay.size());
    if (shown == 0) return;
    Engine::Node* row = _listDay.front()->Parent();
    row->localPosition.x = -(_listDay.front()->localPosition.x + _listDay[shown - 1]->localPosition.x) / 2;
}

void DailyRewardDialog::OnOkClick() {
    PlayClick();
    Hide();
    // Moved out first: the action may broadcast, and a listener may show this dialog again.
    auto action = std::move(_pendingAction);
    _pendingAction = nullptr;
    if (action) action();
}

BJ_REGISTER_COMPONENT(DailyRewardDialog);
