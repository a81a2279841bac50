/*
 * Fills the out-of-chips dialog and turns its three buttons into messages on the bus; it changes
 * no balance itself. UpdateData sets the texts, chooses which way of continuing is visible and
 * sets the ad button's first state. From Start until OnDestroy, the ads callback keeps that button
 * in step.
 */
#include "table/InGameWatchAdsDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsManager.h"
#include "screenkit/Utilities.h"
#include "services/TarnMessenger.h"

using TarnFramework::Messenger::TarnMessenger;

void InGameWatchAdsDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_contentDialog", _contentDialog);
    references.Bind("_contentWatchAds", _contentWatchAds);
    references.Bind("_contenContinueChip", _contenContinueChip);
    references.Bind("_contenContinueOtheTable", _contenContinueOtheTable);
    references.Bind("_continueChipButton", _continueChipButton);
    references.Bind("_continueButton", _continueButton);
    references.Bind("_otherTableButton", _otherTableButton);
}

void InGameWatchAdsDialog::Awake() {
    OnClick(_continueChipButton, [this] { OnWatchAdClick(); });
    OnClick(_continueButton, [this] { OnContinueWithChipClick(); });
    OnClick(_otherTableButton, [this] { OnContinueWithOtherTableClick(); });
}

void InGameWatchAdsDialog::Start() {
    TarnMessenger::AddEvent("RewardAdsVideoCallback", this, &InGameWatchAdsDialog::OnRewardAdsVideoCallback);
}

void InGameWatchAdsDialog::OnRewardAdsVideoCallback(bool ready) {
    _continueChipButton->SetInteractable(ready);
}

void InGameWatchAdsDialog::OnDestroy() {
    // Must name the same event, object and method as the AddEvent in Start, or the bus would keep
    // a callback into a destroyed dialog.
    TarnMessenger::RemoveEvent("RewardAdsVideoCallback", this,
                               &InGameWatchAdsDialog::OnRewardAdsVideoCallback);
}

void InGameWatchAdsDialog::UpdateData(std::int64_t rewardCoin, std::int64_t continueCoin) {
    _contentDialog->SetText("You don't have enough chips to continue");
    _contenContinueOtheTable->SetText("Continue with other tables");
    _contenContinueChip->SetText("Continue with " + Utilities::ConvertCoin(continueCoin) + " chips");
    _contentWatchAds->SetText("Watch ad and get " + Utilities::ConvertCoin(rewardCoin) + " chips");
    // The parent node is switched, not just the label. The two conditions are opposites, so one
    // choice is visible for any amount: 500 offers this table, 0 or less the other tables.
    _contenContinueChip->GetNode()->Parent()->SetActive(continueCoin > 0);
    _contenContinueOtheTable->GetNode()->Parent()->SetActive(continueCoin <= 0);
    // Asked directly here, because the callback only reports later changes.
    _continueChipButton->SetInteractable(AdsManager::GetInstance().AllowWatchRewardAds());
}

void InGameWatchAdsDialog::OnWatchAdClick() {
    PlayClick();
    // Unlike the two continue answers, this one leaves the dialog open.
    TarnMessenger::BroadCast("InGame_WatchAds");
}

void InGameWatchAdsDialog::OnContinueWithChipClick() {
    PlayClick();
    TarnMessenger::BroadCast("InGame_ContinueChip");
    Hide();
}

void InGameWatchAdsDialog::OnContinueWithOtherTableClick() {
    PlayClick();
    TarnMessenger::BroadCast("InGame_ContinueTable");
    Hide();
}

BJ_REGISTER_COMPONENT(InGameWatchAdsDialog);
