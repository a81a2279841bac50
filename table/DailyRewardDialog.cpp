#include "table/DailyRewardDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/base/Utilities.h"

void DailyRewardDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_content", _content);
    references.Bind("_okButton", _okButton);
}

void DailyRewardDialog::Awake() {
    OnClick(_okButton, [this] { OnOkClick(); });
}

void DailyRewardDialog::Show(std::int64_t coin, std::function<void()> action) {
    // A second reward before the first one's fade-in ended: the first is credited now rather
    // than dropped with its replaced action.
    RunPendingAction();
    _pendingAction = std::move(action);
    _content->SetText("You receive " + Utilities::ConvertCoin(coin) + " chips from daily reward");
    BaseDialog::Show([this] { RunPendingAction(); });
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
