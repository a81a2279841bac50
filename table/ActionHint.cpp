/*
 * Moves the glow onto the button of the advised action, or hides it. Show reads the hands from the
 * controller at the moment of the call, so it must be called again when the hand in play or the
 * offer changes.
 */
#include "table/ActionHint.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "profile/SwitchSetting.h"
#include "rules/command/GameCommands.h"
#include "rules/logic/BasicStrategy.h"
#include "table/MainGameUI.h"

using PlayerAction = GameController::PlayerAction;

void ActionHint::Show(MainGameUI& table, const ActiveActionCommand& offer) {
    const GameController& controller = table.Controller();
    const SlotData& dealer = *controller.GetSeat(Seat::Dealer).GetSlotData(Slot::Slot_1);
    // An empty dealer hand has to leave here, because the first dealer card is dereferenced below.
    if (!SwitchSetting::Load(SwitchSetting::_HINT) || dealer.IsEmpty()) {
        Hide();
        return;
    }
    const SeatData& player = controller.GetSeat(Seat::Player_1);
    // Cards in the second slot mean that the player has split.
    const bool isSplit = !player.GetSlotData(Slot::Slot_2)->IsEmpty();
    const PlayerAction action = BasicStrategy::Decide(
        offer, *player.GetSlotData(controller.CurrentPlayerSlot()), *dealer.cardDatas[0], isSplit);
    const Engine::Button* button = table.ButtonOf(action);
    _shown = action;
    GetNode()->SetPosition(button->GetNode()->Position());
    GetNode()->SetActive(true);
}

void ActionHint::Hide() {
    _shown.reset();
    GetNode()->SetActive(false);
}

BJ_REGISTER_COMPONENT(ActionHint);
