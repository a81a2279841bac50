/*
 * Keeps the label at the store's balance less the credits held back, redrawing it when either
 * figure changes. Awake must have found the label before any redraw.
 */
#include "table/BalanceLabel.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "profile/GameDataManager.h"
#include "screenkit/Utilities.h"
#include "services/TarnMessenger.h"

using TarnFramework::Messenger::TarnMessenger;

void BalanceLabel::Awake() {
    _label = GetNode()->GetComponent<Engine::Label>();
}

void BalanceLabel::Start() {
    TarnMessenger::AddEvent("UpdatePlayerCoin", this, &BalanceLabel::UpdateCoin);
    _subscribed = true;
    // Broadcasts sent before the subscription are missed, so the first balance is read directly.
    UpdateCoin(GameDataManager::Instance().Coin());
}

void BalanceLabel::OnDestroy() {
    // The flag covers a component destroyed before Start ran.
    if (_subscribed) TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &BalanceLabel::UpdateCoin);
    _subscribed = false;
}

void BalanceLabel::HoldBack(std::int64_t coin) {
    _heldBack += coin;
    Refresh();
}

// With 1200 in the store and 200 held back the label reads 1000, and paying 200 brings it to 1200.
// The floor stops an overpayment from showing more than the balance.
void BalanceLabel::Pay(std::int64_t coin) {
    _heldBack = std::max<std::int64_t>(0, _heldBack - coin);
    Refresh();
}

std::int64_t BalanceLabel::Shown() const {
    // A credit the store clamped or saturated can be smaller than what was held for it.
    return std::max<std::int64_t>(0, _coin - _heldBack);
}

void BalanceLabel::UpdateCoin(std::int64_t coin) {
    _coin = coin;
    Refresh();
}

void BalanceLabel::Refresh() {
    _label->SetText(Utilities::ConvertCoin(Shown()));
}

BJ_REGISTER_COMPONENT(BalanceLabel);
