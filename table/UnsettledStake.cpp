#include "table/UnsettledStake.h"

#include "rules/controller/GameController.h"

std::int64_t UnsettledStake::Of(const GameController& controller) {
    const SeatData& player = controller.GetSeat(Seat::Player_1);
    const SlotData* first = player.GetSlotData(Slot::Slot_1);
    // Settlement collects the cards, so a dealt hand means a round not yet settled.
    if (first == nullptr || first->IsEmpty()) return controller.NormalBet() + controller.SpecialPairBet();

    std::int64_t stake = 0;
    for (const Slot slot : {Slot::Slot_1, Slot::Slot_2}) {
        const SlotData* hand = player.GetSlotData(slot);
        if (hand == nullptr || hand->IsEmpty() || hand->HasBusts) continue;
        // A surrendered hand is decided too: half its pot comes back, as settlement would pay.
        if (hand->IsSurrender)
            stake += hand->Pot / 2;
        else
            stake += hand->HasDouble ? 2 * hand->Pot : hand->Pot;
    }
    // The insurance stake was half the first hand's pot, which a double leaves as it was.
    if (controller.IsAcceptInsurance()) stake += first->Pot / 2;
    return stake;
}
