#pragma once

#include <cstdint>

#include "rules/card/GameDefine.h"
#include "rules/command/GameCommandModel.h"

class CardData;

// The command records, each derived directly from the base. Each sets its kind on construction; the emitting
// operation fills the fields right after and nothing changes them later. Cards are the model's live cards.

struct ShuffleCommand : GameCommandModel {
    static constexpr Command _KIND = Command::Shuffle;
    ShuffleCommand() : GameCommandModel(_KIND) {}
};

struct DealCardCommand : GameCommandModel {
    static constexpr Command _KIND = Command::DealCard;
    DealCardCommand() : GameCommandModel(_KIND) {}
    CardData* Card = nullptr;
    Seat PlayerSeat = Seat::Dealer;
    Slot PlayerSlot = Slot::Slot_1;
};

struct ShowScoreCommand : GameCommandModel {
    static constexpr Command _KIND = Command::ShowScore;
    ShowScoreCommand() : GameCommandModel(_KIND) {}
    Seat PlayerSeat = Seat::Dealer;
    Slot PlayerSlot = Slot::Slot_1;
    std::int32_t Score = 0;
    bool Soft = false;  // Score counts an ace as 11; without that bonus the hand makes 10 less
};

struct ActiveActionCommand : GameCommandModel {
    static constexpr Command _KIND = Command::ActiveAction;
    ActiveActionCommand() : GameCommandModel(_KIND) {}
    bool ActiveStand = false;
    bool ActiveHit = false;
    bool ActiveSplit = false;
    bool ActiveDouble = false;
    bool ActiveSurrender = false;
};

struct GameResultCommand : GameCommandModel {
    static constexpr Command _KIND = Command::GameResult;
    GameResultCommand() : GameCommandModel(_KIND) {}
    GameResult Result = GameResult::None;
    Slot PlayerSlot = Slot::Slot_1;
    // How the hand ended, for the table to tell the player: the cards are back in the shoe
    // by the time the command plays.
    bool HasBlackJack = false;
    bool HasBusts = false;
    bool HasFiveCards = false;
};

struct NotifyInsuranceCommand : GameCommandModel {
    static constexpr Command _KIND = Command::NotifyInsurance;
    NotifyInsuranceCommand() : GameCommandModel(_KIND) {}
};

struct HideAllActievButtonCommand : GameCommandModel {
    static constexpr Command _KIND = Command::HideAllActiveButton;
    HideAllActievButtonCommand() : GameCommandModel(_KIND) {}
};

struct DealerFlipCardCommand : GameCommandModel {
    static constexpr Command _KIND = Command::DealerFlipCard;
    DealerFlipCardCommand() : GameCommandModel(_KIND) {}
    CardData* Card = nullptr;
};

struct SplitCommand : GameCommandModel {
    static constexpr Command _KIND = Command::Slit;
    SplitCommand() : GameCommandModel(_KIND) {}
    CardData* CardSlot1 = nullptr;
    CardData* CardSlot2 = nullptr;
    std::int64_t Pot = 0;  // chips staked on the second hand
};

struct SwitchSlotCommand : GameCommandModel {
    static constexpr Command _KIND = Command::SwitchSlot;
    SwitchSlotCommand() : GameCommandModel(_KIND) {}
};

struct EndGameCommand : GameCommandModel {
    static constexpr Command _KIND = Command::EndGame;
    EndGameCommand() : GameCommandModel(_KIND) {}
    std::int64_t Coin = 0;    // chips credited to the player by the round
    std::int64_t Staked = 0;  // chips staked on the main game: every hand, double and insurance
    // The return against the main bet alone, as the rules judge a round (the simulator's
    // outcomes); the player is shown NetResult.
    GameResult Result = GameResult::None;
    bool HasBlackJack = false;

    // What the round gave over everything staked on the main game: positive is a gain.
    std::int64_t Net() const { return Coin - Staked; }
    GameResult NetResult() const {
        if (Net() > 0) return GameResult::Win;
        return Net() < 0 ? GameResult::Lose : GameResult::Tie;
    }
};

struct SwitchToDealerCommand : GameCommandModel {
    static constexpr Command _KIND = Command::SwitchToDealer;
    SwitchToDealerCommand() : GameCommandModel(_KIND) {}
};

struct CheckSpecialPairCommand : GameCommandModel {
    static constexpr Command _KIND = Command::CheckSpecialPair;
    CheckSpecialPairCommand() : GameCommandModel(_KIND) {}
    GameResult Result = GameResult::None;
    std::int64_t Coin = 0;
};

struct DoubleCommand : GameCommandModel {
    static constexpr Command _KIND = Command::Double;
    DoubleCommand() : GameCommandModel(_KIND) {}
    Slot PlayerSlot = Slot::Slot_1;
};

struct OutOfMoneyCommand : GameCommandModel {
    static constexpr Command _KIND = Command::OutOfMoney;
    OutOfMoneyCommand() : GameCommandModel(_KIND) {}
    std::int64_t RewardCoin = 0;
    std::int64_t ContinueCoin = 0;
};
