// The player's actions on the hand in play, and the hand-over between hands.
#include "profile/GameDataManager.h"
#include "rules/controller/GameController.h"

// Split and a declined insurance return early and leave AllowShowSurrender as it is. For the other
// answers the flag is cleared before the action runs, because Stand, Surrender or a finishing Hit
// can move _currrentPlayerSlot to the second hand; clearing it afterwards would take surrender
// from the wrong hand.
void GameController::DoAction(PlayerAction action) {
    switch (action) {
        case PlayerAction::Split:
            Split();
            return;
        case PlayerAction::Decline_Insurrance:
            DeclineInsurance();
            return;
        default:
            break;
    }
    // Every other answer is a decision on the hand in play, after which surrender is gone.
    PlayerSlot(_currrentPlayerSlot).AllowShowSurrender = false;
    switch (action) {
        case PlayerAction::Stand:
            Stand();
            return;
        case PlayerAction::Surrender:
            Surrender();
            return;
        case PlayerAction::Double:
            Double();
            return;
        case PlayerAction::Hit:
            Hit(false);
            return;
        case PlayerAction::Accept_Insurrance:
            AcceptInsurance();
            return;
        default:
            return;
    }
}

// Takes the dealer's last card for the hole card, so it must run before the dealer draws: after a
// draw the last card would be the drawn one.
void GameController::FlipDealerCard(GameCommandList& list) {
    CardData* hole = DealerSlot().GetLastCard();
    DealerSlot().TurnUp(*hole);
    list.Add<DealerFlipCardCommand>().Card = hole;
}

// A bust is tested before the card limit, so a hand that reaches the limit with too many points
// loses. Without a second hand ProcessSwicthSlotCommand settles with no dealer play, so the hole
// card is turned up and scored here. After a split that is left to DealerAutoPlay, which would
// otherwise flip it a second time.
void GameController::Hit(bool hasDouble) {
    const Slot hand = _currrentPlayerSlot;
    GameCommandList& list = TakeList();
    if (hasDouble) list.Add<DoubleCommand>().PlayerSlot = hand;
    CardData* card = _dealCardLogic.Deal(Seat::Player_1, GetSeat(Seat::Player_1), GetSeat(Seat::Dealer));
    DealTo(list, Seat::Player_1, hand, card, false);
    CalculateScore(list, Seat::Player_1, hand);
    if (IsOutOfPointLimit(Seat::Player_1, hand)) {
        PlayerSlot(hand).HasBusts = true;
        if (!HasPlayerSlot2()) {
            FlipDealerCard(list);
            CalculateScore(list, Seat::Dealer, Slot::Slot_1);
            list.Add<HideAllActievButtonCommand>();
        }
        ProcessSwicthSlotCommand(list, GameResult::Lose);
    } else if (IsOutOfNumberCardLimit(Seat::Player_1, hand)) {
        if (!HasPlayerSlot2()) {
            list.Add<HideAllActievButtonCommand>();
            FlipDealerCard(list);
            CalculateScore(list, Seat::Dealer, Slot::Slot_1);
        }
        ProcessSwicthSlotCommand(list, GameResult::Win);
    } else if (!hasDouble) {
        CreateActiveActionCommand(list, hand);
    } else if (HasPlayerSlot2()) {
        // A doubled hand takes exactly one card.
        ProcessSwicthSlotCommand(list, GameResult::None);
    } else {
        DealerAutoPlay(list);
    }
    Perform(list);
}

// The second stake is taken and HasDouble set before Hit, because Hit can settle the round before
// it returns. With a pot of 100, another 100 leaves the balance here and a plain win returns 100 *
// 2 * 2 = 400.
void GameController::Double() {
    SlotData& hand = PlayerSlot(_currrentPlayerSlot);
    hand.HasDouble = true;
    // The pot itself stays: settlement doubles the return of a doubled hand.
    _gameData.AddCoin(-hand.Pot);
    Hit(true);
}

void GameController::Stand() {
    GameCommandList& list = TakeList();
    if (_currrentPlayerSlot == Slot::Slot_1 && HasPlayerSlot2()) {
        SwitchToSecondHand(list);
    } else {
        DealerAutoPlay(list);
    }
    Perform(list);
}

void GameController::SwitchToSecondHand(GameCommandList& list) {
    _currrentPlayerSlot = Slot::Slot_2;
    list.Add<SwitchSlotCommand>();
    if (HasBlackJack(Seat::Player_1, Slot::Slot_2)) {
        PlayerSlot(Slot::Slot_2).HasBlackJack = true;
        // Slot_2 is current by now, so this goes straight to DealerAutoPlay.
        ProcessSwicthSlotCommand(list, GameResult::None);
    } else {
        CreateActiveActionCommand(list, Slot::Slot_2);
    }
}

void GameController::Split() {
    SlotData& first = PlayerSlot(Slot::Slot_1);
    SlotData& second = PlayerSlot(Slot::Slot_2);
    // The moved card makes slot 2 non-empty, which is all that HasPlayerSlot2 looks at to know of
    // a split.
    second.AddCard(first.PopCard());
    second.Pot = first.Pot;
    GameCommandList& list = TakeList();
    auto& split = list.Add<SplitCommand>();
    // Both cards are read before the loop deals, while the last card of each hand is still one of
    // the split pair.
    split.CardSlot1 = first.GetLastCard();
    split.CardSlot2 = second.GetLastCard();
    split.Pot = second.Pot;
    _gameData.AddCoin(-second.Pot);
    for (const Slot slot : _ALL_SLOTS) {
        CardData* card = _dealCardLogic.DealFirstRound(GetSeat(Seat::Player_1), Seat::Player_1);
        DealTo(list, Seat::Player_1, slot, card, false);
        CalculateScore(list, Seat::Player_1, slot);
    }
    if (HasBlackJack(Seat::Player_1, Slot::Slot_1)) {
        first.HasBlackJack = true;
        ProcessSwicthSlotCommand(list, GameResult::None);
    } else {
        CreateActiveActionCommand(list, Slot::Slot_1);
    }
    Perform(list);
}

void GameController::Surrender() {
    // Set before the hand is closed, since settlement reads it to give back part of the pot
    // instead of nothing.
    PlayerSlot(_currrentPlayerSlot).IsSurrender = true;
    GameCommandList& list = TakeList();
    ProcessSwicthSlotCommand(list, GameResult::Lose);
    Perform(list);
}

// Closes the current hand. resultSlot counts only for an unsplit hand; after a split it is ignored
// and DealerAutoPlay judges both hands.
void GameController::ProcessSwicthSlotCommand(GameCommandList& list, GameResult resultSlot) {
    if (_currrentPlayerSlot == Slot::Slot_2) {
        DealerAutoPlay(list);
    } else if (HasPlayerSlot2()) {
        SwitchToSecondHand(list);
    } else {
        CreateGameResultCommand(list, resultSlot, Slot::Slot_1);
        CreateEndGameCommand(list);
    }
}

bool GameController::IsOutOfPointLimit(Seat seat, Slot slot) const {
    return GetScore(seat, slot) > _POINT_LIMIT;
}

bool GameController::IsOutOfNumberCardLimit(Seat seat, Slot slot) const {
    const SlotData* hand = HandAt(seat, slot);
    // Equality is enough because Hit closes a hand as soon as it reaches the limit.
    return hand && hand->cardDatas.size() == _NUMBER_CARD_LIMIT;
}

bool GameController::HasPlayerSlot2() const {
    return !PlayerSlot(Slot::Slot_2).IsEmpty();
}
