#include "table/ActionHint.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "profile/SwitchSetting.h"
#include "rules/command/GameCommands.h"
#include "rules/logic/BasicStrategy.h"

using PlayerAction = GameController::PlayerAction;

void ActionHint::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_hitButton", _hitButton);
    references.Bind("_standButton", _standButton);
    references.Bind("_doubleButton", _doubleButton);
    references.Bind("_splitButton", _splitButton);
    references.Bind("_surrenderButton", _surrenderButton);
}

void ActionHint::Show(const GameController& controller, const ActiveActionCommand& offer) {
    const SlotData& dealer = *controller.GetSeat(Seat::Dealer).GetSlotData(Slot::Slot_1);
    if (!SwitchSetting::Load(SwitchSetting::_HINT) || dealer.IsEmpty()) {
        Hide();
        return;
    }
    const SeatData& player = controller.GetSeat(Seat::Player_1);
    const bool isSplit = !player.GetSlotData(Slot::Slot_2)->IsEmpty();
    const PlayerAction action = BasicStrategy::Decide(
        offer, *player.GetSlotData(controller.CurrentPlayerSlot()), *dealer.cardDatas[0], isSplit);
    Engine::Button* button = ButtonOf(action);
    if (button == nullptr) {
        Hide();
        return;
    }
    _shown = action;
    GetNode()->SetPosition(button->GetNode()->Position());
    GetNode()->SetActive(true);
}

void ActionHint::Hide() {
    _shown.reset();
    GetNode()->SetActive(false);
}

Engine::Button* ActionHint::ButtonOf(PlayerAction action) const {
    switch (action) {
        case PlayerAction::Hit:
            return _hitButton;
        case PlayerAction::Stand:
            return _standButton;
        case PlayerAction::Double:
            return _doubleButton;
        case PlayerAction::Split:
            return _splitButton;
        case PlayerAction::Surrender:
            return _surrenderButton;
        default:
            return nullptr;
    }
}

BJ_REGISTER_COMPONENT(ActionHint);
