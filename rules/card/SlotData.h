#pragma once

#include <cstdint>
#include <vector>

#include "rules/card/CardData.h"
#include "rules/card/GameDefine.h"
#include "rules/card/HandTotal.h"

class DeckData;

// One hand: its cards in dealing order and the flags the round controller keeps for it.
// The fields other than the cards only mean something after the first `Reset`.
//
// The hand keeps running totals of its cards, so that scoring it and steering a draw never
// walk the cards again. They follow the cards as long as the cards change only through
// `AddCard`, `PopCard` and `ReturnCards`, and a card of the hand is turned face up only
// through `TurnUp`.
class SlotData {
public:
    SlotData() { cardDatas.reserve(_CARD_CAPACITY); }

    void Reset();
    void AddCard(CardData* card) {
        cardDatas.push_back(card);
        Count(*card, 1);
    }
    // The last card, taken out of the hand; none when the hand is empty.
    CardData* PopCard();
    CardData* GetLastCard() const { return cardDatas.back(); }
    bool IsEmpty() const { return cardDatas.empty(); }
    // Puts the hand's cards back at the bottom of `shoe` in dealing order; the hand is left empty.
    void ReturnCards(DeckData& shoe);
    // Turns a face-down card of this hand face up.
    void TurnUp(CardData& card) {
        if (!card.IsClose) return;
        Count(card, -1);
        card.IsClose = false;
        Count(card, 1);
    }

    // The total of every card, face up or down, and the same with each ace counted as 1.
    int Total() const { return HandTotal::Of(_sum, _aces > 0); }
    int HardTotal() const { return _sum; }
    // The total of the face-up cards, whether it counts an ace as 11, and whether an ace is among them.
    int FaceUpTotal() const { return HandTotal::Of(_sum - _closedSum, FaceUpHasAce()); }
    bool FaceUpIsSoft() const { return HandTotal::IsSoft(_sum - _closedSum, FaceUpHasAce()); }
    bool FaceUpHasAce() const { return _aces > _closedAces; }

    std::vector<CardData*> cardDatas;
    int Score = 0;
    bool HasAce = false;
    bool AllowShowSurrender = true;
    bool IsSurrender = false;
    bool HasBlackJack = false;
    std::int64_t Pot = 0;  // chips
    bool HasDouble = false;
    GameResult Result = GameResult::None;
    bool HasBusts = false;

private:
    // Counts `card` in the totals (`sign` 1) or out of them (-1).
    void Count(const CardData& card, int sign) {
        const int value = sign * card.Value();
        const int ace = card.RankCard() == CardData::Rank::A ? sign : 0;
        _sum += value;
        _aces += ace;
        if (card.IsClose) {
            _closedSum += value;
            _closedAces += ace;
        }
    }

    // A hand never holds more than five cards; room for a few more keeps it allocation-free.
    static constexpr std::size_t _CARD_CAPACITY = 8;

    int _sum = 0;  // point values, aces as 1
    int _aces = 0;
    int _closedSum = 0;  // of the face-down cards
    int _closedAces = 0;
};
