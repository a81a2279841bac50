#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/card/DeckData.h"
#include "rules/card/GameDefine.h"
#include "rules/card/SeatData.h"

struct BlackJackLogicSetting;

// Decides which card every draw of a round gives. Each round has a target outcome: in a normal
// game every card is the top card of the shoe; in the two steered outcomes the side meant to
// lose is kept from a two-card blackjack, and the later draws of the steered side are chosen
// from the shoe by value.
class DealCardLogic {
public:
    enum class Result : std::int32_t { DealerWin = 0, NormalGame = 1, PlayerWin = 2 };

    // Loads the weights from the "GameSetting/BlackJackLogicSetting" asset; it is read only here.
    DealCardLogic(DeckData& deck, bool isLevelMode);
    DealCardLogic(DeckData& deck, bool isLevelMode, const BlackJackLogicSetting& setting);

    // Rolls the target outcome of the coming round, each in proportion to its weight.
    void Roll();
    Result CurrentResult() const { return _curResult; }
    // Takes up a noted round's target outcome in place of a roll.
    void Resume(Result result) { _curResult = result; }
    bool IsLevelMode() const { return _isLevelMode; }
    std::int32_t Weight(Result result) const { return _probabitities[static_cast<std::size_t>(result)]; }

    // The next card of a two-card hand (the opening deal, or a hand after a split); `seat`'s
    // first hand is looked at and `seatType` tells whose it is.
    CardData* DealFirstRound(const SeatData& seat, Seat seatType);
    // The next card of a later draw for `curSeat`.
    CardData* Deal(Seat curSeat, const SeatData& playerSeat, const SeatData& dealerSeat);
    // A card whose value lies in [minScore, maxScore], chosen uniformly among those in the shoe.
    CardData* GetCard(int maxScore, int minScore);

    // One card an ace and the other ten-valued.
    static bool IsBlackJack(const CardData& card1, const CardData& card2);
    // The hand total over every card, face up or down.
    static int Calculate(const std::vector<CardData*>& cards);

private:
    static int TotalOf(const SeatData& seat, Slot slot);
    CardData* DealDealerWin(Seat curSeat, int dealer, int player);
    CardData* DealPlayerWin(Seat curSeat, int dealer, int player, std::size_t dealerCards);

    DeckData& _deck;
    // Weights in walking order: DealerWin, NormalGame, PlayerWin (indexed by Result).
    std::array<std::int32_t, 3> _probabitities{};
    Result _curResult = Result::NormalGame;
    bool _isLevelMode;
};
