#include "screenkit/DailyRewardDialog.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/CheckDailyReward.h"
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

void DailyRewardDialog::Show(std::int64_t coin, std::function<void()> action) {
    // A second reward before the first one's fade-in ended: the first is credited now rather
    // than dropped with its replaced action.
    RunPendingAction();
    _pendingAction = std::move(action);
    _pendingCoin = coin;
    _content->SetText("You receive " + Utilities::ConvertCoin(coin) + " chips from daily reward");
    ShowDays();
    BaseDialog::Show([this] { RunPendingAction(); });
}

// The reward being shown has just been taken, so the run's current day is today's tile.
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
}

void DailyRewardDialog::OnDestroy() {
    RunPendingAction();
}

void DailyRewardDialog::RunPendingAction() {
    // Moved out first: the action may broadcast, and a listener may show this dialog again.
    auto action = std::move(_pendingAction);
    _pendingAction = nullptr;
    if (action) action();
}

BJ_REGISTER_COMPONENT(DailyRewardDialog);
